// SPDX-License-Identifier: MIT
// Little-endian, unaligned reading and writing of the save files' fields in a byte array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace play {

// Moves fixed-width integers and raw blocks between a byte array and a running position, low byte
// first whatever the machine's own order. Wider fields are built from narrower ones, so 0x1234 is
// stored as 0x34, 0x12. Neither struct owns its array or checks its end: the caller provides
// enough bytes and reads fields in the order they were written.
struct ByteWriter {
    uint8_t* out;
    size_t at = 0;

    void bytes(const void* data, size_t size) {
        std::memcpy(out + at, data, size);
        at += size;
    }
    void u8(uint8_t value) { out[at++] = value; }
    void u16(uint16_t value) {
        u8(static_cast<uint8_t>(value));
        u8(static_cast<uint8_t>(value >> 8));
    }
    void u32(uint32_t value) {
        u16(static_cast<uint16_t>(value));
        u16(static_cast<uint16_t>(value >> 16));
    }
    void i16(int16_t value) { u16(static_cast<uint16_t>(value)); }
    void i32(int32_t value) { u32(static_cast<uint32_t>(value)); }
    void zeros(size_t size) {
        std::memset(out + at, 0, size);
        at += size;
    }
};

struct ByteReader {
    const uint8_t* in;
    size_t at = 0;

    void bytes(void* data, size_t size) {
        std::memcpy(data, in + at, size);
        at += size;
    }
    uint8_t u8() { return in[at++]; }
    uint16_t u16() {
        // The low byte is read in its own statement because C++ does not fix which operand of |
        // runs first.
        uint16_t low = u8();
        return static_cast<uint16_t>(low | u8() << 8);
    }
    uint32_t u32() {
        uint32_t low = u16();
        return low | static_cast<uint32_t>(u16()) << 16;
    }
    int16_t i16() { return static_cast<int16_t>(u16()); }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    void skip(size_t size) { at += size; }
};

}  // namespace play
