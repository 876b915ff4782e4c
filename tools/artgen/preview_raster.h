// A few drawing operations with the game's meaning (colour key, tint, alpha, proportional text)
// on plain pixel arrays, for the preview sheet only: the art is reviewed as the game shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen::preview {

// Straight (not premultiplied) 0xAARRGGBB pixels, row by row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

struct Region {
    int left, top, right, bottom;  // right and bottom exclusive
};

struct Font {
    Picture picture;
    int first = 0;
    std::vector<Region> glyphs;
};

// PNG through cairo, BMP (24-bit, as the generator writes it) by hand; false when unreadable.
bool loadPicture(const std::string& path, Picture& picture);
// Cuts a marker-row font: runs of alpha 128 or more in row 0, glyph rows from 2 on.
Font proportionalFont(Picture picture, int first, int last);

// 0xRRGGBB from the game's 0x00BBGGRR.
uint32_t fromGameColor(uint32_t bgr);

constexpr uint32_t kKey = 0xFF00FF;

// Colour-keyed copy of region to (x, y); with tint, each pixel becomes tint scaled by its
// brightness (the largest channel), as the grid fonts are drawn.
void blitKeyed(Picture& dst, const Picture& src, Region region, int x, int y,
               const uint32_t* tint = nullptr);
void blitOpaque(Picture& dst, const Picture& src, Region region, int x, int y);
void blitAlpha(Picture& dst, const Picture& src, Region region, int x, int y, int opacity = 255);
void fillRect(Picture& dst, Region rect, uint32_t rgb, int opacity = 255);
void drawRect(Picture& dst, Region rect, uint32_t rgb);
// "\n" starts a line at x, one glyph height lower; "\r" and "\t" draw nothing.
void drawText(Picture& dst, const Font& font, int x, int y, const std::string& text);
int textWidth(const Font& font, const std::string& text);

Picture makePicture(int width, int height, uint32_t rgb);
void place(Picture& sheet, const Picture& screen, int x, int y);
bool savePicture(const Picture& picture, const std::string& path);

}  // namespace artgen::preview
