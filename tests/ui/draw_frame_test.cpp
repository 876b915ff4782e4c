// SPDX-License-Identifier: MIT
// Drawing a frame changes nothing: the same frame drawn twice gives the same picture and leaves
// the game as it was, in every state whose animations step on their own.
#include <cstring>
#include <functional>
#include <vector>

#include "platform/input.h"
#include "play/dialog_list.h"
#include "screen_fixture.h"
#include "ui/game_screen.h"
#include "ui/view_step.h"

namespace {

struct DrawCase {
    const char* name;
    // Brings a fresh fixture to the state to be drawn. It takes the base type because
    // DrawFrameTest is declared further down, and the cases cast it back.
    std::function<void(ScreenTest&, play::GameState&)> reach;
};

// Makes these members public, so that the lambdas of the cases can call them through a reference
// to the fixture.
class DrawFrameTest : public ScreenTest {
public:
    using ScreenTest::frames;
    using ScreenTest::key;
    using ScreenTest::type;
    using ScreenTest::view;
};

// The game and the screen's view fields, byte for byte.
std::vector<uint8_t> bytesOf(const play::GameState& game, const ui::ViewState& view) {
    // Comparing raw bytes covers every field, including ones added later. Both snapshots come from
    // the same objects, so padding does not tell them apart.
    std::vector<uint8_t> bytes(sizeof game + sizeof view);
    std::memcpy(bytes.data(), &game, sizeof game);
    std::memcpy(bytes.data() + sizeof game, &view, sizeof view);
    return bytes;
}

TEST_F(DrawFrameTest, DrawingTheSameFrameTwiceGivesOnePictureAndChangesNothing) {
    const DrawCase cases[] = {
        {"the flicker intro half-way",
         [](ScreenTest& t, play::GameState& g) {
             static_cast<DrawFrameTest&>(t).frames(kStartFrames + 6);
             g.puzzleSeed = 2;  // the flicker, which draws greys from the game's generator
         }},
        {"an entry zoom, a button flash and the wrong-cell marker",
         [](ScreenTest& t, play::GameState&) {
             auto& test = static_cast<DrawFrameTest&>(t);
             test.frames(kStartFrames + kIntroFrames);
             test.type('1');
             test.view().undoFlash = 3;
             test.view().wrongX = 2, test.view().wrongY = 5, test.view().wrongFlash = 9;
         }},
        {"the digit bar's frame sliding in, its choice still to be made",
         [](ScreenTest& t, play::GameState&) {
             auto& test = static_cast<DrawFrameTest&>(t);
             test.frames(kStartFrames + kIntroFrames);
             test.key(platform::kKeySelect);
             test.view().digitChoice = -1;
         }},
        {"the statistics dialog on the current game's level",
         [](ScreenTest& t, play::GameState& g) {
             static_cast<DrawFrameTest&>(t).frames(kStartFrames + kIntroFrames);
             g.shared.statsLevel = -1;
             g.shared.DialogId = play::kStatisticsDialog;
         }},
        {"the menu with a submenu open",
         [](ScreenTest& t, play::GameState&) {
             auto& test = static_cast<DrawFrameTest&>(t);
             test.frames(kStartFrames + kIntroFrames);
             test.key(platform::kKeyApp1);
             test.view().openSubmenu = 4, test.view().submenuItem = 2;
         }},
    };
    for (const DrawCase& drawCase : cases) {
        SCOPED_TRACE(drawCase.name);
        // The framework sets the fixture up once per test, but each case needs an untouched one.
        // Tearing down first keeps the calls paired with the framework's own.
        TearDown();
        SetUp();
        drawCase.reach(*this, game());
        const ui::ShownFrame shown = ui::stepView(game(), view());
        // Taken after the step, which may change the state, and before any drawing, which may not.
        // A drawing that settled a digitChoice or statsLevel of -1, or drew from the game's
        // generator, would differ from this snapshot.
        const std::vector<uint8_t> stepped = bytesOf(game(), view());
        ui::drawFrame(gameApp().screen.drawing(shown));
        // A copy, because the second drawing goes over the same screen.
        const platform::BackBuffer first = screen();
        EXPECT_TRUE(bytesOf(game(), view()) == stepped) << "the first drawing changed the game";
        // The same shown frame again with no step between, so any difference comes from the
        // drawing itself.
        ui::drawFrame(gameApp().screen.drawing(shown));
        EXPECT_TRUE(first.pixels == screen().pixels) << "the second drawing gave another picture";
        EXPECT_TRUE(bytesOf(game(), view()) == stepped) << "the second drawing changed the game";
    }
}

}  // namespace
