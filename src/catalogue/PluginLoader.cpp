/*
 * Loads format and function plug-ins from shared libraries in a folder. Each library first passes
 * an owner and permission check, is loaded, and is asked its type, which picks loadFormats or
 * loadFunction. Any problem unloads the library at once, while success keeps it in libraries_.
 * Each format factory is tested by creating and destroying one object before any format is
 * registered, and the registry then gets creators that wrap new objects in PluginFormat. unloadAll
 * stores settings and removes plug-in formats and functions before it releases the kept libraries.
 */
#include "PluginLoader.h"

#include "PluginFormat.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace glimmora {
namespace {

// The texts a format plug-in may use for its information text, in the order it receives them.
constexpr int informationTemplates[] = {32918, 32919, 32922, 32924, 32965, 32966};

// Only a file of root's or of ours that no one else may change is run.
std::optional<QString> untrustedReason(const QFileInfo& file)
{
    // The owner must be root, uid 0, or the effective user; any other uid is refused, and the
    // reason names it.
    const uint owner = file.ownerId();
    if (owner != 0 && owner != uint(geteuid()))
        return QStringLiteral("the file belongs to another user (uid %1)").arg(owner);
    // A group or other write bit refuses the file even when the owner is right.
    if (file.permissions() & (QFile::WriteGroup | QFile::WriteOther))
        return QStringLiteral("the file may be changed by other users");
    return std::nullopt;
}

QString fileName(const QLibrary& library) { return QFileInfo(library.fileName()).fileName(); }

PluginProblem missingFunctions(const QLibrary& library)
{
    return {library.fileName(), formatMessage(text(33376), {fileName(library)}), {}};
}

PluginProblem wrongVersion(const QLibrary& library, const QString& expected)
{
    return {library.fileName(), formatMessage(text(33402), {fileName(library), expected}), {}};
}

PluginProblem notLoadable(const QString& path, const QString& reason)
{
    return {path, formatMessage(text(33377), {QFileInfo(path).fileName(), 0}), reason};
}

template <typename Function>
Function resolve(QLibrary& library, const char* name)
{
    // A missing symbol gives a null pointer; every caller tests it before calling.
    return reinterpret_cast<Function>(library.resolve(name));
}

QString fromPlugin(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

} // namespace

PluginLoader::PluginLoader()
{
    for (const int number : informationTemplates)
        templateTexts_.push_back(text(number).toStdU16String());
    // templateTexts_ is filled completely before any pointer is taken, so no later push_back can
    // move the strings the pointers refer to.
    for (const std::u16string& text : templateTexts_)
        templates_.push_back(text.c_str());
}

// Libraries stay loaded until unloadAll(): the registry may still hold their factories.
PluginLoader::~PluginLoader() = default;

QList<PluginProblem> PluginLoader::loadAll(const QString& folder, FormatRegistry& registry, SettingsStore& settings)
{
    QList<PluginProblem> problems;
    // Sorting by name makes loading and the problem list follow file-name order.
    const QFileInfoList candidates =
        QDir(folder).entryInfoList({QStringLiteral("glm_*.so")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& candidate : candidates) {
        // A refused library is reported and the loop goes on with the next one.
        if (auto problem = load(candidate.absoluteFilePath(), registry, settings))
            problems.append(*problem);
    }
    return problems;
}

std::optional<PluginProblem> PluginLoader::load(const QString& path, FormatRegistry& registry, SettingsStore& settings)
{
    if (const auto reason = untrustedReason(QFileInfo(path)))
        return notLoadable(path, *reason);

    auto library = std::make_unique<QLibrary>(path);
    if (!library->load())
        return notLoadable(path, library->errorString());

    const auto pluginType = resolve<plugin::GetPluginTypeFunction>(*library, "GetPluginType");
    std::optional<PluginProblem> problem;
    // Without the GetPluginType symbol, the switch sees 0.
    switch (pluginType ? pluginType() : 0) {
    case plugin::FormatPluginType:
        problem = loadFormats(*library, registry, settings);
        break;
    case plugin::FunctionPluginType:
        problem = loadFunction(*library);
        break;
    default:
        problem = notLoadable(path, QStringLiteral("the library is not a plug-in of a known type"));
        break;
    }
    if (problem) {
        // Nothing was registered or appended on any failing path, so unloading leaves no reference
        // into the library.
        library->unload();
        return problem;
    }
    libraries_.push_back(std::move(library));
    return std::nullopt;
}

std::optional<PluginProblem> PluginLoader::loadFormats(QLibrary& library, FormatRegistry& registry,
                                                       SettingsStore& settings)
{
    const auto setTemplates = resolve<plugin::SetInfoTemplatesFunction>(library, "PluginSetInfoTemplates");
    const auto count = resolve<plugin::GetPluginCountFunction>(library, "GetPluginCnt");
    const auto version = resolve<plugin::GetPluginVersionFunction>(library, "GetPluginVersion");
    const auto factoryAt = resolve<plugin::GetFormatFactoryFunction>(library, "GetPluginProc");
    // All four symbols are required, even though setTemplates is called only once formats are
    // found.
    if (!setTemplates || !count || !version || !factoryAt)
        return missingFunctions(library);

    const QString expected = QString::fromUtf16(plugin::formatInterfaceVersion);
    if (fromPlugin(version()) != expected)
        return wrongVersion(library, expected);

    // Every format is tried before any is registered, so a failure cannot leave the registry
    // holding formats of a library that is about to be released.
    std::vector<plugin::FormatFactory> factories;
    // count() is called again on each pass.
    for (int index = 0; index < count(); ++index) {
        const plugin::FormatFactory factory = factoryAt(index);
        // A null factory or a null object refuses the whole library, not just that format.
        plugin::PictureFormat* probe = factory ? factory() : nullptr;
        if (!probe)
            return notLoadable(library.fileName(), QStringLiteral("format %1 could not be created").arg(index));
        probe->destroy();
        factories.push_back(factory);
    }
    // A library offering no formats is kept loaded without a problem, and setTemplates is not
    // called.
    if (factories.empty())
        return std::nullopt;

    // The pointers refer into templateTexts_, which the loader keeps for its own life.
    setTemplates(templates_.data(), int(templates_.size()));
    for (const plugin::FormatFactory factory : factories) {
        registry.registerFormat(
            [factory]() -> std::unique_ptr<PictureFormat> {
                plugin::PictureFormat* format = factory();
                return format ? std::make_unique<PluginFormat>(format) : nullptr;
            },
            true, settings);
    }
    return std::nullopt;
}

std::optional<PluginProblem> PluginLoader::loadFunction(QLibrary& library)
{
    const auto version = resolve<plugin::GetPluginVersionFunction>(library, "GetPluginVersion");
    const auto getFactory = resolve<plugin::GetFunctionFactoryFunction>(library, "GetPluginProc");
    if (!version || !getFactory)
        return missingFunctions(library);

    // One object is created to read its title and description; functions_ keeps the factory to
    // create others later.
    const plugin::FunctionFactory factory = getFactory();
    plugin::PictureFunction* function = factory ? factory() : nullptr;
    if (!function)
        return notLoadable(library.fileName(), QStringLiteral("the function could not be created"));
    const QString expected = QString::fromUtf16(plugin::functionInterfaceVersion);
    // The object was already created, so it is destroyed before the version problem is returned.
    if (fromPlugin(version()) != expected) {
        function->destroy();
        return wrongVersion(library, expected);
    }
    functions_.append({fromPlugin(function->title()), fromPlugin(function->description()), factory});
    function->destroy();
    return std::nullopt;
}

void PluginLoader::unloadAll(FormatRegistry& registry, SettingsStore& settings)
{
    // Properties are stored while the plug-in formats are still registered, and the libraries are
    // unloaded last, after nothing refers to their code.
    registry.storeProperties(settings);
    registry.removeExternal();
    functions_.clear();
    for (const auto& library : libraries_)
        library->unload();
    libraries_.clear();
}

} // namespace glimmora
