#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace glimmora {

class SettingsStore;

// The texts entered in the address box, oldest first, stored in `AdressList`.
class AddressHistory {
public:
    // ":r" empties the box and the whole history.
    static bool isClearCommand(QStringView text);

    void load(const SettingsStore& settings);
    void store(SettingsStore& settings) const;

    const QStringList& entries() const { return entries_; }
    void clear() { entries_.clear(); }
    // Appends the text unless it is empty or already there (letter case ignored); returns
    // whether it was appended.
    bool add(const QString& text);

private:
    QStringList entries_;
};

} // namespace glimmora
