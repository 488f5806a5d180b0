// Feeds arbitrary bytes to the APP12 reader, as camera text and behind the "Ducky" signature,
// and turns each line into its row. Reading costs memory and output in proportion to the
// payload.
#include "BoundedWork.h"

#include "jpeg/App12Reader.h"

#include <cstddef>
#include <cstdint>

using namespace glimmora;

namespace {

void readPayload(const QByteArray& payload)
{
    qint64 output = 0;
    fuzz::checkBoundedMemory(payload.size(), [&] {
        for (const QString& line : readApp12(payload)) {
            const App12Row row = app12Row(line);
            output += 1 + row.name.size() + row.value.size();
        }
    });
    fuzz::checkBound("output", output, payload.size(), fuzz::outputPerInputByte);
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
    readPayload(bytes);
    readPayload(QByteArray("Ducky\0", 6) + bytes);
    return 0;
}
