/*
 * Turns bytes into text without zero bytes or single quotes, and back. The encoder first counts
 * the byte values to pick an offset that needs few escapes, writes that offset, then the shifted
 * bytes; the decoder reads the offset and reverses both steps. All arithmetic wraps modulo 256.
 */
#include "db/sqlite/BinaryCodec.h"

namespace db {

namespace {
constexpr unsigned char kEscape = 1;
constexpr unsigned char kQuote = '\'';

// The offset whose three unlucky values (those that must be escaped) occur least often in the input.
int chooseOffset(const unsigned char* in, int n, int& escapes) {
    int counts[256] = {};
    for (int i = 0; i < n; ++i) ++counts[in[i]];
    int offset = 1;
    escapes = n;
    // The counts summed over the 254 candidates come to at most 3 * n, so the best one needs at
    // most 3 * n / 254 escapes; the output bound rests on this. A candidate without escapes ends
    // the search.
    for (int candidate = 1; candidate < 256 && escapes > 0; ++candidate) {
        // The offset itself is written unescaped as the first byte, so it can be neither a quote
        // nor 0, where the loop does not start.
        if (candidate == kQuote) continue;
        int sum = counts[candidate] + counts[(candidate + 1) & 0xff] + counts[(candidate + kQuote) & 0xff];
        if (sum < escapes) {
            escapes = sum;
            offset = candidate;
        }
    }
    return offset;
}
}  // namespace

int sqlite3_encode_binary(const unsigned char* in, int n, unsigned char* out) {
    if (n <= 0) {
        out[0] = 'x';
        out[1] = 0;
        return 1;
    }
    int escapes = 0;
    int offset = chooseOffset(in, n, escapes);
    int j = 0;
    out[j++] = static_cast<unsigned char>(offset);
    for (int i = 0; i < n; ++i) {
        // Wraps below zero: with offset 1, the byte 0 becomes 255, and the decoder's 255 + 1 gives
        // 0 again.
        auto x = static_cast<unsigned char>(in[i] - offset);
        if (x == 0 || x == 1 || x == kQuote) {
            out[j++] = kEscape;
            out[j++] = x == kQuote ? 3 : x + 1;
        } else {
            out[j++] = x;
        }
    }
    out[j] = 0;
    return j;
}

int sqlite3_decode_binary(const unsigned char* in, unsigned char* out) {
    // An empty text has no offset byte: no encoding gives it.
    if (!in || in[0] == 0) return -1;
    unsigned char offset = *in++;
    int written = 0;
    while (unsigned char c = *in++) {
        if (c == kEscape) {
            // A text that ends right after an escape yields the terminator here and fails, so the
            // loop never reads past it.
            switch (*in++) {
                case 1:
                    c = 0;
                    break;
                case 2:
                    c = 1;
                    break;
                case 3:
                    c = kQuote;
                    break;
                default:
                    return -1;
            }
        }
        // One byte is written for one or two read, and the offset byte is already consumed, so the
        // write position stays behind the read position when in and out are the same.
        out[written++] = static_cast<unsigned char>(c + offset);
    }
    return written;
}

}  // namespace db
