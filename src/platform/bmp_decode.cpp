// SPDX-License-Identifier: MIT
// BMP decoding: uncompressed 8-bit palettised, 24-bit and 32-bit pictures (32-bit also with
// byte-aligned bit-field masks), stored bottom-up or top-down. Every size and offset is checked
// against the block before a byte is read.
#include "platform/image_codecs.h"
#include "platform/image_decode.h"

namespace platform {

namespace {

// Turns a BMP held in memory into rows of RGBA pixels, top row first, with red in the low byte.
// decodeBmp drives the helpers in a fixed order: readHeader fills a BmpHeader, then readPalette or
// readChannelBytes prepares what the pixel depth needs, and decodeRow converts one row at a time.
// The extent of the pixel data is checked before decodeRow runs, because decodeRow does no bounds
// checks on the row itself. Any helper returning false ends the decode.
constexpr std::size_t kFileHeaderSize = 14;
constexpr uint32_t kMinInfoHeaderSize = 40;
constexpr std::size_t kMasksOffset = kFileHeaderSize + 40;  // masks follow the 40-byte core
constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionBitFields = 3;
constexpr uint32_t kCompressionAlphaBitFields = 6;
constexpr uint32_t kMaxPaletteSize = 256;

uint32_t readU32(const uint8_t* at) {
    // The top byte is widened first: shifted by 24 as a plain int, a value of 128 or more would
    // reach the sign bit.
    return at[0] | (at[1] << 8) | (at[2] << 16) | (uint32_t{at[3]} << 24);
}

uint32_t readU16(const uint8_t* at) { return at[0] | (at[1] << 8); }

uint32_t rgba(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
    return red | (green << 8) | (blue << 16) | (alpha << 24);
}

// How the channels of a 32-bit pixel are found: the byte each mask selects, or -1 for none.
struct ChannelBytes {
    // The defaults are the stored order blue, green, red, alpha, used as they stand when the
    // picture has no masks.
    int red = 2;
    int green = 1;
    int blue = 0;
    int alpha = 3;
};

// A mask must select one whole byte (or nothing, for alpha).
bool byteOfMask(uint32_t mask, bool mayBeEmpty, int& byte) {
    // Only alpha may end up as -1; an empty colour mask fails the decode, so decodeRow can index
    // with red, green and blue unchecked.
    if (mask == 0) {
        byte = -1;
        return mayBeEmpty;
    }
    for (int i = 0; i < 4; ++i)
        if (mask == (0xFFu << (8 * i))) {
            byte = i;
            return true;
        }
    return false;
}

struct BmpHeader {
    uint32_t dataOffset = 0;
    uint32_t infoSize = 0;
    int64_t width = 0;
    int64_t height = 0;  // rows; positive
    bool topDown = false;
    uint32_t bitsPerPixel = 0;
    uint32_t compression = 0;
    uint32_t paletteSize = 0;
};

bool readHeader(const uint8_t* data, std::size_t size, BmpHeader& header) {
    if (size < kFileHeaderSize + kMinInfoHeaderSize || data[0] != 'B' || data[1] != 'M')
        return false;
    header.dataOffset = readU32(data + 10);
    header.infoSize = readU32(data + 14);
    // The subtraction cannot wrap, since size is already known to be at least 54.
    if (header.infoSize < kMinInfoHeaderSize || header.infoSize > size - kFileHeaderSize)
        return false;
    header.width = static_cast<int32_t>(readU32(data + 18));
    const int64_t height = static_cast<int32_t>(readU32(data + 22));
    header.topDown = height < 0;
    // Negated in 64 bits, because the lowest 32-bit value has no positive 32-bit counterpart.
    header.height = header.topDown ? -height : height;
    header.bitsPerPixel = readU16(data + 28);
    header.compression = readU32(data + 30);
    header.paletteSize = readU32(data + 46);
    return readU16(data + 26) == 1 && header.width > 0 && header.height > 0 &&
           header.width <= kMaxImageSide && header.height <= kMaxImageSide;
}

bool readPalette(const uint8_t* data, std::size_t size, const BmpHeader& header,
                 std::vector<uint32_t>& palette) {
    // A stored count of 0 means the full 256 entries.
    const uint32_t count = header.paletteSize == 0 ? kMaxPaletteSize : header.paletteSize;
    const std::size_t start = kFileHeaderSize + header.infoSize;
    // With a 40-byte header and 16 entries the palette runs from byte 54 to 118, so size must be
    // at least 118.
    if (count > kMaxPaletteSize || start + std::size_t{count} * 4 > size) return false;
    palette.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = data + start + i * 4;
        // Entries are stored blue, green, red; the fourth byte is ignored and the colour made
        // opaque.
        palette[i] = rgba(entry[2], entry[1], entry[0], 255);
    }
    return true;
}

bool readChannelBytes(const uint8_t* data, std::size_t size, const BmpHeader& header,
                      ChannelBytes& channels) {
    if (header.compression == kCompressionNone) return true;
    if (header.compression != kCompressionBitFields &&
        header.compression != kCompressionAlphaBitFields)
        return false;
    // With the 40-byte header the masks follow it; the longer headers hold them at the same place.
    const bool hasAlphaMask =
        header.compression == kCompressionAlphaBitFields || header.infoSize >= 56;
    const std::size_t maskBytes = hasAlphaMask ? 16 : 12;
    if (kMasksOffset + maskBytes > size) return false;
    const uint32_t alphaMask = hasAlphaMask ? readU32(data + kMasksOffset + 12) : 0;
    return byteOfMask(readU32(data + kMasksOffset), false, channels.red) &&
           byteOfMask(readU32(data + kMasksOffset + 4), false, channels.green) &&
           byteOfMask(readU32(data + kMasksOffset + 8), false, channels.blue) &&
           byteOfMask(alphaMask, true, channels.alpha);
}

// One stored row into RGBA; false on a palette index beyond the palette.
bool decodeRow(const uint8_t* row, const BmpHeader& header, const std::vector<uint32_t>& palette,
               const ChannelBytes& channels, uint32_t* out) {
    for (int64_t x = 0; x < header.width; ++x) {
        if (header.bitsPerPixel == 8) {
            // The palette may hold fewer than 256 colours, so a byte can point past its end.
            if (row[x] >= palette.size()) return false;
            out[x] = palette[row[x]];
        } else if (header.bitsPerPixel == 24) {
            const uint8_t* p = row + x * 3;
            out[x] = rgba(p[2], p[1], p[0], 255);
        } else {
            const uint8_t* p = row + x * 4;
            const uint32_t alpha = channels.alpha < 0 ? 255 : p[channels.alpha];
            out[x] = rgba(p[channels.red], p[channels.green], p[channels.blue], alpha);
        }
    }
    return true;
}

// A 32-bit picture whose alpha bytes are all 0 was written without alpha: show it opaque.
void opaqueIfAlphaUnused(DecodedImage& image) {
    // One non-zero alpha is enough to leave the whole picture as stored.
    for (uint32_t pixel : image.pixels)
        if ((pixel >> 24) != 0) return;
    for (uint32_t& pixel : image.pixels) pixel |= 0xFF000000u;
}

}  // namespace

bool decodeBmp(const uint8_t* data, std::size_t size, DecodedImage& image) {
    BmpHeader header;
    if (!readHeader(data, size, header)) return false;
    const uint32_t bits = header.bitsPerPixel;
    if (bits != 8 && bits != 24 && bits != 32) return false;
    if (bits != 32 && header.compression != kCompressionNone) return false;
    std::vector<uint32_t> palette;
    if (bits == 8 && !readPalette(data, size, header, palette)) return false;
    ChannelBytes channels;
    if (bits == 32 && !readChannelBytes(data, size, header, channels)) return false;

    // Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits are 120 bits, giving 151 / 32
    // = 4 words, or 16 bytes.
    const uint64_t stride = ((static_cast<uint64_t>(header.width) * bits + 31) / 32) * 4;
    // The offset is tested first so that the subtraction cannot wrap. Passing this also ties the
    // allocation below to the bytes really present.
    if (header.dataOffset > size || stride * header.height > size - header.dataOffset) return false;

    image.width = static_cast<int32_t>(header.width);
    image.height = static_cast<int32_t>(header.height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int64_t y = 0; y < header.height; ++y) {
        // In a bottom-up picture of 3 rows, output row 0 comes from stored row 2.
        const int64_t storedRow = header.topDown ? y : header.height - 1 - y;
        const uint8_t* row = data + header.dataOffset + storedRow * stride;
        // A failure here leaves image sized and partly filled, so its contents count only when the
        // result is true.
        if (!decodeRow(row, header, palette, channels, &image.pixels[y * image.width]))
            return false;
    }
    // With no alpha mask decodeRow has already written 255 everywhere.
    if (bits == 32 && channels.alpha >= 0) opaqueIfAlphaUnused(image);
    return true;
}

}  // namespace platform
