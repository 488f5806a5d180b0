// The entry points Glimmora looks up in this library.

#include "QtFormats.h"
#include "QtPictureFormat.h"

#include "glimmora/PluginInterface.h"

#include <array>
#include <iterator>
#include <new>
#include <utility>

namespace {

using glimmora::plugin::FormatFactory;
using glimmora::plugin::PictureFormat;
using glimmora::qtformats::QtPictureFormat;
using glimmora::qtformats::qtFormats;

// A factory takes no argument, so each format index needs a factory of its own.
template <std::size_t index>
PictureFormat* createFormat()
{
    return new (std::nothrow) QtPictureFormat(qtFormats[index]);
}

template <std::size_t... indices>
constexpr std::array<FormatFactory, sizeof...(indices)> factoriesFor(std::index_sequence<indices...>)
{
    return {&createFormat<indices>...};
}

constexpr auto factories = factoriesFor(std::make_index_sequence<std::size(qtFormats)>());

} // namespace

GLIMMORA_PLUGIN_EXPORT int GetPluginType() { return glimmora::plugin::FormatPluginType; }

GLIMMORA_PLUGIN_EXPORT const char16_t* GetPluginVersion() { return glimmora::plugin::formatInterfaceVersion; }

GLIMMORA_PLUGIN_EXPORT int GetPluginCnt() { return int(factories.size()); }

GLIMMORA_PLUGIN_EXPORT FormatFactory GetPluginProc(int index)
{
    if (index < 0 || index >= GetPluginCnt())
        return nullptr;
    return factories[std::size_t(index)];
}

// The templates serve formats that describe camera data in their information texts; these
// formats write no information texts.
GLIMMORA_PLUGIN_EXPORT void PluginSetInfoTemplates(const char16_t* const* /*texts*/, int /*count*/) {}
