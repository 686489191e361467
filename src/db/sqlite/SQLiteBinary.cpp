/*
 * Keeps one heap buffer that holds either raw bytes or encoded text, with encoded_ telling which.
 * setBinary and setEncoded fill it, and getEncoded and getBinary convert it when the other form is
 * wanted. A conversion may replace or overwrite the buffer, so a pointer from an earlier call must
 * not be used after the other form is requested.
 */
#include "db/sqlite/SQLiteBinary.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "db/sqlite/BinaryCodec.h"
#include "db/sqlite/Failure.h"

namespace db {

namespace {
// Room for the encoding of length bytes with its terminator, in 64 bits: 257 * length overflows int from
// a length of about eight million.
int64_t encodedCapacity(int64_t length) {
    // For 254 bytes this gives 3 + 257 = 260; for none it gives 3, enough for "x" and its
    // terminator.
    return 3 + (257 * length) / 254;
}

unsigned char* allocate(int64_t size) {
    auto* memory = size <= INT_MAX ? static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size))) : nullptr;
    if (!memory) reportFailure("Cannot allocate memory");
    return memory;
}
}  // namespace

SQLiteBinary::~SQLiteBinary() {
    clear();
}

void SQLiteBinary::clear() {
    // Without a buffer the lengths are left alone. encoded_ is not reset here either, since the
    // getters test buffer_ before they look at it.
    if (!buffer_) return;
    binaryLength_ = 0;
    bufferLength_ = 0;
    std::free(buffer_);
    buffer_ = nullptr;
}

unsigned char* SQLiteBinary::allocBuffer(int length) {
    clear();
    encoded_ = false;
    if (length < 0) {
        reportFailure("Cannot allocate memory");
        return nullptr;
    }
    int64_t size = encodedCapacity(length);
    buffer_ = allocate(size);
    if (!buffer_) return nullptr;
    binaryLength_ = length;
    bufferLength_ = static_cast<int>(size);
    return buffer_;
}

void SQLiteBinary::setBinary(const unsigned char* bytes, int length) {
    unsigned char* buffer = allocBuffer(length);
    // With length 0 the buffer still exists, so getBinary gives a non-null pointer and getEncoded
    // gives "x". The source must not lie in this object's own buffer, which allocBuffer has just
    // freed.
    if (!buffer || length == 0) return;
    if (bytes) {
        std::memcpy(buffer, bytes, static_cast<size_t>(length));
    } else {
        // Null bytes ask for a block of length zero bytes.
        std::memset(buffer, 0, static_cast<size_t>(length));
    }
}

void SQLiteBinary::setEncoded(const unsigned char* text) {
    clear();
    const char* source = text ? reinterpret_cast<const char*>(text) : "";
    size_t length = std::strlen(source);
    // Leaves room for the terminator within int: the buffer takes length + 1 bytes.
    if (length >= INT_MAX) {
        reportFailure("Cannot allocate memory");
        return;
    }
    buffer_ = allocate(static_cast<int64_t>(length) + 1);
    if (!buffer_) return;
    encodedLength_ = static_cast<int>(length);
    bufferLength_ = encodedLength_ + 1;
    std::memcpy(buffer_, source, length + 1);
    encoded_ = true;
}

bool SQLiteBinary::encodeIntoNewBuffer() {
    int64_t size = encodedCapacity(binaryLength_);
    unsigned char* encoded = allocate(size);
    if (!encoded) {
        // A failed allocation drops the raw bytes too, so the object is empty afterwards and later
        // getters return null.
        clear();
        return false;
    }
    encodedLength_ = sqlite3_encode_binary(buffer_, binaryLength_, encoded);
    std::free(buffer_);
    buffer_ = encoded;
    bufferLength_ = static_cast<int>(size);
    encoded_ = true;
    return true;
}

const unsigned char* SQLiteBinary::getEncoded() {
    if (!buffer_) return nullptr;
    if (!encoded_) {
        if (binaryLength_ < 0) return nullptr;  // the last decode failed: there are no bytes to encode
        if (!encodeIntoNewBuffer()) return nullptr;
    }
    return buffer_;
}

const unsigned char* SQLiteBinary::getBinary() {
    if (!buffer_) return nullptr;
    if (encoded_) {
        // Decoding in place works because the raw form is shorter than its text.
        binaryLength_ = sqlite3_decode_binary(buffer_, buffer_);
        // Cleared even when the decode fails: the text is partly overwritten by then and must not
        // be decoded again. The length of -1 then marks the contents as unusable for both getters.
        encoded_ = false;
        if (binaryLength_ < 0) reportFailure("Cannot decode binary");
    }
    return binaryLength_ < 0 ? nullptr : buffer_;
}

int SQLiteBinary::getBinaryLength() {
    // Called for its effect: it decodes a held text first, so that binaryLength_ is up to date.
    getBinary();
    return binaryLength_;
}

}  // namespace db
