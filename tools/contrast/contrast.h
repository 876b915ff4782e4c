// SPDX-License-Identifier: MIT
// Contrast of the board's glyphs in every theme: each kind of digit and mark drawn on every
// cell of the theme's background and on the cursor, measured by the WCAG 2 contrast ratio.
#pragma once

#include <string>
#include <vector>

#include "platform/surface.h"

namespace contrast {

// The WCAG 2 contrast ratio of two colours (0x00BBGGRR), 1 to 21.
double contrastRatio(platform::Color a, platform::Color b);

enum Glyph { kGiven, kPlayer, kMark, kHighlightedMark, kGlyphKinds };
const char* glyphName(int glyph);

// One glyph kind at one cell: the medians, over the drawn pixels of the digits 1 to 9, of the
// contrast ratio between each pixel and what lay under it. Core pixels are the glyph's bright
// ones (half its brightest or more); edge pixels are its outermost ring (beside a transparent
// pixel), the dark ones of that ring where the glyph has a dark rim. Above scale 1 a mark's edge
// is its halo, or a highlighted mark's chip, and `ground` its core against its own ground: the
// halo's colour, or the chip under it.
struct Sample {
    double core = 0;
    double edge = 0;
    double ground = 0;  // 0 where the glyph has no ground of its own
    int cellX = 0, cellY = 0;
    double best() const { return core > edge ? core : edge; }
    // What the goals hold: at scale 1 the better of core and edge; at finer scales a digit's
    // outline alone, and a mark's core against the cell or against its own ground, the better.
    double measure(int scale) const;
};

// The worst of every cell for one theme.
struct ThemeContrast {
    int theme = 0;
    int scale = 1;
    Sample onCells[kGlyphKinds];
    Sample onCursor[kGlyphKinds];
    // A highlighted mark against a plain one in the same cell (core against core, in `core`),
    // and the highlighted mark's edge against the cell (in `edge`).
    Sample highlightAgainstMark;
    // The assists: each kind on a cell under the same-digit tint, and the digits drawn in the
    // conflict colour on the cells (given and player only).
    Sample onSameDigit[kGlyphKinds];
    Sample conflictOnCells[kGlyphKinds];
    // The cursor frame against the bare cell inside it (in `edge`) and against the cursor's full
    // fill (in `core`); above scale 1 only, 0 at scale 1.
    Sample cursorFrame;
};

// The goals: a pair reads when its core or its edge reaches these.
constexpr double kCellGoal = 4.5;
constexpr double kCursorGoal = 3.0;
constexpr double kHighlightGoal = 3.0;
// The same-digit tint keeps every glyph as readable as the cursor does; a conflicting digit
// reads on its cell as well as the cursor's glyphs do, its underline saying the rest.
constexpr double kSameDigitGoal = 3.0;
constexpr double kConflictGoal = 3.0;
// Above scale 1: a highlighted mark against its chip, the chip against the cell, the cursor
// frame against the cell.
constexpr double kFigureGoal = 4.5;
constexpr double kChipGoal = 3.0;
constexpr double kFrameGoal = 3.0;

// The scales the game folder holds art for.
constexpr int kScales = 6;

// Measures every theme from the archives of `scale` (1 to kScales) of gameFolder, drawn at
// that scale; false (with the entry named on stderr) when the art does not load.
bool measureThemes(const std::string& gameFolder, int scale, std::vector<ThemeContrast>& themes);

// The table of every pair of one scale, a mark after each one below its goal.
std::string formatTable(const std::vector<ThemeContrast>& themes);
// Whether every pair meets its goal, the assists' included.
bool meetsGoals(const ThemeContrast& theme);
// Whether the pairs of the assists meet theirs.
bool meetsAssistGoals(const ThemeContrast& theme);
// Above scale 1: whether a highlighted mark's sample has its figure and its chip at their goals.
bool highlightMeetsGoals(const Sample& sample);

}  // namespace contrast
