// SPDX-License-Identifier: MIT
// Dialog panel, buttons, keyboard, arrows, wrong-cell marker and the bottom-bar controls.
#include "widgets.h"

#include <cmath>
#include <string>

#include "canvas.h"
#include "style.h"
#include "ui/screen_layout.h"

namespace artgen {

namespace {

using namespace style;
namespace layout = ui::layout;

// ---- message boxes and dialogs ----

// Message boxes crop their panel from the top left and the best-time dialog a larger one, so
// the panel has no edge of its own: the game draws the outline around whichever part it shows.
// The title sits at (3, 2) in the caption font, the body from y 22 on.
bool writeDialogBack(const Output& out) {
    constexpr int width = layout::kBestTimeBackWidth;
    constexpr int height = layout::kBestTimeBackHeight;
    static_assert(width >= layout::kBoxBackWidth && height >= layout::kBoxBackHeight);
    Canvas canvas(width, height, out.scale);
    cairo_t* cr = canvas.cr();
    verticalGradient(cr, 20, height, kPanelTop, kPanelBottom);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, width, 18);
    verticalGradient(cr, 0, 18, rgb(226, 236, 248), rgb(200, 218, 240));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 18, width, 1);
    setColor(cr, kAccent, 0.75);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 19, width, 1);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
    return writeKeyedPng(canvas, out.path("dialog_back.png"), kPanelTop);
}

void drawKeyCap(cairo_t* cr, double x, double y, double w, double h, double radius) {
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
    verticalGradient(cr, y, y + h, kKeyTop, kKeyBottom);
    cairo_fill_preserve(cr);
    setColor(cr, kKeyEdge);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The button of boxes and dialogs; its label ("!OK", "Yes", "!No", "Close") is drawn by the
// game at (3, 2) in the caption font.
bool writeButton(const Output& out) {
    Canvas canvas(layout::kButtonWidth, layout::kButtonHeight, out.scale);
    drawKeyCap(canvas.cr(), 0, 0, layout::kButtonWidth, layout::kButtonHeight, 4);
    return writeAlphaPng(canvas, out.path("button_up.png"));
}

// ---- the on-screen keyboard ----

void drawBackspace(cairo_t* cr, double cx, double cy) {
    cairo_move_to(cr, cx - 6, cy);
    cairo_line_to(cr, cx - 2.5, cy - 4);
    cairo_line_to(cr, cx + 6, cy - 4);
    cairo_line_to(cr, cx + 6, cy + 4);
    cairo_line_to(cr, cx - 2.5, cy + 4);
    cairo_close_path(cr);
    setColor(cr, kInk);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 0.5, cy - 2);
    cairo_line_to(cr, cx + 3.5, cy + 2);
    cairo_move_to(cr, cx + 3.5, cy - 2);
    cairo_line_to(cr, cx - 0.5, cy + 2);
    setColor(cr, {1, 1, 1});
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

bool writeKeyboard(const Output& out) {
    Canvas canvas(layout::kKeyboardWidth, layout::kKeyboardHeight, out.scale);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 0, 0, layout::kKeyboardWidth, 83, 4);
    setColor(cr, rgb(214, 223, 236));
    cairo_fill(cr);
    const TextStyle keyText{Face::SansBold, 10};
    constexpr int side = layout::kKeySize;  // key i covers (kx, ky) to (kx + 18, ky + 18)
    for (int i = 0; i < layout::kKeyCount; ++i) {
        const layout::KeyPosition k = layout::keyboardKeys[i];
        drawKeyCap(cr, k.kx, k.ky, side, side, 3);
        const double cx = k.kx + side / 2.0;
        const double cy = k.ky + side / 2.0;
        if (i == layout::kDeleteKey) {
            drawBackspace(cr, cx, cy);
        } else {
            setColor(cr, kInk);
            showTextCentered(cr, keyText, cx, cy, std::string(1, layout::keyboardLayout[i]));
        }
    }
    return writeKeyedPng(canvas, out.path("keyboard.png"), rgb(214, 223, 236));
}

// ---- arrows, marker ----

bool writeArrow(const Output& out, const char* name, bool pointsLeft) {
    Canvas canvas(layout::kArrowWidth, layout::kArrowHeight, out.scale);
    cairo_t* cr = canvas.cr();
    const double tip = pointsLeft ? 0.8 : 6.2;
    const double back = pointsLeft ? 6.2 : 0.8;
    cairo_move_to(cr, back, 2.2);
    cairo_line_to(cr, tip, 7);
    cairo_line_to(cr, back, 11.8);
    cairo_close_path(cr);
    setColor(cr, kAccentFill);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 1);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    return writeAlphaPng(canvas, out.path(name));
}

// Laid one pixel up and left of its cell: the ring is centred one pixel right of and below the
// picture's middle, on the cell's middle.
bool writeWrongMarker(const Output& out) {
    static_assert(layout::kWrongMarkerOffset == -1 &&
                  layout::kWrongMarkerSize == layout::kCellSize);
    Canvas canvas(layout::kWrongMarkerSize, layout::kWrongMarkerSize, out.scale);
    cairo_t* cr = canvas.cr();
    cairo_arc(cr, 13, 13, 10.2, 0, 2 * M_PI);
    setColor(cr, kWrong, 0.22);
    cairo_fill_preserve(cr);
    setColor(cr, kWrong, 0.95);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    return writeAlphaPng(canvas, out.path("wrong.png"));
}

// ---- the bottom bar ----

// A tile of the digit bar or the pencil button. available: raised light cap; otherwise a
// sunken dark one, so the digits that can go in stand out.
void drawTile(cairo_t* cr, double x, double w, bool available, bool active) {
    constexpr double h = layout::kDigitButtonSize;
    static_assert(layout::kPencilHeight == layout::kDigitButtonSize);
    roundedRect(cr, x + 0.5, 0.5, w - 1, h - 1, 4);
    if (active) setColor(cr, kAccentFill);
    else if (available) verticalGradient(cr, 0, h, kKeyTop, kKeyBottom);
    else setColor(cr, kControlDim);
    cairo_fill_preserve(cr);
    setColor(cr, active ? rgb(24, 54, 92) : rgb(16, 20, 28));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

bool writeDigitBar(const Output& out, const char* name, bool available) {
    constexpr int pitch = layout::kDigitButtonPitch;
    constexpr int size = layout::kDigitButtonSize;
    Canvas canvas(pitch * 8 + size, size, out.scale);
    cairo_t* cr = canvas.cr();
    const TextStyle digitText{Face::SansBold, 12.5};
    for (int i = 0; i < 9; ++i) {
        drawTile(cr, pitch * i, size, available, false);
        setColor(cr, available ? kInk : rgb(150, 156, 168));
        showTextCentered(cr, digitText, pitch * i + size / 2, size / 2, std::string(1, '1' + i));
    }
    return writeKeyedPng(canvas, out.path(name), kTrayMatte);
}

void drawPencil(cairo_t* cr, double cx, double cy, Rgb ink) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -M_PI / 4);
    cairo_rectangle(cr, -5, -2, 9, 4);  // the body
    setColor(cr, ink);
    cairo_fill(cr);
    cairo_move_to(cr, 5, -2);  // the point
    cairo_line_to(cr, 8.5, 0);
    cairo_line_to(cr, 5, 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, -7.5, -2, 1.6, 4);  // the eraser
    cairo_fill(cr);
    cairo_restore(cr);
}

bool writePencil(const Output& out, const char* name, bool on) {
    Canvas canvas(layout::kPencilWidth, layout::kPencilHeight, out.scale);
    cairo_t* cr = canvas.cr();
    drawTile(cr, 0, layout::kPencilWidth, true, on);
    drawPencil(cr, layout::kPencilWidth / 2, layout::kPencilHeight / 2, on ? Rgb{1, 1, 1} : kInk);
    return writeKeyedPng(canvas, out.path(name), kTrayMatte);
}

// Undo and Redo overlap by five columns, so Undo keeps to its left 17 columns and Redo to its
// right 17: each is a curved arrow in a light stroke with a dark edge, glowing in the accent
// colour while pressed.
constexpr int kArrowBox = layout::kRedoLeft - layout::kUndoLeft;

// The shaft ends under the head. At scale 1 it ends a little past the head's lower edge, where
// the rounding of the pixels hides it; finer pixels would show its dark end there as a nick.
double shaftEndAngle(int scale) { return scale == 1 ? M_PI * 1.72 : M_PI * 1.66; }

void drawCurvedArrow(cairo_t* cr, int scale, bool undo, bool pressed) {
    cairo_save(cr);
    if (undo) {
        cairo_translate(cr, kArrowBox, 0);
        cairo_scale(cr, -1, 1);
    } else {
        cairo_translate(cr, layout::kUndoRedoWidth - kArrowBox, 0);
    }
    // Drawn as a redo arrow in the 17 x 15 box: an arc rising to the right, head at the right.
    auto path = [cr, scale] {
        cairo_new_path(cr);
        cairo_arc(cr, 8, 13.5, 6.2, M_PI * 1.02, shaftEndAngle(scale));
    };
    const Rgb light = pressed ? rgb(255, 214, 90) : kControlLight;
    for (int pass = 0; pass < 2; ++pass) {
        path();
        setColor(cr, pass == 0 ? rgb(10, 12, 16) : light);
        cairo_set_line_width(cr, pass == 0 ? 4.4 : 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_move_to(cr, 16, 6.8);
        cairo_line_to(cr, 9.8, 2.0);
        cairo_line_to(cr, 10.2, 10.2);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        if (pass == 0) {
            cairo_set_line_width(cr, 2.2);
            cairo_stroke_preserve(cr);
        }
        setColor(cr, pass == 0 ? rgb(10, 12, 16) : light);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

bool writeUndoRedo(const Output& out) {
    const char* names[4] = {"undo_up.png", "undo_down.png", "redo_up.png", "redo_down.png"};
    for (int i = 0; i < 4; ++i) {
        Canvas canvas(layout::kUndoRedoWidth, layout::kUndoRedoHeight, out.scale);
        drawCurvedArrow(canvas.cr(), out.scale, i < 2, i % 2 == 1);
        if (!writeKeyedPng(canvas, out.path(names[i]), kTrayMatte)) return false;
    }
    return true;
}

}  // namespace

bool writeWidgets(const Output& out) {
    return writeDialogBack(out) && writeButton(out) && writeKeyboard(out) &&
           writeArrow(out, "left_arrow.png", true) && writeArrow(out, "right_arrow.png", false) &&
           writeWrongMarker(out) && writeDigitBar(out, "num_up.png", true) &&
           writeDigitBar(out, "num_none.png", false) && writePencil(out, "pencil_up.png", true) &&
           writePencil(out, "pencil_none.png", false) && writeUndoRedo(out) && writeLogo(out);
}

}  // namespace artgen
