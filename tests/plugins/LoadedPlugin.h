#pragma once

#include <QLibrary>
#include <QString>

#include <memory>

namespace glimmora::test {

// A built plug-in library, loaded the way Glimmora loads it: by file name, with the entry points
// looked up by their C names.
class LoadedPlugin {
public:
    // name: the part after "glm_", e.g. "qtformats".
    explicit LoadedPlugin(const QString& name);

    bool isLoaded() const;
    QString error() const;

    // The entry point of this name, or null when the library does not export it.
    template <typename Function>
    Function entry(const char* name)
    {
        return reinterpret_cast<Function>(library_.resolve(name));
    }

private:
    QLibrary library_;
};

// Plug-in objects are released by their own destroy(), never by delete.
struct DestroyPluginObject {
    template <typename Object>
    void operator()(Object* object) const
    {
        object->destroy();
    }
};

template <typename Object>
using PluginObject = std::unique_ptr<Object, DestroyPluginObject>;

// A text the plug-in interface hands over as UTF-16 characters.
inline QString textOf(const char16_t* text) { return QString::fromUtf16(text); }

} // namespace glimmora::test
