// SPDX-License-Identifier: MIT
// The one palette of the game's panels, menus and buttons, so every picture shares a look:
// light panels with dark ink (the text fonts carry that ink), steel-blue accents that match the
// outlines the game draws in 0x996633, and light-on-dark controls for the bottom tray.
#pragma once

#include "canvas.h"

namespace artgen::style {

constexpr Rgb kInk = rgb(24, 36, 58);           // text on light surfaces
constexpr Rgb kAccent = rgb(51, 102, 153);      // the game's own outline colour
constexpr Rgb kAccentFill = rgb(58, 118, 184);  // selected rows, pressed buttons
constexpr Rgb kPanelTop = rgb(250, 251, 253);
constexpr Rgb kPanelBottom = rgb(234, 239, 246);
constexpr Rgb kHighlight = rgb(202, 220, 242);  // highlight bar behind dark text
constexpr Rgb kSeparator = rgb(196, 206, 222);
constexpr Rgb kKeyTop = rgb(255, 255, 255);
constexpr Rgb kKeyBottom = rgb(218, 226, 237);
constexpr Rgb kKeyEdge = rgb(132, 150, 176);
constexpr Rgb kTrayMatte = rgb(34, 38, 46);  // what keyed controls' edges are laid on
constexpr Rgb kControlLight = rgb(236, 241, 248);
constexpr Rgb kControlDim = rgb(74, 80, 92);
constexpr Rgb kWrong = rgb(226, 38, 48);

// The label face of menus and buttons drawn into pictures; the caption font matches it.
inline constexpr TextStyle kLabel{Face::SansBold, 9.0, 0.9};

}  // namespace artgen::style
