// SPDX-License-Identifier: MIT
// Bitmap fonts: both glyph layouts cut from tiny pictures, and text drawn with them: skipped
// codes, centring, line breaks, tint and opacity.
#include <gtest/gtest.h>

#include "platform/font.h"
#include "raster_fixtures.h"

using namespace platform;
using namespace raster_fixtures;

namespace {

// Ten 3 x 2 cells for '0' to '9' on magenta, white and grey glyph pixels.
Surface gridFontPicture() {
    const Palette palette = {{'K', 0xFF00FF}, {'W', 0xFFFFFF}, {'g', 0x808080}};
    return fromArt<Surface>({"WKKKWKKKWWWKKWWWKWWWWgKKKgKKKg", "gKKKgKKKgKKKKKKKKKKKKKKKKKKKKK"},
                            palette);
}

// Builds the ten-glyph font in the order the builder needs: setFontRange first, because
// buildGridFont refuses a surface without a range. Cell 0 has its lit pixel in column 0, cell 1 in
// column 1 and cell 2 in column 2, so the column of a drawn pixel tells both which digit was drawn
// and where the pen stood.
Surface gridFont() {
    Surface font = gridFontPicture();
    setFontRange(font, '0', '9');
    buildGridFont(font, 0xFF00FF);
    return font;
}

// Marker row: runs at columns 0-1, 3-5 and 8; column 2 has alpha 127 (not a marker) and
// column 8 alpha 128 (a marker). Row 1 is blank; rows 2-4 are the glyph pictures. Column 2 and
// column 9 hold pixels that belong to no glyph.
const Palette kAlphaPalette = {
    {'#', 0xFFFFFFFF}, {'.', 0x00000000}, {'h', 0x7FFFFFFF}, {'m', 0x80FFFFFF}};
// The range is a parameter because the same three runs must serve ranges that are longer and
// shorter than the picture. 'A' to 'D' leaves one code without a run, while 'A' to 'A' leaves two
// runs without a code. The glyphs are 2, 3 and 1 pixels wide, so a wrong advance shows up in the
// drawn text.
AlphaSurface proportionalFont(int32_t first, int32_t last) {
    AlphaSurface font = fromArt<AlphaSurface>(
        {"##h###..m.", "..........", "#.#.#...#.", ".#.#.#..#.", "##.###..##"}, kAlphaPalette);
    setFontRange(font, first, last);
    buildProportionalFont(font);
    return font;
}

const Palette kScreen = {
    {'.', 0x000000}, {'R', 0x0000FF}, {'r', 0x000080}, {'#', 0xFFFFFF}, {'g', 0x808080}};

// The expected pictures count on a new surface being all zero: '.' stands for 0x000000 wherever no
// glyph pixel was drawn.
Surface blankTarget(int32_t width, int32_t height) {
    Surface dst;
    createSurface(dst, width, height);
    return dst;
}

bool sameRect(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

TEST(FontRange, AcceptsCodesZeroTo255InOrderOnly) {
    Surface font = gridFontPicture();
    EXPECT_TRUE(setFontRange(font, 48, 57));
    EXPECT_EQ(font.font.glyphs.size(), 10u);
    struct Case {
        int32_t first, last;
    };
    // One case for each way to be refused: reversed order, first below 0, last above 255, and both
    // above 255. The range set before must survive each refusal, which is why 48 and 57 are
    // checked again every time round.
    for (const Case& bad : {Case{57, 48}, Case{-1, 10}, Case{0, 256}, Case{300, 400}}) {
        EXPECT_FALSE(setFontRange(font, bad.first, bad.last));
        EXPECT_EQ(font.font.first, 48);
        EXPECT_EQ(font.font.last, 57);
    }
    AlphaSurface alpha;
    EXPECT_TRUE(setFontRange(alpha, 0, 255));
    EXPECT_EQ(alpha.font.glyphs.size(), 256u);
}

TEST(GridFont, TenEqualCellsTheFullHeightAndTheKey) {
    const Surface font = gridFont();
    ASSERT_EQ(font.font.glyphs.size(), 10u);
    // The picture is 30 pixels wide, so a cell is 30 / 10 = 3 wide. Glyph 4, for example, covers
    // columns 12 to 14, with right = 15 exclusive. The bottom is 2, the full height, as this
    // layout has no marker row.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(sameRect(font.font.glyphs[i], Rect{3 * i, 0, 3 * i + 3, 2})) << i;
    EXPECT_TRUE(font.hasColorKey);
    EXPECT_EQ(font.colorKey, 0xFF00FFu);
    EXPECT_EQ(font.font.lineHeight, 2);

    // Codes of the range beyond the tenth cell have no glyph; a remainder column is unused.
    Surface wide = fromArt<Surface>({std::string(35, 'K')}, {{'K', 0xFF00FF}});
    // '0' to ':' is eleven codes, but the picture is still divided by ten: 35 / 10 = 3, so the
    // tenth cell ends at column 30 and columns 30 to 34 belong to nothing. The eleventh code keeps
    // an empty rectangle.
    setFontRange(wide, '0', ':');
    ASSERT_TRUE(buildGridFont(wide, 0xFF00FF));
    EXPECT_TRUE(sameRect(wide.font.glyphs[9], Rect{27, 0, 30, 1}));
    EXPECT_TRUE(sameRect(wide.font.glyphs[10], Rect{}));
}

TEST(GridFont, RefusedWithoutRangeOrWhenNarrowerThanTenPixels) {
    Surface noRange = gridFontPicture();
    EXPECT_FALSE(buildGridFont(noRange, 0xFF00FF));
    EXPECT_TRUE(noRange.font.glyphs.empty());

    // Nine pixels divided among ten cells would give a width of 0. The refusal also clears the ten
    // entries that setFontRange had made, leaving the font without glyphs.
    Surface narrow = fromArt<Surface>({"WWWWWWWWW"}, {{'W', 0xFFFFFF}});
    setFontRange(narrow, '0', '9');
    EXPECT_FALSE(buildGridFont(narrow, 0xFF00FF));
    EXPECT_TRUE(narrow.font.glyphs.empty());

    Surface empty;  // a font whose picture failed to load
    setFontRange(empty, '0', '9');
    EXPECT_FALSE(buildGridFont(empty, 0xFF00FF));
    Surface dst = blankTarget(4, 4);
    // Drawing with a refused font must be harmless: its glyph list is empty, so no code may index
    // into it and the target stays black.
    drawText(dst, 0, 0, empty, "0123", kDrawTint, 0x0000FF);
    EXPECT_EQ(toArt(dst, kScreen), (Art{"....", "....", "....", "...."}));
}

TEST(GridFont, TintedTextSkipsCodesOutsideTheRangeWithoutMovingThePen) {
    struct Case {
        const char* text;
        int32_t x, y;
        uint32_t flags;
        Art expected;
    };
    // The tint scales the glyph's own brightness: white becomes 0x0000FF ('R') and grey 0x80
    // becomes 0x000080 ('r'). In "0x1" the 'x' takes no room, so '1' starts at 3 and its pixel
    // lands at 3 + 1 = 4. At x = -2 the '0' is cut off by the left edge but still moves the pen to
    // 1, which puts the pixel of '1' at 2. Centred at 6, "01" is 6 wide and starts at 6 - 3 = 3.
    const Case cases[] = {
        {"0x1", 0, 0, kDrawTint, {"R...R.......", "r...r......."}},
        {"  0", 0, 0, kDrawTint, {"R...........", "r..........."}},
        {"A:9", 0, 0, kDrawTint, {"..r.........", "............"}},
        {"01", -2, 0, kDrawTint, {"..R.........", "..r........."}},
        {"9", 9, 0, kDrawTint, {"...........r", "............"}},
        {"0", 0, 1, kDrawTint, {"............", "R..........."}},
        {"012", 11, 0, kDrawTint, {"...........R", "...........r"}},
        {"01", 6, 0, kDrawTint | kDrawCenterX, {"...R...R....", "...r...r...."}},
        {"3", 0, 0, kDrawOpaque, {"##..........", "............"}},  // the glyph's own colours
        {"", 0, 0, kDrawTint, {"............", "............"}},
        {nullptr, 0, 0, kDrawTint, {"............", "............"}},
    };
    const Surface font = gridFont();
    for (const Case& c : cases) {
        // A new target for each case, so that pixels of an earlier text can't hide a missing one.
        // The tint is passed in every case, and the opaque case shows that it has no effect there.
        Surface dst = blankTarget(12, 2);
        drawText(dst, c.x, c.y, font, c.text, c.flags, 0x0000FF);
        EXPECT_EQ(toArt(dst, kScreen), c.expected) << (c.text ? c.text : "null");
    }
}

TEST(ProportionalFont, GlyphsFollowTheMarkerRuns) {
    // Glyphs start at row 2, below the marker row and the blank row, and reach the bottom of the
    // picture, so the line height is 5 - 2 = 3. The left and right edges come from the marker run
    // alone: the lit pixel in column 2 of the first glyph row is not taken into 'A'.
    const AlphaSurface font = proportionalFont('A', 'D');
    ASSERT_EQ(font.font.glyphs.size(), 4u);
    EXPECT_TRUE(sameRect(font.font.glyphs[0], Rect{0, 2, 2, 5}));
    EXPECT_TRUE(sameRect(font.font.glyphs[1], Rect{3, 2, 6, 5}));
    EXPECT_TRUE(sameRect(font.font.glyphs[2], Rect{8, 2, 9, 5}));
    EXPECT_TRUE(sameRect(font.font.glyphs[3], Rect{}));  // fewer runs than codes
    EXPECT_EQ(font.font.lineHeight, 3);

    // More runs than codes: the extra runs are unused.
    const AlphaSurface one = proportionalFont('A', 'A');
    ASSERT_EQ(one.font.glyphs.size(), 1u);
    EXPECT_TRUE(sameRect(one.font.glyphs[0], Rect{0, 2, 2, 5}));

    // A run may end at the right edge, and adjacent runs need only one gap pixel.
    AlphaSurface edges = fromArt<AlphaSurface>({"#.##", "....", "#.##"}, kAlphaPalette);
    setFontRange(edges, 'a', 'c');
    ASSERT_TRUE(buildProportionalFont(edges));
    EXPECT_TRUE(sameRect(edges.font.glyphs[0], Rect{0, 2, 1, 3}));
    EXPECT_TRUE(sameRect(edges.font.glyphs[1], Rect{2, 2, 4, 3}));
    EXPECT_TRUE(sameRect(edges.font.glyphs[2], Rect{}));
}

TEST(ProportionalFont, RefusedWithoutRangeOrBelowThreeRows) {
    AlphaSurface noRange = fromArt<AlphaSurface>({"##", "..", "##"}, kAlphaPalette);
    EXPECT_FALSE(buildProportionalFont(noRange));
    // Two rows are only the marker row and the blank row, with nothing left for a glyph. As with
    // the grid layout, the refusal empties the glyph list that the range had set up.
    AlphaSurface flat = fromArt<AlphaSurface>({"##", ".."}, kAlphaPalette);
    setFontRange(flat, 'a', 'a');
    EXPECT_FALSE(buildProportionalFont(flat));
    EXPECT_TRUE(flat.font.glyphs.empty());
}

TEST(ProportionalFont, TextLaysOutLinesCentresAndSkipsMissingGlyphs) {
    struct Case {
        const char* text;
        int32_t x;
        uint32_t flags;
        Art expected;
    };
    // In "ABDA" the pen goes 0, 2, 5: 'D' is in the range but has no run, so it adds no width and
    // the second 'A' follows 'B' directly. A line feed goes back to the starting x and down by the
    // line height of 3, while '\r' and '\t' are skipped like other codes without a glyph. "AB" is
    // 5 wide, and centred at 6 it starts at 6 - 5 / 2 = 4.
    const Case cases[] = {
        {"ABDA", 0, 0, {"#..#.#..", ".##.#.#.", "#######.", "........", "........", "........"}},
        {"A\nC", 0, 0, {"#.......", ".#......", "##......", "#.......", "#.......", "#......."}},
        {"\r\tA\r\n",
         1,
         0,
         {".#......", "..#.....", ".##.....", "........", "........", "........"}},
        {"AB",
         6,
         kDrawCenterX,
         {"....#..#", ".....##.", "....####", "........", "........", "........"}},
        // Each line is centred by itself: "C" is 1 wide, so it starts at 6.
        {"AB\nC",
         6,
         kDrawCenterX,
         {"....#..#", ".....##.", "....####", "......#.", "......#.", "......#."}},
        {"E~ ", 0, 0, {"........", "........", "........", "........", "........", "........"}},
    };
    const AlphaSurface font = proportionalFont('A', 'D');
    for (const Case& c : cases) {
        Surface dst = blankTarget(8, 6);
        drawTextAlpha(dst, c.x, 0, font, c.text, c.flags);
        EXPECT_EQ(toArt(dst, kScreen), c.expected) << c.text;
    }
    // The width counts only codes with a glyph, 2 + 3 + 0 + 2 = 7, and stops at the first line
    // feed, so the longer second line of "A\nBBB" doesn't count. That is what lets each line be
    // centred by itself.
    EXPECT_EQ(lineWidth(font.font, "ABDA"), 7);
    EXPECT_EQ(lineWidth(font.font, "A\nBBB"), 2);
    EXPECT_EQ(lineWidth(font.font, nullptr), 0);
}

TEST(ProportionalFont, DrawnWithOpacityAndTheGlyphsOwnAlpha) {
    AlphaSurface font = fromArt<AlphaSurface>({"##", "..", "#m"}, kAlphaPalette);
    setFontRange(font, 'a', 'a');
    ASSERT_TRUE(buildProportionalFont(font));
    Surface dst = blankTarget(2, 1);
    // Without an opacity argument only the glyph's own alpha counts: white with alpha 128 over
    // black gives 0x80 in each channel.
    drawTextAlpha(dst, 0, 0, font, "a", 0);
    EXPECT_EQ(pixelAt(dst, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(dst, 1, 0), 0x808080u);

    // The target is made anew because alpha text blends with what is already there; over the first
    // drawing the results would come out brighter. The opaque pixel gives 255 * 60 / 255 = 60,
    // which is 0x3C.
    dst = blankTarget(2, 1);
    drawTextAlpha(dst, 0, 0, font, "a", 0, 60);  // a faded menu entry
    EXPECT_EQ(pixelAt(dst, 0, 0), 0x3C3C3Cu);
    EXPECT_EQ(pixelAt(dst, 1, 0), 0x1E1E1Eu);  // 128 * 60 / 255 = 30.1
}
