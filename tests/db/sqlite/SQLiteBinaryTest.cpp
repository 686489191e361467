/*
 * Checks the class that holds one value as raw bytes or as quote-free text and switches between
 * the two in one buffer when the other form is asked for. Buffer sizes, refused lengths, repeated
 * switching, text that does not decode and clearing are covered, and the last test sends bytes
 * through an SQL literal and back. Failures show as null pointers or a length of -1 or 0, with a
 * message on standard output that printedBy catches.
 */
#include "db/sqlite/SQLiteBinary.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "db/DbTestSupport.h"
#include "db/sqlite/SQLiteDB.h"

using namespace db;
using dbtest::printedBy;

namespace {
const unsigned char* text(const char* s) {
    return reinterpret_cast<const unsigned char*>(s);
}
// Takes a length because the bytes may hold zeros.
std::string asString(const unsigned char* bytes, int length) {
    return std::string(bytes, bytes + length);
}
}  // namespace

TEST(SQLiteBinaryTest, BufferHoldsTheLongestEncoding) {
    struct Case {
        int length;
        int bufferLength;
    };
    // 257 * 8355968 no longer fits an int.
    for (Case c : {Case{0, 3}, Case{1, 4}, Case{254, 260}, Case{1000, 1014}, Case{8355968, 8454663}}) {
        SQLiteBinary binary;
        EXPECT_NE(binary.allocBuffer(c.length), nullptr);
        // The size is 3 + 257 * length / 254, rounded down: 254 gives 3 + 257 = 260, and 1000
        // gives 3 + 1011 = 1014. The last product is 2147483776, just above the largest int.
        EXPECT_EQ(binary.bufferLength(), c.bufferLength) << c.length;
        EXPECT_EQ(binary.getBinaryLength(), c.length);
    }
}

TEST(SQLiteBinaryTest, ImpossibleLengthLeavesNoBuffer) {
    // INT_MAX is refused like the negative lengths: its longest encoding would need more bytes
    // than an int can count.
    for (int length : {-1, INT_MIN, INT_MAX}) {
        SQLiteBinary binary;
        // A value goes in first, so the checks below also show that a refused length drops the old
        // contents.
        binary.setBinary(text("abc"), 3);
        EXPECT_EQ(printedBy([&] { EXPECT_EQ(binary.allocBuffer(length), nullptr); }), "Cannot allocate memory");
        EXPECT_EQ(binary.bufferLength(), 0);
        EXPECT_EQ(binary.getBinaryLength(), 0);
        EXPECT_EQ(binary.getEncoded(), nullptr);
        EXPECT_EQ(printedBy([&] { binary.setBinary(text("abc"), length); }), "Cannot allocate memory");
        EXPECT_EQ(binary.getBinary(), nullptr);
    }
}

TEST(SQLiteBinaryTest, SwitchesBetweenBytesAndTextInPlace) {
    const unsigned char bytes[] = {0, 1, 39, 200, 0, 7};
    SQLiteBinary binary;
    binary.setBinary(bytes, sizeof bytes);
    // Copied into a string at once, because the pointer leads into the buffer that getBinary later
    // rewrites.
    std::string encoded = reinterpret_cast<const char*>(binary.getEncoded());
    EXPECT_EQ(encoded.find('\''), std::string::npos);

    SQLiteBinary other;
    other.setEncoded(text(encoded.c_str()));
    EXPECT_EQ(other.getBinaryLength(), 6);
    EXPECT_EQ(asString(other.getBinary(), 6), asString(bytes, 6));
    // Encoding the decoded bytes again gives the same text, since the offset follows from the
    // bytes alone.
    EXPECT_EQ(reinterpret_cast<const char*>(other.getEncoded()), encoded);
    EXPECT_EQ(asString(binary.getBinary(), binary.getBinaryLength()), asString(bytes, 6));
}

// A text from elsewhere may leave quotes unescaped, so its bytes can need a longer encoding than the text was.
TEST(SQLiteBinaryTest, ReencodingOutsideTextGetsRoomEnough) {
    std::string outside = "\x01";
    std::string bytes;
    for (int round = 0; round < 20; ++round) {
        for (int x = 0; x < 256; ++x) {
            // With offset 1, character x stands for byte x + 1, and 255 wraps to byte 0. Only 0
            // and 1 are escaped, as a bare 0 would end the text and a bare 1 would start a pair;
            // the quote stays bare.
            if (x < 2) {
                outside += '\x01';
                outside += static_cast<char>(x + 1);
            } else {
                outside += static_cast<char>(x);
            }
            bytes += static_cast<char>(x + 1);
        }
    }
    SQLiteBinary binary;
    binary.setEncoded(text(outside.c_str()));
    ASSERT_EQ(binary.getBinaryLength(), 5120);
    const unsigned char* encoded = binary.getEncoded();
    ASSERT_NE(encoded, nullptr);
    std::string reencoded = reinterpret_cast<const char*>(encoded);
    // The outside text has 1 + 20 * 258 = 5161 characters. Encoding escapes the quote as well,
    // which gives 1 + 20 * 259 = 5181, so room for the old text would be too little.
    EXPECT_GT(reencoded.size(), outside.size());
    EXPECT_EQ(reencoded.find('\''), std::string::npos);
    binary.setEncoded(text(reencoded.c_str()));
    EXPECT_EQ(asString(binary.getBinary(), binary.getBinaryLength()), bytes);
}

TEST(SQLiteBinaryTest, TextThatDoesNotDecodeGivesNoBytes) {
    SQLiteBinary binary;
    binary.setEncoded(text("\x05\x01\x04"));
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(binary.getBinary(), nullptr); }), "Cannot decode binary");
    // A length of -1 tells text that failed to decode from an empty value, whose length is 0.
    EXPECT_EQ(binary.getBinaryLength(), -1);
    EXPECT_EQ(binary.getEncoded(), nullptr);
    EXPECT_EQ(binary.getBinaryLength(), -1);

    binary.setEncoded(text(""));
    // Asking for the length decodes too, so the message can come from here without a call to
    // getBinary.
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(binary.getBinaryLength(), -1); }), "Cannot decode binary");
}

TEST(SQLiteBinaryTest, ClearedBinaryHoldsNothing) {
    SQLiteBinary binary;
    EXPECT_EQ(binary.getEncoded(), nullptr);
    EXPECT_EQ(binary.getBinaryLength(), 0);
    binary.setEncoded(text("x"));
    binary.clear();
    // The text was dropped before it was decoded, so null here means no value and nothing is
    // printed.
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(binary.getBinary(), nullptr); }), "");
    EXPECT_EQ(binary.getEncoded(), nullptr);
    EXPECT_EQ(binary.getBinaryLength(), 0);
}

// The encoded text is what an SQL string literal can carry: store it, read it back, decode it.
TEST(SQLiteBinaryTest, EncodedBytesSurviveAStringLiteral) {
    dbtest::TempFolder folder;
    SQLiteDB db;
    db.open(folder.file("binary.db").c_str());
    db.execDML("create table blobs(id integer primary key, data text)");
    std::mt19937 random(7);
    for (int length : {0, 1, 39, 255, 256, 3000}) {
        std::vector<unsigned char> bytes(static_cast<size_t>(length));
        for (auto& b : bytes) b = static_cast<unsigned char>(random());
        SQLiteBinary in;
        in.setBinary(bytes.data(), length);
        // The text holds no quote and no zero byte, so it can be pasted between quotes as it is.
        std::string literal = reinterpret_cast<const char*>(in.getEncoded());
        ASSERT_EQ(db.execDML(("insert into blobs values (" + std::to_string(length) + ", '" + literal + "')").c_str()),
                  1);

        SQLiteQuery row = db.execQuery(("select data from blobs where id = " + std::to_string(length)).c_str());
        SQLiteBinary out;
        out.setEncoded(reinterpret_cast<const unsigned char*>(row.getStringField("data")));
        // Stops the test on a wrong length, before the next line reads that many bytes.
        ASSERT_EQ(out.getBinaryLength(), length);
        EXPECT_EQ(asString(out.getBinary(), length), asString(bytes.data(), length));
    }
}
