// SPDX-License-Identifier: MIT
// The chip under a highlighted mark and the frame round the cursor cell.
#include "board_marks.h"

#include <algorithm>

#include "ui/screen_layout.h"

namespace artgen {

namespace {

namespace layout = ui::layout;

// Grey of the chip's fill under its full-strength rim: tinted white, a near-black that every
// theme's highlight colour stands 4.5 : 1 on; tinted black, black like its rim.
constexpr double kChipFill = 16 / 255.0;

// Round the mark's own step of the grid of marks, half a unit inside it so two chips side by side
// keep a gap; the mark stands a unit in from the step's corner, so the chip reaches past it by
// half a unit at the top and left and ends with the step at the bottom.
bool writeMarkChip(const Output& out) {
    Canvas canvas(layout::kMarkChipSize, layout::kMarkChipSize, out.scale);
    if (out.scale > 1) {
        cairo_t* cr = canvas.cr();
        const double pixel = 1.0 / out.scale;
        const double rim = std::max(1, out.scale / 2) * pixel;
        const double size = layout::kMarkChipSize;
        roundedRect(cr, 0.5, 0.5, size - 1, size - 0.5, 1.75);
        setColor(cr, {kChipFill, kChipFill, kChipFill});
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        roundedRect(cr, 0.5, 0.5, size - 1, size - 0.5, 1.75);
        setColor(cr, {1, 1, 1});
        cairo_set_line_width(cr, 2 * rim);  // half of it lies outside and is clipped
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    return writeKeyedPng(canvas, out.path("mark_chip.png"), {0, 0, 0});
}

// One unit wide along the cell's edge, inside the cell.
bool writeCursorFrame(const Output& out) {
    Canvas canvas(layout::kCursorFrameSize, layout::kCursorFrameSize, out.scale);
    if (out.scale > 1) {
        cairo_t* cr = canvas.cr();
        const double size = layout::kCursorFrameSize;
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, 0, 0, size, size);
        cairo_rectangle(cr, 1, 1, size - 2, size - 2);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
    }
    return writeKeyedPng(canvas, out.path("cursor_frame.png"), {0, 0, 0});
}

}  // namespace

bool writeBoardMarks(const Output& out) { return writeMarkChip(out) && writeCursorFrame(out); }

}  // namespace artgen
