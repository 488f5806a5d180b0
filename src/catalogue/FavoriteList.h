#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace glimmora {

class SettingsStore;

struct Favorite {
    QString name;
    QString path;

    friend bool operator==(const Favorite&, const Favorite&) = default;
};

// The user's favourite folders in their order, each under a name no other favourite has.
// Stored in `FavoritesList` as name, path, name, path ... separated by "|"; reading drops an odd
// last text and skips pairs with an empty name or path.
class FavoriteList {
public:
    static FavoriteList parse(QStringView stored);
    QString format() const;

    void load(const SettingsStore& settings);
    void store(SettingsStore& settings) const;

    const QList<Favorite>& items() const { return items_; }
    int count() const { return int(items_.size()); }
    QStringList names() const;

    // Appends the folder under its last path component, made unique among the names;
    // returns its position.
    int add(const QString& folder);
    void remove(int index);
    // Refuses an empty name and one that another favourite has.
    bool rename(int index, const QString& name);

private:
    QList<Favorite> items_;
};

} // namespace glimmora
