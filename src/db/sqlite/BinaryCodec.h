#pragma once

namespace db {

// Binary data as a text that holds no zero byte and no single quote, so it can stand inside an SQL string
// literal. The first byte is an offset subtracted from every byte; the byte values that would become 0, 1
// or a quote are written as the pairs 1 1, 1 2 and 1 3. Encoding n bytes needs at most 3 + 257 * n / 254
// bytes of output, terminator included.

// The encoded length without its terminator; no input encodes as "x".
int sqlite3_encode_binary(const unsigned char* in, int n, unsigned char* out);
// The number of bytes decoded, or -1 for a text that no encoding gives. in and out may be the same area.
int sqlite3_decode_binary(const unsigned char* in, unsigned char* out);

}  // namespace db
