// Damaged files are refused with their message and leave the open document as it was.

#include "DiagramFixture.h"
#include "GvdBytes.h"
#include "grafikon/model/DiagramFile.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace grafikon;

namespace {

// The offsets follow the layout that FixtureBytes in the round-trip test writes. Byte 0 is the
// header's length, followed by its 13 characters, so the station count starts at 14. Each station
// record is 55 bytes: a length byte, 50 characters and a 4-byte kilometre.
constexpr int NsOffset = 14;
constexpr int FirstStation = 18;
// The train count follows three station records: 18 + 3 * 55 = 183, so the first train starts at
// 187.
constexpr int NtOffset = FirstStation + 3 * 55;
constexpr int FirstTrain = NtOffset + 4;
// The train number takes 21 bytes and a 4-byte integer follows it, so the start time is the double
// at FirstTrain + 25 = 212.
constexpr int StartTimeOffset = FirstTrain + 21 + 4;
// The first train's stop count follows its 39 bytes of fixed fields, at 187 + 39 = 226.
constexpr int NpOffset = FirstTrain + 39;

// The array is taken by value, so each damaged case is built from its own copy and the good bytes
// stay whole for the next case.
QByteArray WithInt(QByteArray bytes, int offset, std::int32_t value) {
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

QByteArray WithDouble(QByteArray bytes, int offset, double value) {
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

QByteArray WithByte(QByteArray bytes, int offset, int value) {
    bytes[offset] = char(value);
    return bytes;
}

// The read goes into a copy of the fixture. Equality with the untouched fixture afterwards shows
// that a refused read left nothing behind.
void ExpectRefusedUnchanged(const QByteArray& bytes, GvdReadResult expected, const char* what) {
    const DiagramDocument before = FixtureDocument();
    DiagramDocument doc = before;
    EXPECT_EQ(ReadDiagram(doc, bytes, QStringLiteral("bad.gvd"), StartMetrics()), expected) << what;
    EXPECT_TRUE(doc == before) << what;
}

} // namespace

TEST(DiagramFileDamage, RefusedWithTheDocumentKept) {
    const QByteArray good = WriteDiagram(FixtureDocument());
    GvdBytes thousandAndOne;
    // The count of 1001 is matched by 1001 whole records and three empty counts after them. The
    // refusal must therefore come from the limit, not from a file that ends too soon.
    thousandAndOne.text("Dediroze 0.10", 13).i32(1001);
    for (int i = 0; i < 1001; ++i)
        thousandAndOne.text("S", 50).i32(i);
    thousandAndOne.i32(0).i32(0).i32(0);

    const struct {
        QByteArray bytes;
        GvdReadResult result;
        const char* what;
    } cases[] = {
        {QByteArray("Grafikon 0.10").prepend(char(13)) + good.mid(14), GvdReadResult::NotADiagram,
         "other header"},
        {WithByte(good, 0, 14), GvdReadResult::NotADiagram, "header length above its capacity"},
        {WithByte(good, 12, '0'), GvdReadResult::NotADiagram, "version 0.00"},
        {QByteArray(), GvdReadResult::ReadError, "empty file"},
        {good.left(10), GvdReadResult::ReadError, "cut inside the header"},
        {WithInt(good, NsOffset, -1), GvdReadResult::ReadError, "negative station count"},
        {WithInt(good, NsOffset, 0x7FFFFFFF), GvdReadResult::ReadError, "station count beyond the file"},
        {thousandAndOne.bytes(), GvdReadResult::ReadError, "more than 1000 stations"},
        {WithInt(good, NtOffset, 1 << 30), GvdReadResult::ReadError, "train count beyond the file"},
        {WithInt(good, NpOffset, -5), GvdReadResult::ReadError, "negative stop count"},
        {WithByte(good, FirstStation, 51), GvdReadResult::ReadError, "station name longer than 50"},
        {WithByte(good, FirstTrain, 21), GvdReadResult::ReadError, "train number longer than 20"},
        {WithInt(good, FirstStation + 51, 2'000'000'000), GvdReadResult::ReadError, "absurd kilometre"},
        {WithDouble(good, StartTimeOffset, std::numeric_limits<double>::quiet_NaN()),
         GvdReadResult::ReadError, "time that is no number"},
    };
    // Each case starts from a fresh fixture, so one case's read cannot hide another's change.
    for (const auto& c : cases)
        ExpectRefusedUnchanged(c.bytes, c.result, c.what);
}

// The file ends with its last section: what follows it is not read, and the diagram read is the one the
// file holds, written back to the same bytes without what followed.
TEST(DiagramFileDamage, BytesAfterTheLastSectionAreNotRead) {
    // The tails range from one byte up to a whole second copy of the file.
    const QByteArray good = WriteDiagram(FixtureDocument());
    for (const QByteArray& tail :
         {QByteArray("\n"), QByteArray("\r\n"), QByteArray(1, '\x1A'), QByteArray(1, '\0'), good}) {
        DiagramDocument doc;
        ASSERT_EQ(ReadDiagram(doc, good + tail, QStringLiteral("copied.gvd"), StartMetrics()),
                  GvdReadResult::Ok)
            << tail.size();
        EXPECT_FALSE(doc.NoDocument());
        // A read gives the labels in the opposite order, so they are turned back before the bytes
        // are compared.
        ReverseTrainLabels(doc); // read back in reverse order
        EXPECT_EQ(WriteDiagram(doc), good) << tail.size();
    }
    // Version 1 holds its stations only: what follows them is not read either.
    const QByteArray versionOne = WithInt(good, NsOffset, 2).left(FirstStation + 2 * 55).replace(12, 2, "1!");
    DiagramDocument doc;
    ASSERT_EQ(ReadDiagram(doc, versionOne + QByteArray(55, 'x'), QStringLiteral("old.gvd"), StartMetrics()),
              GvdReadResult::Ok);
    EXPECT_EQ(doc.Stations().size(), 2u);
}

// Sizes from 0 to one byte short of the file each give a prefix, and every one must fail as a read
// error rather than as another kind of refusal.
TEST(DiagramFileDamage, EveryCutOfAGoodFileIsARefusedRead) {
    const QByteArray good = WriteDiagram(FixtureDocument());
    for (qsizetype size = 0; size < good.size(); ++size)
        ExpectRefusedUnchanged(good.left(size), GvdReadResult::ReadError, "cut file");
}

TEST(DiagramFileDamage, LastLabelWithATextAboveCapacityIsRefused) {
    QByteArray bad = WriteDiagram(FixtureDocument());
    // Each label record is 43 bytes, so this is the length byte of the last label's text; 16 is
    // one past its 15-character capacity.
    bad[bad.size() - 43] = char(16);
    ExpectRefusedUnchanged(bad, GvdReadResult::ReadError, "label text longer than 15");
}
