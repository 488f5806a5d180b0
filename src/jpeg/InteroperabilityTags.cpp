// Names of the tags of the Interoperability directory.
#include "TagTables.h"

namespace glimmora {
namespace {


constexpr TagDescription interoperabilityTags[] = {
    {0x0001, "Interoperability Index"},
    {0x0002, "Interoperability Version"},
    {0x1000, "Interoperability file format"},
    {0x1001, "Interoperability Image width"},
    {0x1002, "Interoperability Image height"},
};

} // namespace

constinit const TagFamily interoperabilityTagFamily{interoperabilityTags};

} // namespace glimmora
