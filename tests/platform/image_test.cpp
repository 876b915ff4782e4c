// SPDX-License-Identifier: MIT
// Decoding PNG and BMP pictures built in the test, in every accepted layout, and refusing
// damaged ones without touching the target; writing PNG screen shots.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/font.h"
#include "platform/image_decode.h"
#include "platform/image_encode.h"
#include "raster_fixtures.h"

using namespace platform;
using namespace raster_fixtures;

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low 16 bits, low byte first, and drops the rest. putU32 relies on that order:
// 0x12345678 goes out as 78 56 34 12.
void putU16(Bytes& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void putU32(Bytes& out, uint32_t value) {
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

// Overwrites four bytes in place, low byte first, and never grows the file, so `at + 3` must
// already lie inside it. The tests use it to damage one header field of a finished BMP.
void setU32(Bytes& file, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// What a BMP file holds. `values` are the pixels from the top left, row by row: palette
// indices for 8 bits, else 0xAABBGGRR colours. `masks` (red, green, blue[, alpha]) are written
// after the 40-byte core, inside a 124-byte header when there are four.
struct BmpPicture {
    // The tests fill this struct by position, as in {24, 3, -2, six, {}, 0, {}}, so the order of
    // the fields is part of its use.
    uint16_t bits = 24;
    int32_t width = 0;
    int32_t height = 0;  // negative: stored top-down
    std::vector<uint32_t> values;
    std::vector<uint32_t> palette;  // 0x00BBGGRR
    // Written into the header as it stands and not derived from `masks`, which lets a test claim
    // bit fields (3) without supplying any masks.
    uint32_t compression = 0;
    std::vector<uint32_t> masks;
};

// Moves channel c of the colour, red first, up to the lowest set bit of masks[c]. With blue masked
// by 0x000000FF and only three masks, 0x80FF0000 packs to 0x000000FF: blue lands in the low byte
// and the alpha is dropped.
uint32_t packByMasks(uint32_t rgba, const std::vector<uint32_t>& masks) {
    uint32_t packed = 0;
    for (std::size_t c = 0; c < masks.size(); ++c) {
        // An empty mask has no lowest set bit, so the search below would never find one. The "no
        // red mask" picture comes through here.
        if (masks[c] == 0) continue;
        const uint32_t channel = (rgba >> (8 * c)) & 255;
        int shift = 0;
        while (((masks[c] >> shift) & 1) == 0) ++shift;
        // The channel is shifted but not scaled to the mask's width, so it fits exactly only when
        // the mask is one whole byte.
        packed |= channel << shift;
    }
    return packed;
}

// Lays out the file header, info header, loose masks, palette and padded rows, in that order. It
// does not check that the fields agree, so the tests can also build contradictory files with it.
Bytes bmpFile(const BmpPicture& picture) {
    const uint32_t infoSize = picture.masks.size() == 4 ? 124 : 40;
    const uint32_t extra = infoSize == 40 ? static_cast<uint32_t>(picture.masks.size()) * 4 : 0;
    // Pixels start after everything written before them. Three palette colours behind a 40-byte
    // header give 14 + 40 + 0 + 12 = 66.
    const uint32_t dataOffset =
        14 + infoSize + extra + static_cast<uint32_t>(picture.palette.size()) * 4;
    const int32_t rows = picture.height < 0 ? -picture.height : picture.height;
    // Rows are padded to a multiple of four bytes. Three 24-bit pixels take 72 bits, (72 + 31) /
    // 32 = 3 words, so 12 bytes for 9 bytes of colour.
    const uint32_t stride = ((picture.width * picture.bits + 31) / 32) * 4;

    // The order and size of these writes fix the offsets the tests patch later: data offset at 10,
    // info size at 14, width at 18, height at 22, planes and bits at 26, compression at 30,
    // palette count at 46.
    Bytes file = {'B', 'M'};
    putU32(file, dataOffset + stride * rows);
    putU32(file, 0);
    putU32(file, dataOffset);
    putU32(file, infoSize);
    putU32(file, static_cast<uint32_t>(picture.width));
    putU32(file, static_cast<uint32_t>(picture.height));
    putU16(file, 1);
    putU16(file, picture.bits);
    putU32(file, picture.compression);
    putU32(file, stride * rows);
    putU32(file, 2835);
    putU32(file, 2835);
    putU32(file, static_cast<uint32_t>(picture.palette.size()));
    putU32(file, 0);
    for (uint32_t mask : picture.masks) putU32(file, mask);
    // With four masks the file is 70 bytes long here and grows with zeros to 138, the end of the
    // 124-byte header. In the other layouts it already has this length and nothing changes.
    file.resize(14 + infoSize + extra, 0);
    // Palette entries are stored blue first, so red and blue swap places: 0xABCDEF becomes the
    // bytes AB CD EF 00.
    for (uint32_t color : picture.palette)
        putU32(file, ((color & 255) << 16) | (color & 0xFF00) | ((color >> 16) & 255));

    for (int32_t stored = 0; stored < rows; ++stored) {
        // A positive height stores the bottom row first, so with two rows the first one stored is
        // y = 1. The values themselves are listed from the top in both cases.
        const int32_t y = picture.height < 0 ? stored : rows - 1 - stored;
        const std::size_t rowStart = file.size();
        for (int32_t x = 0; x < picture.width; ++x) {
            const uint32_t v = picture.values[static_cast<std::size_t>(y) * picture.width + x];
            if (picture.bits == 8) {
                file.push_back(static_cast<uint8_t>(v));
            } else if (!picture.masks.empty()) {
                // Writes four bytes whatever `bits` says, so masks only make a consistent file
                // together with 32 bits.
                putU32(file, packByMasks(v, picture.masks));
            } else {
                file.push_back(static_cast<uint8_t>(v >> 16));
                file.push_back(static_cast<uint8_t>(v >> 8));
                file.push_back(static_cast<uint8_t>(v));
                if (picture.bits == 32) file.push_back(static_cast<uint8_t>(v >> 24));
            }
        }
        // Fills the row up to the stride with zeros. Without it, every row after the first would
        // start too early whenever the width does not fill whole words.
        file.resize(rowStart + stride, 0);
    }
    return file;
}

// A PNG written by libpng from raw bytes in the given simplified format.
Bytes pngFile(uint32_t width, uint32_t height, uint32_t format, const Bytes& pixels,
              const Bytes& colormap = {}) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = format;
    // Each colormap entry is four bytes, so the 8 bytes of the palette test make 2 entries. An
    // empty colormap gives 0 and a null map below.
    image.colormap_entries = static_cast<uint32_t>(colormap.size() / 4);
    png_alloc_size_t size = 0;
    const void* map = colormap.empty() ? nullptr : colormap.data();
    // With no buffer, libpng only reports the size it needs. The second call then writes into a
    // buffer of that size, and the final resize keeps just the bytes it reports as written.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, map));
    Bytes file(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, map));
    file.resize(size);
    return file;
}

// The 2 x 2 RGBA picture most tests use: red, green / blue half transparent, white clear.
const std::vector<uint32_t> kQuad = {0xFF0000FF, 0xFF00FF00, 0x80FF0000, 0x00FFFFFF};

// Splits each colour low byte first, which is the R, G, B, A order libpng expects: 0x80FF0000
// becomes 00 00 FF 80.
Bytes quadPng() {
    Bytes rgba;
    for (uint32_t p : kQuad)
        for (int i = 0; i < 4; ++i) rgba.push_back(static_cast<uint8_t>(p >> (8 * i)));
    return pngFile(2, 2, PNG_FORMAT_RGBA, rgba);
}

Bytes quadBmp() { return bmpFile({32, 2, 2, kQuad, {}, 0, {}}); }

// Steps from chunk to chunk, starting behind the 8-byte signature. The result is the position of
// the chunk's length field, so its type is at +4 and its data at +8; npos means there is no such
// chunk.
std::size_t findChunk(const Bytes& png, const char* type) {
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const uint32_t length =
            (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
        if (std::equal(type, type + 4, png.begin() + at + 4)) return at;
        // Length, type and CRC take 12 bytes around the data. IHDR starts at 8 with 13 bytes of
        // data, so the next chunk is at 33.
        at += 12 + length;
    }
    return std::string::npos;
}

// Recomputes the CRC of the chunk at `at` so a deliberate change passes the CRC check.
void fixChunkCrc(Bytes& png, std::size_t at) {
    const uint32_t length =
        (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
    // A PNG CRC covers the type and the data but not the length field, hence the start at +4 and
    // the 4 extra bytes.
    const uint32_t crc = crc32(0, png.data() + at + 4, length + 4);
    for (int i = 0; i < 4; ++i)
        png[at + 8 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
}

// PNG numbers are stored high byte first, unlike those of BMP, so setU32 cannot be used on them.
void setU32BigEndian(Bytes& file, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// A target with a picture and a glyph table, to show that a refused load leaves it alone.
Surface fullSurface() {
    Surface surface = fromArt<Surface>({"abc"}, {{'a', 1}, {'b', 2}, {'c', 3}});
    surface.hasColorKey = true;
    surface.colorKey = 2;
    setFontRange(surface, 'a', 'c');
    return surface;
}

void expectSameSurface(const Surface& a, const Surface& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_EQ(a.hasColorKey, b.hasColorKey);
    EXPECT_EQ(a.colorKey, b.colorKey);
    EXPECT_EQ(a.font.glyphs.size(), b.font.glyphs.size());
}

// Refused as a Surface and as an AlphaSurface, each target left as it was.
void expectRefused(const Bytes& file, const std::string& what) {
    // fullSurface builds the same object each time, so a second one serves as the reference for
    // what the target held before the load.
    Surface surface = fullSurface();
    EXPECT_FALSE(loadSurface(surface, file.data(), file.size())) << what;
    expectSameSurface(surface, fullSurface());
    AlphaSurface alpha;
    alpha.width = 1;
    alpha.height = 1;
    alpha.pixels = {0x12345678};
    EXPECT_FALSE(loadAlphaSurface(alpha, file.data(), file.size())) << what;
    EXPECT_EQ(alpha.pixels, std::vector<uint32_t>{0x12345678}) << what;
}

}  // namespace

TEST(ImageDecode, PngKeepsAlphaInAnAlphaSurfaceAndKeysFaintPixelsInASurface) {
    const Bytes png = quadPng();
    AlphaSurface alpha;
    ASSERT_TRUE(loadAlphaSurface(alpha, png.data(), png.size()));
    EXPECT_EQ(alpha.width, 2);
    EXPECT_EQ(alpha.height, 2);
    EXPECT_EQ(alpha.pixels, kQuad);

    Surface surface;
    ASSERT_TRUE(loadSurface(surface, png.data(), png.size()));
    // The half transparent blue stays as plain blue without its alpha, while the clear white pixel
    // turns into the key colour 0xFF00FF.
    EXPECT_EQ(surface.pixels, (std::vector<uint32_t>{0x0000FF, 0x00FF00, 0xFF0000, 0xFF00FF}));
    EXPECT_TRUE(surface.hasColorKey);
    EXPECT_EQ(surface.colorKey, kLoadedColorKey);
}

TEST(ImageDecode, PngColourTypesAllComeOutAsRgba) {
    struct Case {
        const char* name;
        uint32_t format;
        Bytes pixels;
        Bytes colormap;
        std::vector<uint32_t> expected;
    };
    // Expected values read 0xAABBGGRR, so the bytes 1, 2, 3 become 0xFF030201. Grey with alpha 0
    // must keep its grey of 90 (0x5A) under the clear alpha, and the palette indices 1, 0 bring
    // the second entry out first.
    const Case cases[] = {
        {"rgb", PNG_FORMAT_RGB, {1, 2, 3, 250, 251, 252}, {}, {0xFF030201, 0xFFFCFBFA}},
        {"grey", PNG_FORMAT_GRAY, {0, 200}, {}, {0xFF000000, 0xFFC8C8C8}},
        {"grey with alpha", PNG_FORMAT_GA, {90, 0, 90, 255}, {}, {0x005A5A5A, 0xFF5A5A5A}},
        {"palette",
         PNG_FORMAT_RGBA_COLORMAP,
         {1, 0},
         {10, 20, 30, 255, 40, 50, 60, 255},
         {0xFF3C3228, 0xFF1E140A}},
    };
    for (const Case& c : cases) {
        const Bytes png = pngFile(2, 1, c.format, c.pixels, c.colormap);
        AlphaSurface alpha;
        ASSERT_TRUE(loadAlphaSurface(alpha, png.data(), png.size())) << c.name;
        EXPECT_EQ(alpha.pixels, c.expected) << c.name;
    }
}

TEST(ImageDecode, BmpLayouts) {
    const std::vector<uint32_t> six = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000,
                                       0xFF123456, 0xFFFFFFFF, 0xFF000000};
    const std::vector<uint32_t> palette = {0x0000FF, 0x00FF00, 0xABCDEF};
    const std::vector<uint32_t> rgbaMasks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
    const std::vector<uint32_t> bgrMasks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    // A 32-bit file whose alpha bytes are all 0 is expected to load as opaque, not as invisible.
    // quadOpaque is the result for that file and also for bit fields that have no alpha mask.
    std::vector<uint32_t> noAlpha = kQuad;
    for (uint32_t& p : noAlpha) p &= 0xFFFFFF;
    std::vector<uint32_t> quadOpaque = noAlpha;
    for (uint32_t& p : quadOpaque) p |= 0xFF000000;

    struct Case {
        const char* name;
        BmpPicture picture;
        std::vector<uint32_t> expected;
        int32_t width;
    };
    const Case cases[] = {
        {"24-bit bottom-up, padded rows", {24, 3, 2, six, {}, 0, {}}, six, 3},
        {"24-bit top-down", {24, 3, -2, six, {}, 0, {}}, six, 3},
        {"8-bit, three colours",
         {8, 5, 1, {2, 0, 1, 1, 2}, palette, 0, {}},
         {0xFFABCDEF, 0xFF0000FF, 0xFF00FF00, 0xFF00FF00, 0xFFABCDEF},
         5},
        {"8-bit top-down",
         {8, 1, -3, {0, 1, 2}, palette, 0, {}},
         {0xFF0000FF, 0xFF00FF00, 0xFFABCDEF},
         1},
        {"32-bit with alpha", {32, 2, 2, kQuad, {}, 0, {}}, kQuad, 2},
        {"32-bit, alpha bytes all 0", {32, 2, 2, noAlpha, {}, 0, {}}, quadOpaque, 2},
        {"32-bit bit fields with alpha", {32, 2, -2, kQuad, {}, 3, rgbaMasks}, kQuad, 2},
        {"32-bit bit fields without alpha", {32, 2, 2, kQuad, {}, 3, bgrMasks}, quadOpaque, 2},
    };
    for (const Case& c : cases) {
        const Bytes bmp = bmpFile(c.picture);
        AlphaSurface alpha;
        ASSERT_TRUE(loadAlphaSurface(alpha, bmp.data(), bmp.size())) << c.name;
        EXPECT_EQ(alpha.width, c.width) << c.name;
        EXPECT_EQ(alpha.pixels, c.expected) << c.name;
    }
    // The full 256-entry palette when the count says 0.
    std::vector<uint32_t> grey(256);
    // Entry i is the grey with all three channels i, so index 7 must come out as 0x070707.
    for (uint32_t i = 0; i < 256; ++i) grey[i] = i * 0x010101;
    Bytes bmp = bmpFile({8, 2, 1, {255, 7}, grey, 0, {}});
    // bmpFile wrote 256 as the palette count at offset 46. Clearing it leaves the palette and the
    // data offset in place, so only the meaning of 0 is tested.
    setU32(bmp, 46, 0);
    Surface surface;
    ASSERT_TRUE(loadSurface(surface, bmp.data(), bmp.size()));
    EXPECT_EQ(surface.pixels, (std::vector<uint32_t>{0xFFFFFF, 0x070707}));
}

TEST(ImageDecode, ALoadReplacesTheWholeObject) {
    Surface font = fullSurface();
    // Pixel (0, 0) has the value 1, so the old key becomes 1 and the key found after the load has
    // to come from the load itself.
    setColorKeyFromPixel(font, 0, 0);
    const Bytes bmp = quadBmp();
    ASSERT_TRUE(loadSurface(font, bmp.data(), bmp.size()));
    EXPECT_EQ(font.width, 2);
    EXPECT_EQ(font.height, 2);
    EXPECT_TRUE(font.font.glyphs.empty());
    EXPECT_EQ(font.colorKey, kLoadedColorKey);

    AlphaSurface alpha;
    setFontRange(alpha, 'a', 'z');
    ASSERT_TRUE(loadAlphaSurface(alpha, bmp.data(), bmp.size()));
    EXPECT_TRUE(alpha.font.glyphs.empty());
    EXPECT_EQ(alpha.font.last, -1);
}

TEST(ImageDecode, EveryTruncationIsRefused) {
    // Both files are 70 bytes long. In the 8-bit one the last byte is mere row padding, and losing
    // even that must be refused.
    for (const Bytes& file : {quadBmp(), bmpFile({8, 3, 2, {0, 1, 0, 1, 0, 1}, {1, 2}, 0, {}})})
        for (std::size_t length = 0; length < file.size(); ++length)
            expectRefused(Bytes(file.begin(), file.begin() + length),
                          "cut at " + std::to_string(length));
    // libpng accepts a PNG that lost only its 12-byte end chunk: its pixels are all there.
    const Bytes png = quadPng();
    // The end chunk carries no data and takes exactly 12 bytes. The loop below relies on that to
    // stop before the first length that libpng accepts.
    ASSERT_EQ(findChunk(png, "IEND"), png.size() - 12);
    for (std::size_t length = 0; length < png.size() - 12; ++length)
        expectRefused(Bytes(png.begin(), png.begin() + length),
                      "PNG cut at " + std::to_string(length));
    expectRefused({}, "nothing");
    Surface surface;
    EXPECT_FALSE(loadSurface(surface, nullptr, 100));
}

TEST(ImageDecode, DamagedBmpHeadersAreRefused) {
    struct Case {
        const char* name;
        std::size_t at;
        uint32_t value;
    };
    // The four bytes at 26 hold the planes in the low half and the bits in the high half, so
    // 0x00180002 means 2 planes at 24 bits. INT_MIN is listed on its own because its positive
    // counterpart does not fit in 32 bits, so a top-down height cannot simply be negated.
    const Case cases[] = {
        {"magic", 0, 0x0000'4D42 + 1},
        {"width 0", 18, 0},
        {"width negative", 18, 0xFFFFFFFF},
        {"width 6145", 18, 6145},
        {"height 0", 22, 0},
        {"height INT_MIN", 22, 0x80000000},
        {"height -6145", 22, static_cast<uint32_t>(-6145)},
        {"planes 2", 26, 0x00180002},
        {"16 bits", 26, 0x00100001},
        {"4 bits", 26, 0x00040001},
        {"1 bit", 26, 0x00010001},
        {"run-length coded", 30, 1},
        {"unknown compression", 30, 9},
        {"data offset past the end", 10, 5000},
        {"data offset huge", 10, 0xFFFFFFF0},
        {"core header of 12 bytes", 14, 12},
        {"header larger than the file", 14, 0x7FFFFFFF},
    };
    for (const Case& c : cases) {
        // A fresh, valid 3 x 2 picture for each case, so a refusal comes from the one field that
        // was changed.
        Bytes bmp = bmpFile({24, 3, 2, std::vector<uint32_t>(6, 0xFF808080), {}, 0, {}});
        // Four bytes written at 0 would run into the file size at offset 2, so this case changes
        // only the first letter.
        if (c.at == 0) bmp[0] = 'X';
        else setU32(bmp, c.at, c.value);
        expectRefused(bmp, c.name);
    }
    // Rows missing at the end: the pixel data is shorter than the header claims.
    Bytes tall = bmpFile({24, 3, 2, std::vector<uint32_t>(6, 0), {}, 0, {}});
    // Three rows of 12 bytes behind 54 bytes of headers need 90 bytes, and the file has 78.
    setU32(tall, 22, 3);
    expectRefused(tall, "one row short");
}

TEST(ImageDecode, DamagedBmpPalettesAndMasksAreRefused) {
    // Three palette entries allow the indices 0 to 2, and the middle pixel asks for 3.
    expectRefused(bmpFile({8, 3, 1, {0, 3, 1}, {1, 2, 3}, 0, {}}), "index beyond the palette");
    Bytes bigPalette = bmpFile({8, 3, 1, {0, 1, 2}, {1, 2, 3}, 0, {}});
    setU32(bigPalette, 46, 300);
    expectRefused(bigPalette, "palette of 300 colours");
    Bytes longPalette = bmpFile({8, 3, 1, {0, 1, 2}, {1, 2, 3}, 0, {}});
    // 200 colours are within what 8 bits can index, but they would take 800 bytes in a file of 70,
    // so the palette has to be checked against the file's length too.
    setU32(longPalette, 46, 200);
    expectRefused(longPalette, "palette beyond the file");
    // The red mask has two separate groups of four bits, so no single shift gives the channel
    // back.
    expectRefused(bmpFile({32, 2, 2, kQuad, {}, 3, {0x00F0F000, 0x0000FF00, 0x000000FF}}),
                  "mask not a whole byte");
    expectRefused(bmpFile({32, 2, 2, kQuad, {}, 3, {0, 0x0000FF00, 0x000000FF}}), "no red mask");
    expectRefused(bmpFile({24, 2, 2, kQuad, {}, 3, {}}), "bit fields on 24 bits");
}

TEST(ImageDecode, DamagedPngsAreRefused) {
    const Bytes good = quadPng();
    const std::size_t header = findChunk(good, "IHDR");
    const std::size_t data = findChunk(good, "IDAT");
    ASSERT_NE(header, std::string::npos);
    ASSERT_NE(data, std::string::npos);

    Bytes wide = good;
    // The width is the first field of the IHDR data, at +8, and the height follows at +12. The CRC
    // is repaired afterwards so that the size itself is what gets refused.
    setU32BigEndian(wide, header + 8, 5000);
    fixChunkCrc(wide, header);
    expectRefused(wide, "5000 pixels wide");

    Bytes huge = good;
    setU32BigEndian(huge, header + 8, 0x7FFFFFFF);
    // At four bytes a pixel these sides ask for nearly 2^64 bytes, so the load has to fail before
    // it tries to hold such a picture.
    setU32BigEndian(huge, header + 12, 0x7FFFFFFF);
    fixChunkCrc(huge, header);
    expectRefused(huge, "absurd size");

    Bytes badCrc = good;
    // Changes the third data byte and leaves the stored CRC alone, so the two no longer match.
    badCrc[data + 10] ^= 0x55;
    expectRefused(badCrc, "data CRC wrong");

    Bytes badStream = good;
    // Spoils the first six bytes of the zlib stream, its 2-byte header included. With the CRC
    // repaired, the fault shows only when the data is inflated.
    for (std::size_t i = data + 8; i < data + 14; ++i) badStream[i] ^= 0xA5;
    fixChunkCrc(badStream, data);
    expectRefused(badStream, "compressed stream damaged");

    Bytes badSignature = good;
    badSignature[1] = 'Q';
    expectRefused(badSignature, "signature");
}

TEST(ImageEncode, PngRoundTripAndFile) {
    Surface screen;
    createSurface(screen, 3, 2);
    // None of these is the key colour 0xFF00FF, and a screen has no alpha, so the pixels must come
    // back unchanged.
    screen.pixels = {0x000000, 0xFFFFFF, 0x123456, 0x0000FF, 0x00FF00, 0xFF0000};
    Bytes png;
    ASSERT_TRUE(encodePng(screen, png));
    Surface decoded;
    ASSERT_TRUE(loadSurface(decoded, png.data(), png.size()));
    EXPECT_EQ(decoded.pixels, screen.pixels);

    // The process id keeps test runs at the same time from writing to one another's file.
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("raster_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(savePng(screen, path.c_str()));
    std::ifstream in(path, std::ios::binary);
    const Bytes written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, png);
    std::filesystem::remove(path);

    EXPECT_FALSE(savePng(screen, "/nonexistent-folder/shot.png"));
    Surface empty;
    // `png` still holds the earlier picture, so the check below shows that a refused encode
    // empties its output.
    EXPECT_FALSE(encodePng(empty, png));
    EXPECT_TRUE(png.empty());
}
