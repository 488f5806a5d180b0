#pragma once

#include "support/TempFolder.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace glimmora::test {

// Points the user's home, data and configuration folders at a temporary folder while it lives,
// so that desktop entries land there. The desktop folder is the standard one, $HOME/Desktop,
// and does not exist until makeDesktop().
class TemporaryHome {
public:
    TemporaryHome()
    {
        for (auto& [name, value] : saved_) {
            if (qEnvironmentVariableIsSet(name))
                value = qgetenv(name);
        }
        qputenv("HOME", folder_.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", folder_.file(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", folder_.file(QStringLiteral("config")).toLocal8Bit());
    }
    ~TemporaryHome()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString applicationsFolder() const { return folder_.file(QStringLiteral("data/applications")); }
    QString desktopFolder() const { return folder_.file(QStringLiteral("Desktop")); }
    QString makeDesktop() const { return folder_.makeFolder(QStringLiteral("Desktop")); }
    const TempFolder& folder() const { return folder_; }

private:
    TempFolder folder_;
    std::array<std::pair<const char*, std::optional<QByteArray>>, 3> saved_{
        {{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}, {"XDG_CONFIG_HOME", std::nullopt}}};
};

} // namespace glimmora::test
