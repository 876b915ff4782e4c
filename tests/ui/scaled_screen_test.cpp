// SPDX-License-Identifier: MIT
// The screens drawn at scale 3 beside the same game at scale 1: the board, a menu, a message
// box and the name keyboard, each reduced by 3 with a box filter, stand where and in the
// colours the picture at 1 has them; only the detail may differ. A change of scale between
// frames loads the pictures again, and the game goes on as if nothing happened.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "host/headless/host.h"
#include "play/dialog_list.h"
#include "support/temp_folders.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr int kStartFrames = 2 + 24;  // the logo, the loading frame and the intro's veil
// The most the board at 3, reduced by 3, may differ from the board at 1 (see the cases below).
constexpr double kMostBoardDifference = 14.0;
int channel(platform::Color color, int c) { return static_cast<int>((color >> (8 * c)) & 255); }

// Unit (x, y) of a picture at scale k, each channel the mean of its k x k pixels, rounded.
int reducedChannel(const platform::BackBuffer& screen, int x, int y, int c) {
    const int k = screen.scale;
    int sum = 0;
    for (int dy = 0; dy < k; ++dy)
        for (int dx = 0; dx < k; ++dx)
            sum +=
                channel(screen.pixels[size_t(y * k + dy) * screen.width + size_t(x * k + dx)], c);
    return (sum + k * k / 2) / (k * k);
}

// The mean difference of the channels (0..255) between `fine` reduced to units and `plain`.
double meanDifference(const platform::BackBuffer& fine, const platform::BackBuffer& plain) {
    double total = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                total += std::abs(reducedChannel(fine, x, y, c) -
                                  channel(plain.pixels[size_t(y) * kWidth + x], c));
    return total / (kWidth * kHeight * 3);
}

// One game at scale 1 and the same game at scale 3, stepped together.
class ScaledScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folders.ready);
        ASSERT_TRUE(platform::setFolders(MORVANE_GAME_DIR, folders.data.string()));
        plain = std::make_unique<headless::HeadlessHost>(platform::createGameApp(), 1000, 1);
        fine = std::make_unique<headless::HeadlessHost>(platform::createGameApp(), 1000, 3);
        std::string error;
        ASSERT_TRUE(plain->start({}, error)) << error;
        ASSERT_TRUE(fine->start({}, error)) << error;
        frames(kStartFrames);
        ASSERT_EQ(game(*plain).view.introFade, 256);
    }

    static app::GameApp& game(headless::HeadlessHost& host) {
        return *static_cast<app::GameApp*>(host.application());
    }
    void frames(int count) {
        plain->runFrames(count);
        fine->runFrames(count);
    }
    // The same change to both games, then a frame.
    void show(const std::function<void(app::GameApp&)>& change) {
        change(game(*plain));
        change(game(*fine));
        frames(1);
    }
    double difference() {
        const platform::BackBuffer& picture = game(*fine).modules.backBuffer;
        EXPECT_EQ(picture.width, 3 * kWidth);
        EXPECT_EQ(picture.height, 3 * kHeight);
        return meanDifference(picture, game(*plain).modules.backBuffer);
    }

    testing_support::TempFolders folders;
    std::unique_ptr<headless::HeadlessHost> plain;
    std::unique_ptr<headless::HeadlessHost> fine;
};

TEST_F(ScaledScreenTest, EveryKindOfScreenReducedByThreeIsThePictureAtOne) {
    // The art of scale 3 draws its glyphs from faces, finer than the art of 1 can: the screens
    // differ by means of 11, 8.9, 3.5 and 3.9. The same screens at 1, one unit out of place,
    // differ by 18.5, 18.7, 10.8 and 16; each limit lies between.
    struct Case {
        const char* screen;
        double mostDifference;
        std::function<void(app::GameApp&)> change;
    };
    const Case cases[] = {
        {"the board with its marks", kMostBoardDifference, [](app::GameApp&) {}},
        {"the themes submenu", 13.0,
         [](app::GameApp& g) {
             g.view.menuOpen = 1;
             g.view.menuItem = 6;
             g.view.openSubmenu = 6;
             g.view.submenuItem = 1;
         }},
        {"the quit question", 7.0,
         [](app::GameApp& g) {
             g.view.menuOpen = 1;
             g.game.shared.DialogId = play::kConfirmQuit;
         }},
        {"the name keyboard", 9.0,
         [](app::GameApp& g) {
             g.game.shared.newBestRank = 0;
             g.game.shared.keyboardKey = 5;
             g.game.shared.DialogId = play::kNewBestTimeDialog;
         }},
    };
    std::vector<platform::Color> previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        show(c.change);
        const std::vector<platform::Color>& shown = game(*plain).modules.backBuffer.pixels;
        EXPECT_NE(shown, previous) << "each case shows a screen of its own";
        previous = shown;
        const double mean = difference();
        EXPECT_LE(mean, c.mostDifference);
        std::printf("%s: mean difference %.2f\n", c.screen, mean);
    }
}

TEST_F(ScaledScreenTest, AChangeOfScaleBetweenFramesLoadsThePicturesAgain) {
    const platform::BackBuffer& plainPicture = game(*plain).modules.backBuffer;
    // The plain game goes to 3 and back to 1; the fine one stays at 3 throughout.
    ASSERT_TRUE(plain->changeScale(3));
    frames(1);
    EXPECT_EQ(plainPicture.scale, 3);
    EXPECT_EQ(plainPicture.pixels, game(*fine).modules.backBuffer.pixels)
        << "the same frame as a game that started at 3";
    EXPECT_EQ(game(*plain).images.backgroundImage.scale, 3);
    EXPECT_EQ(game(*plain).images.scratchSurface.scale, 3);

    ASSERT_TRUE(plain->changeScale(1));
    frames(1);
    EXPECT_EQ(plainPicture.scale, 1);
    EXPECT_EQ(game(*plain).images.markFont.scale, 1);
    EXPECT_LE(difference(), kMostBoardDifference);
    EXPECT_FALSE(plain->changeScale(platform::kMaxSurfaceScale + 1));
    EXPECT_EQ(plainPicture.scale, 1);

    // Full screen switched: the display changes, its scale does not, and nothing reloads.
    app::GameApp& kept = game(*fine);
    const uint32_t* background = kept.images.backgroundImage.pixels.data();
    kept.onDisplayChanged(kept.modules.backBuffer);
    EXPECT_EQ(kept.images.backgroundImage.pixels.data(), background);
}

// The first frame at a new scale loads only what the board draws; the menus' and dialogs'
// pictures follow before any frame draws them, so every frame is the one of a game that
// started at the scale.
TEST_F(ScaledScreenTest, AfterAChangeOfScaleEveryFrameIsTheOneOfAGameStartedThere) {
    struct Case {
        const char* screen;
        int boardFrames;  // frames of the board alone after the change, before `change`
        std::function<void(app::GameApp&)> change;
    };
    const auto themesSubmenu = [](app::GameApp& g) {
        g.view.menuOpen = 1;
        g.view.menuItem = 6;
        g.view.openSubmenu = 6;
        g.view.submenuItem = 1;
    };
    const auto nameKeyboard = [](app::GameApp& g) {
        g.game.shared.newBestRank = 0;
        g.game.shared.keyboardKey = 5;
        g.game.shared.DialogId = play::kNewBestTimeDialog;
    };
    const Case cases[] = {
        {"a menu already open at the change", 0, themesSubmenu},
        {"a dialog already open at the change", 0, nameKeyboard},
        {"a menu opened right after the first frame", 1, themesSubmenu},
        {"a dialog opened two frames later", 2, nameKeyboard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(plain->changeScale(1));
        frames(1);
        show([](app::GameApp& g) {
            g.view.menuOpen = 0;
            g.game.shared.DialogId = play::kNoDialog;
        });
        if (c.boardFrames == 0) show(c.change);
        ASSERT_TRUE(plain->changeScale(3));
        for (int frame = 0; frame <= c.boardFrames; ++frame) {
            if (frame == c.boardFrames && c.boardFrames > 0) show(c.change);
            else frames(1);
            EXPECT_EQ(game(*plain).modules.backBuffer.pixels, game(*fine).modules.backBuffer.pixels)
                << "frame " << frame << " after the change";
        }
        EXPECT_EQ(game(*plain).images.dialogBackImage.scale, 3);
        EXPECT_EQ(game(*plain).images.keyboardImage.scale, 3);
        EXPECT_EQ(game(*plain).images.dialogFont.scale, 3);
    }
    // The board alone: the pictures it does not draw come with the frame after the first,
    // which the game asks for at once.
    show([](app::GameApp& g) {
        g.view.menuOpen = 0;
        g.game.shared.DialogId = play::kNoDialog;
    });
    ASSERT_TRUE(plain->changeScale(2));
    frames(1);
    EXPECT_EQ(game(*plain).images.keyboardImage.scale, 3) << "not drawn yet, not loaded yet";
    EXPECT_EQ(game(*plain).nextChange().kind, platform::NextChange::Kind::NextFrame);
    frames(1);
    EXPECT_EQ(game(*plain).images.keyboardImage.scale, 2);
    EXPECT_EQ(game(*plain).images.captionFont.scale, 2);
}

// A window made smaller keeps the larger scale's pictures while it is at half of it or less, so
// going back decodes nothing; a change of theme in between, or any other step, loads anew.
TEST_F(ScaledScreenTest, GoingBackToALargerScaleReusesItsPicturesUnlessTheThemeChanged) {
    app::GameApp& app = game(*plain);
    // Set into a picture at 3 that the board does not draw: found again, it was kept.
    constexpr platform::Color kMark = 0x123456;
    struct Step {
        const char* change;
        int32_t scale;
        int themeIndex;    // -1: as it is
        bool keptAtThree;  // the pictures at 3 are the very ones loaded before
    };
    const Step steps[] = {
        {"1 to 3, nothing kept", 3, -1, false},
        {"3 to 1, the pictures of 3 kept", 1, -1, false},
        {"1 to 3 again, nothing decoded", 3, -1, true},
        {"3 to 2, more than half of 3: nothing kept", 2, -1, false},
        {"2 to 3", 3, -1, false},
        {"3 to 1, kept again", 1, -1, false},
        {"another theme at 1", 1, 4, false},
        {"1 to 3: the kept pictures are of the old theme", 3, -1, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        if (step.themeIndex >= 0) {
            for (headless::HeadlessHost* host : {plain.get(), fine.get()}) {
                app::GameApp& each = game(*host);
                each.screen.requests.applyTheme = step.themeIndex;
            }
            show([](app::GameApp& g) {
                g.view.menuOpen = 0;
                g.game.shared.DialogId = play::kNoDialog;
            });
        }
        ASSERT_TRUE(plain->changeScale(step.scale));
        frames(2);
        if (step.scale == 3) {
            EXPECT_EQ(app.modules.backBuffer.pixels, game(*fine).modules.backBuffer.pixels);
            ASSERT_FALSE(app.images.keyboardImage.pixels.empty());
            EXPECT_EQ(app.images.keyboardImage.pixels[0] == kMark, step.keptAtThree);
            app.images.keyboardImage.pixels[0] = kMark;
        } else {
            EXPECT_EQ(app.images.backgroundImage.scale, step.scale);
            if (step.scale == 1) {
                EXPECT_LE(difference(), kMostBoardDifference);
            }
        }
        EXPECT_EQ(app.images.keyboardImage.scale, step.scale);
    }
}

// The intro draws its marks inside their halo above scale 1, in each of its four variants; at
// scale 1, where the halo font is empty, the intro's frames are what they were without it.
TEST_F(ScaledScreenTest, TheIntrosMarksHaveTheirHaloAboveScaleOne) {
    for (headless::HeadlessHost* host : {plain.get(), fine.get()}) {
        play::GameState& g = game(*host).game;
        for (int cell = 0; cell < 81; ++cell)
            for (int d = 0; d < 9; ++d) g.marks[cell * 9 + d] = g.engine.board[cell] == ' ' ? 1 : 0;
    }
    for (uint32_t variant = 0; variant < 4; ++variant) {
        for (headless::HeadlessHost* host : {plain.get(), fine.get()}) {
            SCOPED_TRACE(testing::Message() << "variant " << variant << ", scale "
                                            << game(*host).modules.backBuffer.scale);
            app::GameApp& app = game(*host);
            auto introFrame = [&]() {
                app.game.puzzleSeed = variant;
                app.view.introFade = 200;  // marks on their way, greys for the flicker
                app.game.engine.srand(7);
                host->runFrames(1);
                return app.modules.backBuffer.pixels;
            };
            const std::vector<platform::Color> haloed = introFrame();
            platform::Surface halo;
            std::swap(halo, app.images.markHaloFont);
            const std::vector<platform::Color> bare = introFrame();
            std::swap(halo, app.images.markHaloFont);
            if (app.modules.backBuffer.scale == 1) {
                EXPECT_EQ(haloed, bare);
            } else {
                EXPECT_NE(haloed, bare);
            }
        }
    }
}

}  // namespace
