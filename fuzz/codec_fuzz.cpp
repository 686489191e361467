// The database's binary codec: any text decodes or is refused without reading or writing past its end, and any
// bytes come back whole from their encoding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "db/sqlite/BinaryCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > 1 << 16) return 0;
    const int n = static_cast<int>(size);

    // As a text: up to its first zero byte, which stands at the end if the input has none.
    std::vector<unsigned char> text(data, data + size);
    text.push_back(0);
    std::vector<unsigned char> decoded(size + 1);
    int length = db::sqlite3_decode_binary(text.data(), decoded.data());
    if (length < -1 || length > n) std::abort();

    // As bytes: encoded within the room the codec promises, with no zero byte and no quote, and decoded back.
    std::vector<unsigned char> encoded(3 + 257 * size / 254);
    int written = db::sqlite3_encode_binary(data, n, encoded.data());
    if (written < 0 || static_cast<std::size_t>(written) >= encoded.size()) std::abort();
    if (std::memchr(encoded.data(), 0, written) || std::memchr(encoded.data(), '\'', written)) std::abort();
    std::vector<unsigned char> back(size + 1);
    if (db::sqlite3_decode_binary(encoded.data(), back.data()) != n) std::abort();
    if (size && std::memcmp(back.data(), data, size) != 0) std::abort();
    return 0;
}
