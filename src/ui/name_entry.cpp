// SPDX-License-Identifier: MIT
// The best-time dialog: the name field and the on-screen keyboard, worked by keys or stylus.
#include "ui/name_entry.h"

#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "play/statistics.h"
#include "ui/panel.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

// Draws the best-time dialog and edits the name in the shared state. Arrow keys move the marked
// key, keyboardKey; the select key, a tap on a key's square and a typed character all end in
// typeNameKey, which alone adds characters. Accepting hands over to play::acceptName.
constexpr platform::Color kSelectedKeyColor = 0x00FF00;
constexpr int kMaxNameLength = 13;

void deleteLastCharacter(play::SharedState& shared) {
    // A length beyond the limit would write past the name; it is taken as the limit.
    if (shared.nameLength > kMaxNameLength) shared.nameLength = kMaxNameLength;
    // An empty name stays as it is. Otherwise the last character is overwritten with the ending
    // zero: "ANN" of length 3 becomes "AN" with index 2 cleared.
    if (shared.nameLength <= 0) return;
    --shared.nameLength;
    shared.nameText[shared.nameLength] = '\0';
}

}  // namespace

void drawBestTimeDialog(const DrawContext& context) {
    using namespace layout;
    platform::BackBuffer& screen = context.screen();
    const GameImages& images = context.images;
    const play::SharedState& shared = context.game.shared;

    drawPanel(context, kBestTimeOutline, kBestTimeBackWidth, kBestTimeBackHeight);
    drawTitle(context, "New!BestTime");
    platform::drawTextAlpha(screen, kBoxTextLeft, kBestTimeLineTop, images.dialogFont,
                            "Congratulation! A new BestTime created!", platform::kDrawOpaque);
    platform::drawTextAlpha(screen, kBoxTextLeft, kBestTimeSecondLineTop, images.dialogFont,
                            "Please enter your name.", platform::kDrawOpaque);
    platform::drawTextAlpha(screen, kNameLabelLeft, kNameLabelTop, images.captionFont,
                            "Name:", platform::kDrawOpaque);

    const Rect& field = kNameFieldOutline;
    platform::drawRect(screen, field, 0x000000);
    platform::fillRect(screen, {field.left + 1, field.top + 1, field.right - 1, field.bottom - 1},
                       0xFFFFFF);
    platform::drawTextAlpha(screen, kNameTextLeft, kNameTextTop, images.dialogFont, shared.nameText,
                            platform::kDrawOpaque);

    platform::blit(screen, kKeyboardLeft, kKeyboardTop, images.keyboardImage,
                   {0, 0, kKeyboardWidth, kKeyboardHeight}, platform::kDrawColorKey);
    // Drawn after the keyboard picture, which would cover it; a keyboardKey outside the table
    // marks no key.
    if (shared.keyboardKey >= 0 && shared.keyboardKey < kKeyCount)
        platform::drawRect(screen, keyOutline(shared.keyboardKey), kSelectedKeyColor);

    drawButton(context, kBestTimeOkLeft, kBestTimeButtonTop, "!OK");
    drawButton(context, kBestTimeCloseLeft, kBestTimeButtonTop, "Close");
}

// Numbers outside the keyboard are ignored, so callers may pass keyboardKey unchecked. A full name
// of 13 characters takes no more, but the delete key still works.
void typeNameKey(play::GameState& game, int key) {
    play::SharedState& shared = game.shared;
    if (key < 0 || key >= layout::kKeyCount) return;
    if (key == layout::kDeleteKey) {
        deleteLastCharacter(shared);
    } else if (shared.nameLength >= 0 && shared.nameLength < kMaxNameLength) {
        // Only the character is written, no ending zero: the text behind the name must already be
        // zero, which deleteLastCharacter keeps up by clearing each place it frees.
        shared.nameText[shared.nameLength] = layout::keyboardLayout[key];
        ++shared.nameLength;
    }
}

// Looks the character up in the keyboard's table and types the key found. True means that the
// keyboard has the character, even if the name was full and did not change.
bool typeNameCharacter(play::GameState& game, int character) {
    // The keyboard shows capitals; a letter typed without Shift means the same key.
    if (character >= 'a' && character <= 'z') character += 'A' - 'a';
    for (int key = 0; key < layout::kKeyCount; ++key) {
        // The delete key's place in the table is passed over, so no typed character can delete.
        if (key != layout::kDeleteKey && layout::keyboardLayout[key] == character) {
            typeNameKey(game, key);
            return true;
        }
    }
    return false;
}

void handleNameEntryKey(ScreenContext& context, int code) {
    play::SharedState& shared = context.game.shared;
    const int count = layout::kKeyCount;
    // Up and Down step seven keys through the key order, not along the picture's rows.
    int step = 0;
    switch (code) {
    case platform::kKeyLeft: step = -1; break;
    case platform::kKeyRight: step = +1; break;
    case platform::kKeyUp: step = -7; break;
    case platform::kKeyDown: step = +7; break;
    case platform::kKeySelect: typeNameKey(context.game, shared.keyboardKey); return;
    case platform::kKeyBack: deleteLastCharacter(shared); return;
    case platform::kKeyApp1:
    case platform::kKeyApp2: play::acceptName(context.game); return;
    default: return;
    }
    // A marked key outside the table counts as key 0, so Right then goes to key 1.
    const int key = shared.keyboardKey >= 0 && shared.keyboardKey < count ? shared.keyboardKey : 0;
    // Adding count before the remainder keeps the sum from going negative, so the steps wrap
    // round: Left from key 0 gives count - 1, and Up from key 2 gives count - 5.
    shared.keyboardKey = static_cast<int16_t>((key + step + count) % count);
}

void handleNameEntryTap(ScreenContext& context, int x, int y) {
    using namespace layout;
    const int top = kBestTimeButtonTapTop, bottom = kBestTimeButtonTapBottom;
    // Close accepts the name just as OK does.
    if (isInside(x, y, kBestTimeCloseTapLeft, top, kBestTimeCloseTapRight, bottom) ||
        isInside(x, y, kBestTimeOkTapLeft, top, kBestTimeOkTapRight, bottom)) {
        play::acceptName(context.game);
        return;
    }
    for (int key = 0; key < kKeyCount; ++key) {
        // The outline's far edges are exclusive; a tap takes them inclusive.
        const Rect square = keyOutline(key);
        // The first match ends the search, so where two squares take the same point the lower key
        // is typed. A tap leaves keyboardKey, and with it the marked key, where it was.
        if (isInside(x, y, square.left, square.top, square.right, square.bottom)) {
            typeNameKey(context.game, key);
            return;
        }
    }
}

}  // namespace ui
