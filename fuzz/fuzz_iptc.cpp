// Feeds arbitrary bytes to the IPTC reader as an APP13 payload, and, behind the Photoshop
// signature and an IPTC resource header, as the resource's data, so that the datasets are reached
// both ways. Reading and the rows cost memory and output in proportion to the payload.
#include "BoundedWork.h"

#include "jpeg/IptcReader.h"

#include <QtEndian>

#include <cstddef>
#include <cstdint>

using namespace glimmora;

namespace {

qint64 rowCharacters(const IptcRecord& record)
{
    qint64 units = 0;
    for (const IptcRow& row : iptcRows(record))
        units += 1 + row.name.size() + row.value.size();
    return units;
}

void readPayload(const QByteArray& payload)
{
    qint64 output = 0;
    fuzz::checkBoundedMemory(payload.size(), [&] { output = rowCharacters(readIptc(payload)); });
    fuzz::checkBound("output", output, payload.size(), fuzz::outputPerInputByte);
}

QByteArray inIptcResource(const QByteArray& data)
{
    QByteArray size(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), size.data());
    return QByteArray("Photoshop 3.0\0" "8BIM\x04\x04\0\0", 22) + size + data;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::AllocationMeter::install();
    // The locale's date texts are built on first use, which is no part of a payload's work.
    rowCharacters(readIptc(QByteArray("\x1C\x02\x37\0\x08" "20240102", 13)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    readPayload(bytes);
    readPayload(inIptcResource(bytes));
    return 0;
}
