// Reading picture data must cost in proportion to the data read: whatever a file holds, the
// memory a reader takes at its peak and what it hands out (entries, values, rows) stay within a
// fixed multiple of the input. A fuzz target measures a call and aborts when either grows past
// the bound, so that libFuzzer keeps the input as a finding.
#pragma once

#include "jpeg/EntryElements.h"
#include "jpeg/ExifData.h"
#include "jpeg/PictureDataRows.h"
#include "jpeg/TiffReader.h"

#include <sanitizer/allocator_interface.h>

#include <cstdio>
#include <cstdlib>

namespace glimmora::fuzz {

// Small inputs still make a file's worth of rows and tables: the bound starts above that.
constexpr qint64 fixedAllowance = 1 << 20;
constexpr qint64 outputPerInputByte = 64;
constexpr qint64 memoryPerInputByte = 256;

// The peak of the bytes allocated while a measurement runs, through the sanitizer's hooks.
class AllocationMeter {
public:
    static void install() { __sanitizer_install_malloc_and_free_hooks(allocated, freed); }

    static void start()
    {
        live_ = 0;
        peak_ = 0;
        measuring_ = true;
    }

    static qint64 stop()
    {
        measuring_ = false;
        return peak_;
    }

private:
    static void allocated(const volatile void*, size_t size)
    {
        if (!measuring_)
            return;
        live_ += qint64(size);
        peak_ = std::max(peak_, live_);
    }

    static void freed(const volatile void* pointer)
    {
        if (measuring_)
            live_ -= qint64(__sanitizer_get_allocated_size(const_cast<const void*>(pointer)));
    }

    static inline bool measuring_ = false;
    static inline qint64 live_ = 0;
    static inline qint64 peak_ = 0;
};

inline void checkBound(const char* what, qint64 measured, qint64 inputSize, qint64 perInputByte, qint64 extra = 0)
{
    const qint64 bound = fixedAllowance + extra + perInputByte * inputSize;
    if (measured <= bound)
        return;
    std::fprintf(stderr, "%s: %lld for an input of %lld bytes, more than %lld\n", what, static_cast<long long>(measured),
                 static_cast<long long>(inputSize), static_cast<long long>(bound));
    std::abort();
}

// What the readers hand out for the entries: one unit an entry, one an element of the values the
// budget lets through, and the characters of the rows of the list.
inline qint64 handedOut(const ExifData& data)
{
    const TiffReader reader(data.exif, data.exifTiffStart);
    EntryDataBudget budget(reader);
    qint64 units = 0;
    const auto count = [&](const auto& self, const QList<ExifEntry>& entries) -> void {
        for (const ExifEntry& entry : entries) {
            ++units;
            if (budget.take(entry))
                units += entry.type == tiff::Ascii ? entryText(reader, entry, entry.count).size()
                                                   : entryElements(reader, entry, entry.count).size();
            self(self, entry.children);
        }
    };
    count(count, data.entries);
    for (const PictureDataSection& section : pictureDataSections(data, PictureDataOptions{true, true, false}))
        for (const PictureDataRow& row : section.rows)
            units += 1 + row.name.size() + row.text.size() + row.values.size();
    return units;
}

// Runs the work, measured, and checks the peak of its memory against the input. Work that
// decodes pictures may also take their pixels, which a file's few bytes can declare by the
// million; the decoders hold them to a fixed number a file.
template <typename Work>
void checkBoundedMemory(qint64 inputSize, Work&& work, qint64 decodedPixels = 0)
{
    constexpr qint64 bytesPerDecodedPixel = 4;
    AllocationMeter::start();
    work();
    checkBound("memory", AllocationMeter::stop(), inputSize, memoryPerInputByte, bytesPerDecodedPixel * decodedPixels);
}

// Runs the reading of EXIF data and what is handed out of it, and checks both against the input.
template <typename Read>
void checkBoundedWork(qint64 inputSize, Read&& read)
{
    qint64 output = 0;
    checkBoundedMemory(inputSize, [&] { output = handedOut(read()); });
    checkBound("output", output, inputSize, outputPerInputByte);
}

} // namespace glimmora::fuzz
