#pragma once

#include <cstdint>
#include <string>

namespace support {

// The bytes of a silent 16-bit stereo WAV of the given length, at the mixer's own rate so that its length is exact.
inline std::string silentWav(double seconds) {
    constexpr uint32_t kRate = 44100;
    constexpr uint16_t kChannels = 2;
    constexpr uint16_t kBits = 16;
    const auto dataSize = static_cast<uint32_t>(seconds * kRate) * kChannels * (kBits / 8);
    std::string bytes;
    auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes += "RIFF";
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // plain PCM
    put(kChannels, 2);
    put(kRate, 4);
    put(kRate * kChannels * kBits / 8, 4);
    put(kChannels * kBits / 8, 2);
    put(kBits, 2);
    bytes += "data";
    put(dataSize, 4);
    bytes.append(dataSize, '\0');
    return bytes;
}

}  // namespace support
