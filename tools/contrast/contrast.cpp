// SPDX-License-Identifier: MIT
// Draws each glyph kind on every cell and on the cursor the way the board does (tinted, colour
// keyed, at the layout's positions) and compares every drawn pixel with what lay under it.
#include "contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/draw.h"
#include "platform/font.h"
#include "preview_art.h"
#include "ui/assists_look.h"
#include "ui/board_inks.h"
#include "ui/screen_layout.h"
#include "ui/theme.h"

namespace contrast {

namespace {

using namespace ui::layout;
using platform::Color;
using platform::Surface;
namespace preview = artgen::preview;

// Rates how readable the glyphs of each theme are by drawing them on copies of the theme's
// background and measuring the resulting pixels, not the nominal theme colours. measureThemes
// loads the art of one scale and runs measureTheme per theme, which visits all 81 cells; there
// drawKind draws a glyph kind, collect turns its pixels into contrast ratios, sampleOf reduces
// them to medians and keepWorst holds on to one cell per pairing. One screen surface is reused
// throughout, so a cell has to be restored before the next drawing. formatTable and meetsGoals
// then work from the finished results alone.
constexpr uint32_t kTinted = platform::kDrawColorKey | platform::kDrawTint;

// The linear light of each of the 256 channel values, worked out once: every drawn pixel is
// measured, and the power function is most of what measuring costs.
double channelLight(uint32_t c) {
    static const auto lights = [] {
        std::array<double, 256> table{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            table[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return lights[c & 0xFF];
}

// Red sits in the low byte and blue in the third, so the weights run red, green, blue from the
// bottom up. They add up to 1, which keeps the result between 0 and 1.
double luminance(Color c) {
    return 0.2126 * channelLight(c & 0xFF) + 0.7152 * channelLight((c >> 8) & 0xFF) +
           0.0722 * channelLight((c >> 16) & 0xFF);
}

// Symmetric in its arguments, as the lighter one always goes on top. White on black gives 1.05 /
// 0.05 = 21 and equal lights give 1; the 0.05 also keeps a black background from dividing by zero.
double ratio(double lightA, double lightB) {
    return (std::max(lightA, lightB) + 0.05) / (std::min(lightA, lightB) + 0.05);
}

// The largest channel, unlike luminance, does not depend on hue: pure blue scores 255 here but
// only 0.0722 there. collect uses it to tell a glyph's face from its rim.
int brightness(Color c) {
    return static_cast<int>(std::max({c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}));
}

// Reorders the vector it is given, so callers must not rely on pixel order afterwards. For an even
// count it takes the upper middle value: 1, 2, 3, 4 gives 3. An empty vector gives 0, lower than
// any real ratio.
double median(std::vector<double>& values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Does no bounds check; the caller keeps x and y inside the surface.
Color at(const Surface& s, int x, int y) { return s.pixels[size_t(y) * size_t(s.width) + x]; }

// The pixels of drawn glyphs, sorted into core and edge, with what lay under each.
struct Pixels {
    std::vector<double> core, edge;  // contrast ratio of each pixel against its background
    std::vector<double> coreLight;   // luminance of each core pixel
    std::vector<double> ground;      // a haloed mark's core against its own ground
};

// Collects one glyph drawn with its top left corner at (x, y) on `drawn` over `under`.
void collect(const Surface& font, int digit, int x, int y, const Surface& drawn,
             const Surface& under, Pixels& out) {
    const platform::Rect g = font.font.glyphs[digit];
    // The rectangle test comes first, so a neighbour outside the glyph counts as transparent
    // without being read. A pixel on the rectangle's border is therefore an edge pixel, even if
    // another glyph adjoins it in the font.
    auto inked = [&](int fx, int fy) {
        return fx >= g.left && fx < g.right && fy >= g.top && fy < g.bottom &&
               at(font, fx, fy) != font.colorKey;
    };
    int brightest = 0;
    std::vector<double> brightRing;
    // `out` gathers several glyphs, so the size on entry is what shows later whether this glyph
    // added a dark edge of its own.
    const size_t darkBefore = out.edge.size();
    // The brightest pixel has to be known before the second pass can split the glyph. Both passes
    // read brightness from the font, not from the drawn screen, so the split is the same whatever
    // the tint.
    for (int fy = g.top; fy < g.bottom; ++fy)
        for (int fx = g.left; fx < g.right; ++fx)
            if (inked(fx, fy)) brightest = std::max(brightest, brightness(at(font, fx, fy)));
    for (int fy = g.top; fy < g.bottom; ++fy) {
        for (int fx = g.left; fx < g.right; ++fx) {
            if (!inked(fx, fy)) continue;
            // Moves from font to screen coordinates: with g.left = 40 and x = 100, font column 43
            // is read at screen column 103.
            const int sx = x + fx - g.left, sy = y + fy - g.top;
            const double light = luminance(at(drawn, sx, sy));
            const double cr = ratio(light, luminance(at(under, sx, sy)));
            const bool edge = !inked(fx - 1, fy) || !inked(fx + 1, fy) || !inked(fx, fy - 1) ||
                              !inked(fx, fy + 1);
            // Half the maximum or more is bright: with a brightest value of 255, 128 passes (256
            // >= 255) and 127 does not (254). Doubling avoids the rounding of an integer division.
            const bool bright = 2 * brightness(at(font, fx, fy)) >= brightest;
            // Dark ring pixels go straight to the result, while bright ones wait until it is known
            // whether the glyph has a dark rim. A dark pixel inside the glyph ends up in neither
            // edge nor core.
            if (edge) (bright ? brightRing : out.edge).push_back(cr);
            if (bright) {
                out.core.push_back(cr);
                out.coreLight.push_back(light);
            }
        }
    }
    // A glyph without a dark edge has its bright outer pixels for one.
    if (darkBefore == out.edge.size())
        out.edge.insert(out.edge.end(), brightRing.begin(), brightRing.end());
}

// Cell (x, y) in the pixels of a screen at `scale`.
platform::Rect cellArea(int x, int y, int scale) {
    return {scale * cellLeft(x), scale * cellTop(y), scale * (cellLeft(x) + kCellSize),
            scale * (cellTop(y) + kCellSize)};
}

// Copies the cell from the same rectangle of `under`, so both surfaces must share the screen's
// size and layout.
void restoreCell(Surface& screen, const Surface& under, int x, int y, int scale) {
    const platform::Rect r = cellArea(x, y, scale);
    platform::blit(screen, r.left, r.top, under, r, platform::kDrawOpaque);
}

Color glyphColor(const ui::Theme& theme, int glyph) {
    switch (glyph) {
    case kGiven: return theme.givenColor;
    case kPlayer: return theme.playerColor;
    case kMark: return theme.markColor;
    default: return theme.markHighlightColor;
    }
}

// Draws the digits 1 to 9 of a digit kind one after another, or the nine marks of a mark kind
// together as a cell full of candidates shows them, and collects their pixels.
// Where digit d (1 to 9) of a glyph kind goes in cell (x, y), in the pixels of `scale`.
struct Place {
    int x, y;
};

// A digit's place does not depend on d. Marks fill a 3 by 3 grid row by row: d = 6 gives column 5
// % 3 = 2 and row 5 / 3 = 1.
Place placeOf(bool digits, int d, int x, int y, int scale) {
    if (digits) return {scale * (cellLeft(x) + kDigitOffset), scale * (cellTop(y) + kDigitOffset)};
    return {scale * (cellLeft(x) + kMarkOffset + kMarkPitch * ((d - 1) % 3)),
            scale * (cellTop(y) + kMarkOffset + kMarkPitch * ((d - 1) / 3))};
}

// `color` replaces the glyph kind's own colour when it is not kOwnColor (the conflict colour).
constexpr Color kOwnColor = 0xFFFFFFFF;
// Mark `digit` drawn at `place` above scale 1 as the board draws it: a highlighted mark's chip,
// the halo, the ink. Core pixels are the ink against what lay under it, ground pixels the ink
// against its own ground (the chip under a highlighted mark, the halo round a plain one), edge
// pixels the chip, or a plain mark's halo, against what lay under them.
void drawHaloedMark(Surface& screen, const Surface& under, const preview::Art& art,
                    const ui::Theme& theme, int digit, bool highlighted, Place place, Pixels& out) {
    const int k = art.scale;
    const Color color = highlighted ? theme.markHighlightColor : theme.markColor;
    const char text[2] = {static_cast<char>('0' + digit), 0};
    const Surface& chip = art["mark_chip.png"];
    const int stepX = place.x - k * kMarkOffset, stepY = place.y - k * kMarkOffset;
    if (highlighted) {
        platform::blit(screen, stepX, stepY, chip, {0, 0, chip.width, chip.height}, kTinted,
                       ui::markChipTint(theme));
        for (int y = 0; y < chip.height; ++y)
            for (int x = 0; x < chip.width; ++x)
                if (at(chip, x, y) != chip.colorKey)
                    out.edge.push_back(contrastRatio(at(screen, stepX + x, stepY + y),
                                                     at(under, stepX + x, stepY + y)));
    }
    // What lies under the glyph before it is drawn, the chip where there is one.
    const platform::Rect g = art.markFont.font.glyphs[digit];
    const int glyphWidth = g.right - g.left;
    std::vector<Color> ground;
    for (int fy = g.top; fy < g.bottom; ++fy)
        for (int fx = g.left; fx < g.right; ++fx)
            ground.push_back(at(screen, place.x + fx - g.left, place.y + fy - g.top));
    platform::drawText(screen, place.x, place.y, art.markHaloFont, text, kTinted,
                       ui::markHaloColor(color));
    platform::drawText(screen, place.x, place.y, art.markFont, text, kTinted, color);
    for (int fy = g.top; fy < g.bottom; ++fy) {
        for (int fx = g.left; fx < g.right; ++fx) {
            const int sx = place.x + fx - g.left, sy = place.y + fy - g.top;
            if (at(art.markHaloFont, fx, fy) != art.markHaloFont.colorKey && !highlighted)
                out.edge.push_back(contrastRatio(at(screen, sx, sy), at(under, sx, sy)));
            if (at(art.markFont, fx, fy) == art.markFont.colorKey ||
                2 * brightness(at(art.markFont, fx, fy)) < 255)
                continue;
            const Color ink = at(screen, sx, sy);
            out.core.push_back(contrastRatio(ink, at(under, sx, sy)));
            out.coreLight.push_back(luminance(ink));
            const Color beneath = ground[size_t(fy - g.top) * glyphWidth + (fx - g.left)];
            out.ground.push_back(
                contrastRatio(ink, highlighted ? beneath : ui::markHaloColor(color)));
        }
    }
}

Pixels drawKind(Surface& screen, const Surface& under, const preview::Art& art,
                const ui::Theme& theme, int glyph, int x, int y, Color color = kOwnColor) {
    Pixels pixels;
    const bool digits = glyph == kGiven || glyph == kPlayer;
    const Surface& font = digits ? art.digitFonts.at(theme.digitFontFile) : art.markFont;
    if (color == kOwnColor) color = glyphColor(theme, glyph);
    restoreCell(screen, under, x, y, art.scale);
    if (!digits && art.scale > 1) {
        for (int d = 1; d <= 9; ++d)
            drawHaloedMark(screen, under, art, theme, d, glyph == kHighlightedMark,
                           placeOf(false, d, x, y, art.scale), pixels);
        return pixels;
    }
    for (int d = 1; d <= 9; ++d) {
        const char text[2] = {static_cast<char>('0' + d), 0};
        const Place at = placeOf(digits, d, x, y, art.scale);
        if (digits) restoreCell(screen, under, x, y, art.scale);
        platform::drawText(screen, at.x, at.y, font, text, kTinted, color);
        if (digits) collect(font, d, at.x, at.y, screen, under, pixels);
    }
    if (!digits) {
        for (int d = 1; d <= 9; ++d) {
            const Place at = placeOf(false, d, x, y, art.scale);
            collect(font, d, at.x, at.y, screen, under, pixels);
        }
    }
    return pixels;
}

Sample sampleOf(Pixels& pixels, int x, int y) {
    Sample s;
    s.core = median(pixels.core);
    s.edge = median(pixels.edge);
    s.ground = median(pixels.ground);
    s.cellX = x;
    s.cellY = y;
    return s;
}

// `first` seeds the result: a default Sample has a best() of 0, which no measured ratio could
// undercut. On a tie the earlier cell stays.
void keepWorst(Sample& worst, const Sample& s, bool first) {
    if (first || s.best() < worst.best()) worst = s;
}

// The frame's pixels of a cursor on cell (x, y), against the bare cell and the full fill.
void keepWorstFrame(Sample& worst, const preview::Art& art, const ui::Theme& theme,
                    const Surface& background, int x, int y, bool first) {
    const Surface& frame = art["cursor_frame.png"];
    const platform::Rect cell = cellArea(x, y, art.scale);
    const Color ink = ui::cursorFrameColor(theme);
    // The cell round the frame is what lies inside it: the pixels under the frame itself may be
    // the grid's own lines where a theme draws them into the cells.
    std::vector<double> onCell, onFill;
    for (int fy = 0; fy < frame.height; ++fy) {
        for (int fx = 0; fx < frame.width; ++fx) {
            if (at(frame, fx, fy) == frame.colorKey)
                onCell.push_back(contrastRatio(ink, at(background, cell.left + fx, cell.top + fy)));
            else onFill.push_back(contrastRatio(ink, theme.cursorColor));
        }
    }
    Sample s;
    s.edge = median(onCell);
    s.core = median(onFill);
    s.cellX = x;
    s.cellY = y;
    if (first || s.edge < worst.edge) worst = s;
}

ThemeContrast measureTheme(const preview::Art& art, int index) {
    const ui::Theme& theme = ui::themeTable[index];
    const ui::AssistLook& look = ui::assistLooks[index];
    ThemeContrast result;
    result.theme = index;
    result.scale = art.scale;
    Surface background = art[theme.backgroundFile];
    Surface screen = background;
    Surface cursor = background;  // the background with the cursor on the cell measured
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const bool first = x == 0 && y == 0;
            platform::fillRect(cursor, cellArea(x, y, art.scale), theme.cursorColor);
            // The same-digit assist tints the whole cell under a digit, the mark's spot under
            // a mark: over a mark's glyph the two are alike.
            Surface tinted = background;
            platform::fillRect(tinted, cellArea(x, y, art.scale), look.sameDigitTint,
                               ui::kSameDigitOpacity);
            double markLight = 0, highlightLight = 0, highlightEdge = 0;
            for (int glyph = 0; glyph < kGlyphKinds; ++glyph) {
                Pixels onCell = drawKind(screen, background, art, theme, glyph, x, y);
                if (glyph == kMark || glyph == kHighlightedMark) {
                    (glyph == kMark ? markLight : highlightLight) = median(onCell.coreLight);
                    if (glyph == kHighlightedMark) highlightEdge = median(onCell.edge);
                }
                keepWorst(result.onCells[glyph], sampleOf(onCell, x, y), first);
                Pixels onCursor = drawKind(screen, cursor, art, theme, glyph, x, y);
                keepWorst(result.onCursor[glyph], sampleOf(onCursor, x, y), first);
                Pixels onTint = drawKind(screen, tinted, art, theme, glyph, x, y);
                keepWorst(result.onSameDigit[glyph], sampleOf(onTint, x, y), first);
                if (glyph == kGiven || glyph == kPlayer) {
                    Pixels conflict =
                        drawKind(screen, background, art, theme, glyph, x, y, look.conflictColor);
                    keepWorst(result.conflictOnCells[glyph], sampleOf(conflict, x, y), first);
                }
                restoreCell(screen, background, x, y, art.scale);
            }
            if (art.scale > 1)
                keepWorstFrame(result.cursorFrame, art, theme, background, x, y, first);
            Sample pair;
            pair.core = ratio(markLight, highlightLight);
            pair.edge = highlightEdge;
            pair.cellX = x;
            pair.cellY = y;
            keepWorst(result.highlightAgainstMark, pair, first);
            restoreCell(cursor, background, x, y, art.scale);
        }
    }
    return result;
}

void appendSample(std::string& out, const Sample& s, double measure, double goal) {
    char line[80];
    std::snprintf(line, sizeof line, "  %5.2f %5.2f %5.2f (%d,%d) %s", s.core, s.edge, s.ground,
                  s.cellX, s.cellY, measure >= goal ? "ok  " : "LOW ");
    out += line;
}

// Above scale 1 a highlighted mark stands on its chip: the figure against the chip, the chip
// against the cell, on cells and on the cursor alike.
bool highlightStandsOut(const Sample& s) { return s.ground >= kFigureGoal && s.edge >= kChipGoal; }

}  // namespace

double contrastRatio(Color a, Color b) { return ratio(luminance(a), luminance(b)); }

const char* glyphName(int glyph) {
    static const char* const names[kGlyphKinds] = {"given", "player", "mark", "highlighted"};
    return names[glyph];
}

// `themes` is cleared only after the art has loaded, so a failure leaves the caller's list as it
// was.
bool measureThemes(const std::string& gameFolder, int scale, std::vector<ThemeContrast>& themes) {
    preview::Art art;
    if (!preview::loadArt(gameFolder, art, scale)) return false;
    themes.clear();
    for (int index = 0; index < ui::kThemeCount; ++index)
        themes.push_back(measureTheme(art, index));
    return true;
}

double Sample::measure(int scale) const {
    if (scale == 1) return best();
    return ground > 0 ? std::max(core, ground) : edge;
}

bool meetsGoals(const ThemeContrast& theme) {
    for (int glyph = 0; glyph < kGlyphKinds; ++glyph)
        if (theme.onCells[glyph].measure(theme.scale) < kCellGoal ||
            theme.onCursor[glyph].measure(theme.scale) < kCursorGoal)
            return false;
    if (theme.scale > 1 && (!highlightStandsOut(theme.onCells[kHighlightedMark]) ||
                            !highlightStandsOut(theme.onCursor[kHighlightedMark]) ||
                            theme.cursorFrame.edge < kFrameGoal))
        return false;
    return theme.highlightAgainstMark.best() >= kHighlightGoal && meetsAssistGoals(theme);
}

bool meetsAssistGoals(const ThemeContrast& theme) {
    for (int glyph = 0; glyph < kGlyphKinds; ++glyph)
        if (theme.onSameDigit[glyph].measure(theme.scale) < kSameDigitGoal) return false;
    for (int glyph : {kGiven, kPlayer})
        if (theme.conflictOnCells[glyph].measure(theme.scale) < kConflictGoal) return false;
    return true;
}

bool highlightMeetsGoals(const Sample& sample) { return highlightStandsOut(sample); }

std::string formatTable(const std::vector<ThemeContrast>& themes) {
    const int scale = themes.empty() ? 1 : themes.front().scale;
    char title[128];
    std::snprintf(title, sizeof title,
                  "Scale %d: contrast ratios, the worst cell of 81 (medians over the digits 1 to "
                  "9).\n",
                  scale);
    std::string out = title;
    out += scale > 1 ? "Goal: digits by their outline (edge), marks by core or ground (against\n"
                       "their halo or chip) >= 4.5 on cells, >= 3 on the cursor; a highlighted "
                       "mark's ground\n>= 4.5 and its chip (edge) >= 3; the cursor frame "
                       "(edge: the cell, core: the fill) >= 3; "
                     : "Goal: core or edge >= 4.5 on cells, >= 3 on the cursor; ";
    out +=
        "highlighted against\nplain mark (core: the two cores, edge: the highlighted edge on the "
        "cell) >= 3.\n\n"
        "theme      glyph     on cells: core  edge ground (cell)     on cursor: core  edge ground "
        "(cell)\n";
    for (const ThemeContrast& t : themes) {
        for (int glyph = 0; glyph < kGlyphKinds; ++glyph) {
            char head[40];
            std::snprintf(head, sizeof head, "%-10s %-12s      ",
                          glyph == 0 ? ui::themeTable[t.theme].name : "", glyphName(glyph));
            out += head;
            appendSample(out, t.onCells[glyph], t.onCells[glyph].measure(t.scale), kCellGoal);
            out += "      ";
            appendSample(out, t.onCursor[glyph], t.onCursor[glyph].measure(t.scale), kCursorGoal);
            out += "\n";
        }
        out += "           hl vs mark        ";
        appendSample(out, t.highlightAgainstMark, t.highlightAgainstMark.best(), kHighlightGoal);
        out += "\n";
        for (int glyph = 0; glyph < kGlyphKinds; ++glyph) {
            char head[40];
            std::snprintf(head, sizeof head, "           %-12s tint ", glyphName(glyph));
            out += head;
            appendSample(out, t.onSameDigit[glyph], t.onSameDigit[glyph].measure(t.scale),
                         kSameDigitGoal);
            if (glyph == kGiven || glyph == kPlayer) {
                out += "  conflict";
                appendSample(out, t.conflictOnCells[glyph],
                             t.conflictOnCells[glyph].measure(t.scale), kConflictGoal);
            }
            out += "\n";
        }
        if (t.scale > 1) {
            out += "           cursor frame      ";
            appendSample(out, t.cursorFrame, t.cursorFrame.edge, kFrameGoal);
            out += "\n";
        }
    }
    return out;
}

}  // namespace contrast
