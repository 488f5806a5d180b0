// Feeds arbitrary bytes to the XMP reader, as they come and behind the head of an XMP segment,
// so that both the scan of the element texts and the XML reading of the packet see them. Reading
// costs memory and output in proportion to the block.
#include "BoundedWork.h"

#include "jpeg/XmpReader.h"

#include <cstddef>
#include <cstdint>

using namespace glimmora;

namespace {

void readBlock(const QByteArray& block)
{
    qint64 output = 0;
    fuzz::checkBoundedMemory(block.size(), [&] {
        for (const XmpItem& item : readXmp(block))
            output += 1 + item.name.size() + item.value.size();
    });
    fuzz::checkBound("output", output, block.size(), fuzz::outputPerInputByte);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::AllocationMeter::install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    readBlock(bytes);
    readBlock(QByteArray("\xFF\xE1\0\0http://ns.adobe.com/xap/1.0/\0", 33) + bytes);
    return 0;
}
