#pragma once

namespace db {

// Binary data that switches in place between its raw bytes and its encoded text (see BinaryCodec.h),
// converting only when the other form is asked for.
class SQLiteBinary {
public:
    SQLiteBinary() = default;
    SQLiteBinary(const SQLiteBinary&) = delete;
    SQLiteBinary& operator=(const SQLiteBinary&) = delete;
    ~SQLiteBinary();

    void setBinary(const unsigned char* bytes, int length);
    void setEncoded(const unsigned char* text);
    // None when nothing is held, when the last decode failed or when memory runs out.
    const unsigned char* getEncoded();
    // None when nothing is held or when the text does not decode ("Cannot decode binary").
    const unsigned char* getBinary();
    // 0 with nothing held, -1 once a decode has failed.
    int getBinaryLength();
    // A buffer big enough for length raw bytes and their encoding; none, after "Cannot allocate memory",
    // for a negative length or one whose encoding would not fit an int.
    unsigned char* allocBuffer(int length);
    void clear();

    int bufferLength() const { return bufferLength_; }

private:
    // Encoding in place would overwrite bytes not yet read, so it goes through a fresh buffer.
    bool encodeIntoNewBuffer();

    unsigned char* buffer_ = nullptr;
    int binaryLength_ = 0;
    int bufferLength_ = 0;
    int encodedLength_ = 0;
    bool encoded_ = false;
};

}  // namespace db
