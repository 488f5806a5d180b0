#pragma once

#include "FormatRegistry.h"

#include "core/SettingsStore.h"

#include <glimmora/PluginInterface.h>

#include <QLibrary>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace glimmora {

// A plug-in library that could not be used, and why.
struct PluginProblem {
    QString path;
    QString message;  // for the user
    QString reason;   // what the system said, when it said anything
};

// A function a plug-in offers for a list of pictures.
struct FunctionPlugin {
    QString title;
    QString description;
    plugin::FunctionFactory factory;
};

// Finds the plug-in libraries "glm_*.so" in a folder, checks them and registers what they offer.
// Plug-ins are code that runs inside the program, so a library is loaded only when it belongs
// to root or to the user running the program and nobody else may write it.
class PluginLoader {
public:
    PluginLoader();
    ~PluginLoader();
    PluginLoader(const PluginLoader&) = delete;
    PluginLoader& operator=(const PluginLoader&) = delete;

    // Loads every plug-in of the folder; a library that fails is released and reported, and
    // leaves the registry as it was.
    QList<PluginProblem> loadAll(const QString& folder, FormatRegistry& registry, SettingsStore& settings);

    const QList<FunctionPlugin>& functionPlugins() const { return functions_; }

    // Stores the properties of every format, takes the plug-in formats out of the registry and
    // releases the libraries.
    void unloadAll(FormatRegistry& registry, SettingsStore& settings);

private:
    // Returns a problem when the library was refused.
    std::optional<PluginProblem> load(const QString& path, FormatRegistry& registry, SettingsStore& settings);
    std::optional<PluginProblem> loadFormats(QLibrary& library, FormatRegistry& registry, SettingsStore& settings);
    std::optional<PluginProblem> loadFunction(QLibrary& library);

    std::vector<std::unique_ptr<QLibrary>> libraries_;
    QList<FunctionPlugin> functions_;
    // The information templates handed to format plug-ins; they stay put while plug-ins run.
    std::vector<std::u16string> templateTexts_;
    std::vector<const char16_t*> templates_;
};

} // namespace glimmora
