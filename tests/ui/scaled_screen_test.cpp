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
#include "play/dialogs.h"
#include "support/temp_folders.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr int kStartFrames = 2 + 24;  // the logo, the loading frame and the intro's veil
// The most a screen at 3, reduced by 3, may differ from the screen at 1 (channel values 0..255,
// mean over the screen and over its worst 8 x 8 area).
constexpr double kMostMeanDifference = 12.0;
constexpr double kMostAreaDifference = 56.0;

// Mean and largest-block differences of one channel value, 0..255.
struct Difference {
    double mean = 0;       // over every unit and channel
    double worstArea = 0;  // the largest mean over one 8 x 8 unit area
};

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

Difference compare(const platform::BackBuffer& fine, const platform::BackBuffer& plain) {
    Difference difference;
    double total = 0;
    for (int areaY = 0; areaY < kHeight; areaY += 8)
        for (int areaX = 0; areaX < kWidth; areaX += 8) {
            double area = 0;
            for (int y = areaY; y < areaY + 8; ++y)
                for (int x = areaX; x < areaX + 8; ++x)
                    for (int c = 0; c < 3; ++c)
                        area += std::abs(reducedChannel(fine, x, y, c) -
                                         channel(plain.pixels[size_t(y) * kWidth + x], c));
            total += area;
            difference.worstArea = std::max(difference.worstArea, area / (8 * 8 * 3));
        }
    difference.mean = total / (kWidth * kHeight * 3);
    return difference;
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
        ASSERT_EQ(game(*plain).game.view.introFade, 256);
    }

    static app::GameApp& game(headless::HeadlessHost& host) {
        return *static_cast<app::GameApp*>(host.application());
    }
    void frames(int count) {
        plain->runFrames(count);
        fine->runFrames(count);
    }
    // The same change to both games, then a frame.
    void show(const std::function<void(play::GameState&)>& change) {
        change(game(*plain).game);
        change(game(*fine).game);
        frames(1);
    }
    Difference difference() {
        const platform::BackBuffer& picture = game(*fine).modules.backBuffer;
        EXPECT_EQ(picture.width, 3 * kWidth);
        EXPECT_EQ(picture.height, 3 * kHeight);
        return compare(picture, game(*plain).modules.backBuffer);
    }

    testing_support::TempFolders folders;
    std::unique_ptr<headless::HeadlessHost> plain;
    std::unique_ptr<headless::HeadlessHost> fine;
};

TEST_F(ScaledScreenTest, EveryKindOfScreenReducedByThreeIsThePictureAtOne) {
    struct Case {
        const char* screen;
        std::function<void(play::GameState&)> change;
    };
    const Case cases[] = {
        {"the board with its marks", [](play::GameState&) {}},
        {"the themes submenu",
         [](play::GameState& g) {
             g.view.menuOpen = 1;
             g.view.menuItem = 6;
             g.view.openSubmenu = 6;
             g.view.submenuItem = 1;
         }},
        {"the quit question",
         [](play::GameState& g) {
             g.view.menuOpen = 1;
             g.shared.DialogId = play::kConfirmQuit;
         }},
        {"the name keyboard",
         [](play::GameState& g) {
             g.shared.newBestRank = 0;
             g.shared.keyboardKey = 5;
             g.shared.DialogId = play::kNewBestTimeDialog;
         }},
    };
    std::vector<platform::Color> previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        show(c.change);
        const std::vector<platform::Color>& shown = game(*plain).modules.backBuffer.pixels;
        EXPECT_NE(shown, previous) << "each case shows a screen of its own";
        previous = shown;
        const Difference d = difference();
        // Finer art smooths the edges the art at 1 draws in whole pixels: the art at 1
        // enlarged by linear filtering gives means of 4 to 9.2 here, and 30 to 36 in its worst
        // area. The same screens one unit out of place give 11 to 19, and 68 to 94.
        EXPECT_LE(d.mean, kMostMeanDifference);
        EXPECT_LE(d.worstArea, kMostAreaDifference);
        std::printf("%s: mean difference %.2f, worst 8 x 8 area %.2f\n", c.screen, d.mean,
                    d.worstArea);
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
    EXPECT_LE(difference().mean, kMostMeanDifference);
    EXPECT_FALSE(plain->changeScale(5));
    EXPECT_EQ(plainPicture.scale, 1);

    // Full screen switched: the display changes, its scale does not, and nothing reloads.
    app::GameApp& kept = game(*fine);
    const uint32_t* background = kept.images.backgroundImage.pixels.data();
    kept.onDisplayChanged(kept.modules.backBuffer);
    EXPECT_EQ(kept.images.backgroundImage.pixels.data(), background);
}

}  // namespace
