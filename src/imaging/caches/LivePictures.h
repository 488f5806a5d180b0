#pragma once

#include "catalogue/PictureCacheEvents.h"

#include <functional>
#include <map>
#include <mutex>

namespace glimmora {

class ViewPicture;

// Every ViewPicture of the process under its instance number, so that a changed, removed or
// renamed file and a change of settings reach every picture cache, also those of pictures that
// workers use. Pictures enter and leave on whatever thread makes and destroys them.
class LivePictures : public PictureCacheEvents {
public:
    // The table of the running program; it lives as long as the process.
    static LivePictures& process();

    // Returns the picture's instance number, counting up from 0.
    int enter(ViewPicture& picture);
    void leave(int instance);
    int count() const;

    void forgetFile(const QString& path) override;
    void renameFile(const QString& oldPath, const QString& newPath) override;
    void clearAll() override;

private:
    LivePictures() = default;

    // Holds the lock while it works, so that no picture leaves while it is told.
    void tellAll(const std::function<void(ViewPicture&)>& tell);

    mutable std::mutex mutex_;
    std::map<int, ViewPicture*> pictures_;
    int nextInstance_ = 0;
};

} // namespace glimmora
