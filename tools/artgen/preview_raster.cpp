// The preview's drawing operations.
#include "preview_raster.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace artgen::preview {

namespace {

uint32_t channel(uint32_t p, int shift) { return (p >> shift) & 0xFF; }

// Mixes over onto under channel by channel, for alpha from 0 to 255; the result is always opaque.
// Adding 127 before dividing rounds to nearest: 200 over 100 at alpha 128 gives (25600 + 12700 +
// 127) / 255 = 150. Alpha 0 returns under's colour and 255 over's, both exactly.
uint32_t blend(uint32_t under, uint32_t over, int alpha) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t v =
            (channel(over, shift) * alpha + channel(under, shift) * (255 - alpha) + 127) / 255;
        out |= v << shift;
    }
    return out | 0xFF000000u;
}

// White gives the tint itself and black stays black, so grey edge pixels become darker shades of
// the tint. A brightness of 128 with a tint channel of 200 gives (25600 + 127) / 255 = 100.
uint32_t tinted(uint32_t pixel, uint32_t tint) {
    const uint32_t bright =
        std::max({channel(pixel, 0), channel(pixel, 8), channel(pixel, 16)});
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8)
        out |= ((channel(tint, shift) * bright + 127) / 255) << shift;
    return out;
}

// The shared loop of the blits: calls put with a reference to the destination pixel and the value
// of the source pixel, for each pair that lies inside both pictures. What put does not write stays
// as it was.
template <typename Put>
void forRegion(Picture& dst, const Picture& src, Region r, int x, int y, Put put) {
    r.right = std::min(r.right, src.width);
    r.bottom = std::min(r.bottom, src.height);
    for (int sy = std::max(r.top, 0); sy < r.bottom; ++sy) {
        for (int sx = std::max(r.left, 0); sx < r.right; ++sx) {
            // Measured from the unclipped r.left, so clipping does not shift the picture: with
            // left -2 and x 10, the first source column, 0, lands on column 12.
            const int dx = x + sx - r.left;
            const int dy = y + sy - r.top;
            if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
            put(dst.pixels[dy * dst.width + dx], src.pixels[sy * src.width + sx]);
        }
    }
}

bool loadBmp(const std::string& path, Picture& picture) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), {});
    // 54 bytes are the file header and the basic info header together; byte 28 holds the bits per
    // pixel.
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M' || file[28] != 24) return false;
    auto get32 = [&](int at) {
        return file[at] | (file[at + 1] << 8) | (file[at + 2] << 16) | (file[at + 3] << 24);
    };
    const int offset = get32(10);
    picture.width = get32(18);
    picture.height = get32(22);
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const int rowBytes = (picture.width * 3 + 3) & ~3;
    if (picture.width <= 0 || picture.height <= 0 ||
        file.size() < static_cast<size_t>(offset + rowBytes * picture.height))
        return false;
    picture.pixels.resize(picture.width * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        // Rows are stored bottom up, so the last one in the file becomes row 0.
        const unsigned char* row = &file[offset + (picture.height - 1 - y) * rowBytes];
        for (int x = 0; x < picture.width; ++x)
            picture.pixels[y * picture.width + x] =
                0xFF000000u | (row[3 * x + 2] << 16) | (row[3 * x + 1] << 8) | row[3 * x];
    }
    return true;
}

bool loadPng(const std::string& path, Picture& picture) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports failure through a surface in an error state, not a null pointer, so that
    // surface has to be destroyed as well.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    picture.width = cairo_image_surface_get_width(s);
    picture.height = cairo_image_surface_get_height(s);
    // In cairo's RGB24 format the top byte is undefined, so alpha is read only from ARGB32 and
    // taken as 255 otherwise.
    const bool hasAlpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    picture.pixels.resize(picture.width * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = hasAlpha ? p >> 24 : 255;
            uint32_t out = a << 24;
            // Cairo's colours are premultiplied and Picture's are straight, so each channel is
            // divided by alpha: 64 stored at alpha 128 becomes (16320 + 64) / 128 = 128. Alpha 0
            // yields 0 and avoids dividing by zero.
            for (int shift = 0; shift <= 16; shift += 8)
                out |= (a ? std::min<uint32_t>(255, (channel(p, shift) * 255 + a / 2) / a) : 0)
                       << shift;
            picture.pixels[y * picture.width + x] = out;
        }
    }
    cairo_surface_destroy(s);
    return true;
}

}  // namespace

bool loadPicture(const std::string& path, Picture& picture) {
    // The length test comes first so that size() - 4 cannot wrap around. The suffix match is
    // case-sensitive; every other name goes to cairo.
    const bool bmp = path.size() > 4 && path.compare(path.size() - 4, 4, ".bmp") == 0;
    const bool ok = bmp ? loadBmp(path, picture) : loadPng(path, picture);
    if (!ok) std::fprintf(stderr, "artgen: cannot read %s\n", path.c_str());
    return ok;
}

Font proportionalFont(Picture picture, int first, int last) {
    Font font;
    font.first = first;
    int x = 0;
    // Each code takes the next marker run, so glyphs[code - first] belongs to code. Runs over
    // columns 1 to 3 and 5 to 6 give glyphs 1 to 4 and 5 to 7, right edge exclusive. Once the row
    // is used up, the remaining codes get glyphs of zero width.
    for (int code = first; code <= last; ++code) {
        while (x < picture.width && (picture.pixels[x] >> 24) < 128) ++x;
        const int start = x;
        while (x < picture.width && (picture.pixels[x] >> 24) >= 128) ++x;
        font.glyphs.push_back({start, 2, x, picture.height});
    }
    // Moved only now, because the loop above still reads the marker row from picture.
    font.picture = std::move(picture);
    return font;
}

// Swaps the red and blue bytes and clears the top one: 0x996633 becomes 0x336699.
uint32_t fromGameColor(uint32_t bgr) {
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

void blitKeyed(Picture& dst, const Picture& src, Region region, int x, int y,
               const uint32_t* tint) {
    forRegion(dst, src, region, x, y, [tint](uint32_t& d, uint32_t s) {
        // Compares colour only, so alpha plays no part in the key; a matching pixel leaves the
        // destination alone.
        if ((s & 0xFFFFFF) == kKey) return;
        d = tint ? tinted(s, *tint) : (s | 0xFF000000u);
    });
}

void blitOpaque(Picture& dst, const Picture& src, Region region, int x, int y) {
    forRegion(dst, src, region, x, y, [](uint32_t& d, uint32_t s) { d = s | 0xFF000000u; });
}

void blitAlpha(Picture& dst, const Picture& src, Region region, int x, int y, int opacity) {
    forRegion(dst, src, region, x, y, [opacity](uint32_t& d, uint32_t s) {
        // The pixel's own alpha is scaled by opacity: 128 at opacity 128 gives (16384 + 127) / 255
        // = 64.
        d = blend(d, s, static_cast<int>(((s >> 24) * opacity + 127) / 255));
    });
}

void fillRect(Picture& dst, Region r, uint32_t rgb, int opacity) {
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, dst.height); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, dst.width); ++x)
            dst.pixels[y * dst.width + x] = blend(dst.pixels[y * dst.width + x], rgb, opacity);
}

// The four one-pixel strips lie inside r, whose right and bottom are exclusive. Corners are
// painted twice, which does not show at full opacity.
void drawRect(Picture& dst, Region r, uint32_t rgb) {
    fillRect(dst, {r.left, r.top, r.right, r.top + 1}, rgb);
    fillRect(dst, {r.left, r.bottom - 1, r.right, r.bottom}, rgb);
    fillRect(dst, {r.left, r.top, r.left + 1, r.bottom}, rgb);
    fillRect(dst, {r.right - 1, r.top, r.right, r.bottom}, rgb);
}

void drawText(Picture& dst, const Font& font, int x, int y, const std::string& text) {
    int penX = x;
    // Read as unsigned so that bytes above 127 do not become negative codes.
    for (unsigned char c : text) {
        if (c == '\n') {
            penX = x;
            // Glyphs start at row 2 of the picture, so its height less 2 is one line.
            y += font.picture.height - 2;
            continue;
        }
        const int index = c - font.first;
        // A character outside the font draws nothing and does not advance the pen; textWidth skips
        // the same ones, so the two agree on a single line.
        if (index < 0 || index >= static_cast<int>(font.glyphs.size())) continue;
        const Region g = font.glyphs[index];
        blitAlpha(dst, font.picture, g, penX, y);
        penX += g.right - g.left;
    }
}

// Does not treat a newline as a break, so the widths of several lines would be added together;
// measure one line at a time.
int textWidth(const Font& font, const std::string& text) {
    int width = 0;
    for (unsigned char c : text) {
        const int index = c - font.first;
        if (index >= 0 && index < static_cast<int>(font.glyphs.size()))
            width += font.glyphs[index].right - font.glyphs[index].left;
    }
    return width;
}

Picture makePicture(int width, int height, uint32_t rgb) {
    return {width, height, std::vector<uint32_t>(width * height, 0xFF000000u | rgb)};
}

void place(Picture& sheet, const Picture& screen, int x, int y) {
    blitOpaque(sheet, screen, {0, 0, screen.width, screen.height}, x, y);
}

bool savePicture(const Picture& picture, const std::string& path) {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Copied row by row because cairo's stride may be wider than the picture. RGB24 ignores the
    // top byte, so alpha is not saved.
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(&picture.pixels[y * picture.width], picture.width,
                    reinterpret_cast<uint32_t*>(data + y * stride));
    // Cairo must be told that the pixels were changed behind its back before it uses the surface
    // again.
    cairo_surface_mark_dirty(s);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace artgen::preview
