// Grid and proportional fonts. Each theme's digits get a face of their own; the small fonts are
// hinted DejaVu so they stay crisp at 1x.
#include "fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "themes.h"

namespace artgen {

namespace {

// ---- digit fonts ----

enum class Finish { Flat, Sheen };

struct DigitLook {
    TextStyle text;
    Finish finish;
};

// Sizes give digits about 13 pixels tall, which leaves their rim a pixel inside the cell; the
// faces give each theme its character. The rim adds a pixel of weight all round, so themes with
// black givens take a regular face where a bold one would close its counters.
const DigitLook kDigitLooks[kThemeCount] = {
    {{Face::Sans, 18.5, 1.0, 0.0}, Finish::Flat},       // Gray: plain and neutral
    {{Face::Sans, 18.5, 1.0, 0.0}, Finish::Flat},       // Colorful: round and friendly
    {{Face::Serif, 18.5, 1.0, 0.0}, Finish::Flat},      // Blue: calm book serif
    {{Face::MonoBold, 18.5, 1.0, 0.0}, Finish::Flat},   // Green: scoreboard mono
    {{Face::Mono, 18.5, 1.0, 0.0}, Finish::Flat},       // Grille: thin technical mono
    {{Face::Serif, 18.5, 0.95, 0.22}, Finish::Flat},    // Drape: slanted theatre serif
    {{Face::SansBold, 18.5, 0.92, 0.2}, Finish::Flat},  // Olympic: sporty bold oblique
    {{Face::Serif, 18.5, 1.0, 0.0}, Finish::Flat},      // Christmas: festive serif
    {{Face::Sans, 19.0, 0.84, 0.0}, Finish::Sheen},     // Metal: condensed, brushed sheen
};

void setDigitSource(cairo_t* cr, Finish finish, double top, double bottom) {
    if (finish == Finish::Sheen) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(p, 0.45, 0.93, 0.93, 0.93);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.7, 0.7, 0.7);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
    } else {
        cairo_set_source_rgb(cr, 1, 1, 1);
    }
}

// ---- mark font: a hand-set 5 x 6 pixel digit per cell, crisp at 1x ----

const char* const kMarkGlyphs[10][kMarkCoreHeight] = {
    {".###.", "#...#", "#..##", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "...#.", "..#..", ".#...", "#####"},
    {"####.", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#."},
    {"#####", "#....", "####.", "....#", "#...#", ".###."},
    {".###.", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#..."},
    {".###.", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", ".###."},
};

// ---- the dark rim ----

// The tint keeps black black, so a one-pixel black rim round every glyph gives it an edge that
// reads wherever its colour does not: on light cells and on the cursor. The rim stays out of
// counters and of gaps narrower than three pixels (ink on both sides within two), so a dark
// glyph keeps its holes and notches and does not fill up into a blob.
class GlyphMask {
public:
    GlyphMask(int width, int height) : width_(width), height_(height), ink_(width * height) {}
    void set(int x, int y) { ink_[y * width_ + x] = true; }
    bool ink(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && ink_[y * width_ + x];
    }
    // Marks what lies outside the glyph: every pixel reached from the border without crossing
    // ink. The rest of the non-ink pixels are counters, closed holes like those of 6, 8 and 9.
    void findOutside() {
        outside_.assign(ink_.size(), false);
        std::vector<int> todo;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1)
                    todo.push_back(y * width_ + x);
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            if (ink_[at] || outside_[at]) continue;
            outside_[at] = true;
            const int x = at % width_, y = at / width_;
            if (x > 0) todo.push_back(at - 1);
            if (x < width_ - 1) todo.push_back(at + 1);
            if (y > 0) todo.push_back(at - width_);
            if (y < height_ - 1) todo.push_back(at + width_);
        }
    }
    // Whether (x, y) takes the rim: outside the glyph and touching its ink, also diagonally.
    // Counters stay clear, so a dark digit keeps its holes open.
    bool rim(int x, int y) const {
        if (ink(x, y) || !outside_[y * width_ + x]) return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (ink(x + dx, y + dy)) return !inGap(x, y);
        return false;
    }
    // Whether (x, y) takes the shadow that ink casts one pixel right and down.
    bool shadow(int x, int y) const {
        if (ink(x, y)) return false;
        return (ink(x - 1, y) || ink(x, y - 1) || ink(x - 1, y - 1)) && !inGap(x, y);
    }

private:
    bool inGap(int x, int y) const {
        return (inkWithin(x, y, -1, 0) && inkWithin(x, y, 1, 0)) ||
               (inkWithin(x, y, 0, -1) && inkWithin(x, y, 0, 1));
    }
    bool inkWithin(int x, int y, int dx, int dy) const {
        return ink(x + dx, y + dy) || ink(x + 2 * dx, y + 2 * dy);
    }
    int width_, height_;
    std::vector<bool> ink_, outside_;
};

constexpr uint32_t kRimPixel = 0xFF000000;  // opaque black

// ---- proportional fonts ----

struct ProportionalFont {
    const char* file;
    int first;
    int last;
    TextStyle text;
    int glyphRows;  // image height minus the two header rows
    int baseline;   // baseline row within the glyph rows
    Rgb color;
    double halo;     // width of a white halo stroke, 0 for none
    bool blankBang;  // '!' is a word gap, the caption font's space
};

// The text colours are set in the font pictures, since the game draws these fonts untinted:
// dark ink for the light panels and the white name field, a haloed line for the intro over
// both the white veil and the board, and light digits for the clock in the dark bottom tray.
const ProportionalFont kProportionalFonts[] = {
    {"sys_font1.png", 32, 122, {Face::SansBold, 12.0}, 17, 12, rgb(28, 40, 62), 2.6, false},
    {"sys_font2.png", 33, 127, {Face::SansBold, 9.0, 0.9}, 12, 8, rgb(24, 36, 58), 0.0, true},
    {"time_font.png", 48, 58, {Face::SansBold, 11.5}, 13, 11, rgb(236, 242, 250), 0.0, false},
    {"dialog_font.png", 32, 127, {Face::Sans, 8.0}, 11, 7, rgb(30, 36, 48), 0.0, false},
};

std::string codeText(int code) { return std::string(1, static_cast<char>(code)); }

int glyphWidth(cairo_t* cr, const ProportionalFont& font, int code) {
    const int pad = font.halo > 0 ? 1 : 0;  // the halo reaches past the advance
    if (code == 127) return std::max(1, static_cast<int>(std::lround(font.text.size * 0.5)));
    const int space = static_cast<int>(std::lround(textAdvance(cr, font.text, " ")));
    if (font.blankBang && code == '!') return std::max(1, space);
    return std::max(1, static_cast<int>(std::lround(textAdvance(cr, font.text, codeText(code))))) +
           pad;
}

// DEL has no picture in DejaVu; a thin box keeps its place visible.
void drawDelete(cairo_t* cr, const ProportionalFont& font, int left, int width) {
    const double top = 2 + font.baseline - font.text.size * 0.7;
    cairo_rectangle(cr, left + 1.5, top + 0.5, width - 3, font.text.size * 0.7 - 1);
    setColor(cr, font.color);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawGlyph(cairo_t* cr, const ProportionalFont& font, int code, int left, int width) {
    cairo_save(cr);
    cairo_rectangle(cr, left, 2, width, font.glyphRows);
    cairo_clip(cr);
    if (code == 127) {
        drawDelete(cr, font, left, width);
    } else if (code != ' ' && !(font.blankBang && code == '!')) {
        const double x = left + (font.halo > 0 ? 1 : 0);
        const double y = 2 + font.baseline;
        useTextStyle(cr, font.text);
        if (font.halo > 0) {
            cairo_move_to(cr, x, y);
            cairo_text_path(cr, codeText(code).c_str());
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, font.halo);
            setColor(cr, {1, 1, 1}, 0.9);
            cairo_stroke(cr);
        }
        setColor(cr, font.color);
        showText(cr, font.text, x, y, codeText(code));
    }
    cairo_restore(cr);
}

bool writeProportionalFont(const ProportionalFont& font, const std::string& folder) {
    Canvas measure(1, 1);
    int total = 0;
    for (int code = font.first; code <= font.last; ++code)
        total += glyphWidth(measure.cr(), font, code) + 1;
    Canvas canvas(total, font.glyphRows + 2);
    cairo_t* cr = canvas.cr();
    int left = 0;
    for (int code = font.first; code <= font.last; ++code) {
        const int width = glyphWidth(cr, font, code);
        // Row 0 marks the glyph's columns; the column after it stays clear as the separator.
        cairo_rectangle(cr, left, 0, width, 1);
        setColor(cr, font.color);
        cairo_fill(cr);
        drawGlyph(cr, font, code, left, width);
        left += width + 1;
    }
    return writeAlphaPng(canvas, folder + "/" + font.file);
}

}  // namespace

void drawDigitFont(Canvas& canvas, int theme) {
    const DigitLook& look = kDigitLooks[theme];
    cairo_t* cr = canvas.cr();
    useTextStyle(cr, look.text);
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "0123456789", &capital);
    const double inkTop = capital.y_bearing;  // negative: above the baseline
    const double baseline = std::round((kDigitCellSize - capital.height) / 2 - inkTop);
    for (int d = 0; d < 10; ++d) {
        const std::string text = codeText('0' + d);
        cairo_text_extents_t ink;
        useTextStyle(cr, look.text);
        cairo_text_extents(cr, text.c_str(), &ink);
        const double cellLeft = d * kDigitCellSize;
        const double x = std::round(cellLeft + (kDigitCellSize - ink.width) / 2 - ink.x_bearing);
        cairo_save(cr);
        // One pixel all round stays free for the rim.
        cairo_rectangle(cr, cellLeft + 1, 1, kDigitCellSize - 2, kDigitCellSize - 2);
        cairo_clip(cr);
        setDigitSource(cr, look.finish, baseline + inkTop, baseline);
        cairo_move_to(cr, x, baseline);
        cairo_show_text(cr, text.c_str());
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    // The faintest antialiasing becomes rim or nothing, so the rim hugs the visible ink.
    canvas.flush();
    for (int d = 0; d < 10; ++d) {
        const int left = d * kDigitCellSize;
        GlyphMask mask(kDigitCellSize, kDigitCellSize);
        for (int y = 0; y < kDigitCellSize; ++y)
            for (int x = 0; x < kDigitCellSize; ++x)
                if ((canvas.pixel(left + x, y) >> 24) >= kDigitInkAlpha) mask.set(x, y);
        mask.findOutside();
        for (int y = 0; y < kDigitCellSize; ++y)
            for (int x = 0; x < kDigitCellSize; ++x)
                if (!mask.ink(x, y)) canvas.setPixel(left + x, y, mask.rim(x, y) ? kRimPixel : 0);
    }
    canvas.markDirty();
}

// The marks' strokes are one pixel wide, so a rim on every side would outweigh them; a shadow
// one pixel right and down gives the same dark edge at half the weight and keeps the mark's
// colour in front.
void drawMarkFont(Canvas& canvas) {
    canvas.flush();
    for (int d = 0; d < 10; ++d) {
        GlyphMask mask(kMarkCellWidth, kMarkCellHeight);
        for (int y = 0; y < kMarkCoreHeight; ++y)
            for (int x = 0; x < kMarkCoreWidth; ++x)
                if (kMarkGlyphs[d][y][x] == '#') mask.set(x, y);
        for (int y = 0; y < kMarkCellHeight; ++y)
            for (int x = 0; x < kMarkCellWidth; ++x)
                canvas.setPixel(d * kMarkCellWidth + x, y,
                                mask.ink(x, y)      ? 0xFFFFFFFF
                                : mask.shadow(x, y) ? kRimPixel
                                                    : 0);
    }
    canvas.markDirty();
}

bool writeFonts(const std::string& folder) {
    for (int theme = 0; theme < kThemeCount; ++theme) {
        Canvas canvas(10 * kDigitCellSize, kDigitCellSize);
        drawDigitFont(canvas, theme);
        if (!writeGlyphBmp(canvas, folder + "/" + themeTable[theme].digitFontFile)) return false;
    }
    Canvas marks(10 * kMarkCellWidth, kMarkCellHeight);
    drawMarkFont(marks);
    if (!writeGlyphBmp(marks, folder + "/pixel_font.bmp")) return false;
    for (const ProportionalFont& font : kProportionalFonts)
        if (!writeProportionalFont(font, folder)) return false;
    return true;
}

}  // namespace artgen
