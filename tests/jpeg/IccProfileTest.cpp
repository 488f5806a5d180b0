/*
 * Checks how readIccProfile rebuilds a profile from saved markers. Each chunk is an FF E2 payload
 * made of the ICC_PROFILE signature, a sequence number and a chunk count. The chunks are joined in
 * sequence order, not in the order of the file. The cases show that any set that does not make
 * exactly one chunk of each number from 1 to the count gives no profile. Markers of another kind,
 * or too short to hold both numbers, are skipped.
 */
#include "support/QtPrinters.h"

#include "jpeg/IccProfile.h"

#include <gtest/gtest.h>

using namespace glimmora;

namespace {

SavedMarker chunk(int sequence, int count, const QByteArray& bytes)
{
    // Layout of one chunk: the 12-byte signature including its NUL, then one sequence byte, one
    // count byte and the data. For example chunk(2, 2, "second") is 12 + 2 + 6 = 20 bytes.
    return {0xE2, QByteArray("ICC_PROFILE\0", 12) + char(sequence) + char(count) + bytes};
}

} // namespace

struct ChunkCase {
    const char* name;
    QList<SavedMarker> markers;
    std::optional<QByteArray> profile;
};

void PrintTo(const ChunkCase& param, std::ostream* out) { *out << param.name; }

class ReadIccProfile : public testing::TestWithParam<ChunkCase> {};

TEST_P(ReadIccProfile, JoinsTheChunksInSequence)
{
    EXPECT_EQ(readIccProfile(GetParam().markers), GetParam().profile);
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, ReadIccProfile,
    testing::Values(
        ChunkCase{"None", {}, std::nullopt},
        ChunkCase{"One", {chunk(1, 1, "whole")}, QByteArray("whole")},
        ChunkCase{"OutOfOrder", {chunk(2, 2, "second"), chunk(1, 2, "first")}, QByteArray("firstsecond")},
        ChunkCase{"Missing", {chunk(1, 3, "a"), chunk(3, 3, "c")}, std::nullopt},
        ChunkCase{"CountsDiffer", {chunk(1, 2, "a"), chunk(2, 3, "b")}, std::nullopt},
        ChunkCase{"SequenceZero", {chunk(0, 1, "a"), chunk(1, 1, "b")}, std::nullopt},
        ChunkCase{"SequenceAboveCount", {chunk(1, 1, "a"), chunk(2, 1, "b")}, std::nullopt},
        ChunkCase{"Repeated", {chunk(1, 2, "a"), chunk(1, 2, "a"), chunk(2, 2, "b")}, std::nullopt},
        ChunkCase{"Empty", {chunk(1, 1, {})}, std::nullopt},
        ChunkCase{"OtherSegmentsIgnored",
                  {{0xE2, "FPXR"}, {0xE1, QByteArray("ICC_PROFILE\0\x01\x01xx", 16)}, chunk(1, 1, "p")},
                  QByteArray("p")},
        ChunkCase{"ShortChunkIgnored", {{0xE2, QByteArray("ICC_PROFILE\0\x01", 13)}, chunk(1, 1, "p")},
                  QByteArray("p")}),
    [](const auto& info) { return std::string(info.param.name); });
