// SPDX-License-Identifier: MIT
// One frame of the game screen, drawn and with its input step, on the built game folder, at
// scale 1 and at scale 3 (the argument): a board full of automatic marks, an entry zoom, the
// flickering intro, the themes submenu, the save list (ten slot files asked about every frame)
// and the best-time dialog; and an idle board's frames, which draw only what the clock changes. The
// full screen copy of the background alone is the baseline the frames compare against. Beside them,
// the change of scale a resized window makes: every picture and font loaded again at scales 1 to 6.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "engine/sudoku.h"
#include "host/headless/host.h"
#include "platform/draw.h"
#include "platform/folders.h"
#include "play/dialog_list.h"
#include "play/operations.h"
#include "ui/game_screen.h"
#include "ui/screen_layout.h"

namespace {

// A game running on the game folder, with a throw-away data folder so that nothing the player
// keeps is touched.
class RunningGame {
public:
    explicit RunningGame(int32_t scale) {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvane-bench-XXXXXX");
        if (mkdtemp(pattern.data()) != nullptr) dataFolder = pattern;
        platform::setFolders(MORVANE_GAME_DIR, dataFolder.string());
        auto made = std::make_unique<app::GameApp>();
        gameApp = made.get();
        host = std::make_unique<headless::HeadlessHost>(std::move(made), 1000, scale);
        std::string error;
        ready = host->start({}, error);
        if (ready) host->runFrames(2 + 30);  // logo, loading, the first game and its intro
        ready = ready && gameApp->view.introFade == 256;
    }
    ~RunningGame() {
        host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }

    play::GameState& game() { return gameApp->game; }
    ui::ViewState& view() { return gameApp->view; }
    void frame() { ui::runGameScreen(gameApp->screen); }

    bool ready = false;
    app::GameApp* gameApp = nullptr;  // owned by the host
    std::unique_ptr<headless::HeadlessHost> host;
    std::filesystem::path dataFolder;
};

// Runs the frame after `prepare` has put the game into its state, every iteration.
template <typename Prepare>
void measureFrames(benchmark::State& state, Prepare prepare) {
    RunningGame running(static_cast<int32_t>(state.range(0)));
    if (!running.ready) {
        state.SkipWithError("the game did not start; is the game folder built?");
        return;
    }
    prepare(running.game(), running.view(), true);
    for (auto _ : state) {
        prepare(running.game(), running.view(), false);
        running.frame();
        benchmark::DoNotOptimize(running.gameApp->modules.backBuffer.pixels.data());
    }
}

void BM_BackgroundCopy(benchmark::State& state) {
    RunningGame running(static_cast<int32_t>(state.range(0)));
    platform::BackBuffer& screen = running.gameApp->modules.backBuffer;
    for (auto _ : state) {
        platform::blit(screen, 0, 0, running.gameApp->images.backgroundImage,
                       {0, 0, platform::kBackBufferWidth, platform::kBackBufferHeight},
                       platform::kDrawOpaque);
        benchmark::DoNotOptimize(screen.pixels.data());
    }
}

// Every cell empty and every candidate shown, a few of them highlighted.
void fillWithAutomaticMarks(play::GameState& game) {
    std::memset(game.engine.board, ' ', sizeof game.engine.board);
    std::memset(game.colHas, 0, sizeof game.colHas);
    std::memset(game.rowHas, 0, sizeof game.rowHas);
    std::memset(game.boxHas, 0, sizeof game.boxHas);
    std::memset(game.editable, 1, sizeof game.editable);
    play::refreshMarks(game);
    for (int m = 0; m < play::kMarkCount; m += 7) game.markHighlight[m] = 1;
}

void BM_FullOfAutomaticMarks(benchmark::State& state) {
    measureFrames(state, [](play::GameState& game, ui::ViewState&, bool first) {
        if (first) fillWithAutomaticMarks(game);
    });
}

// The given board with every candidate of its empty cells marked, a row of conflicting entries
// and the cursor on a given: both assists then light and mark the most they can. `on` false is
// the same board without them, the frame's baseline.
void prepareAssists(play::GameState& game, bool on) {
    for (int cell = 0; cell < play::kCellCount; ++cell)
        if (game.engine.board[cell] == ' ')
            for (int d = 0; d < 9; ++d) game.marks[cell * 9 + d] = 1;
    for (int x = 0; x < 9; ++x)
        if (game.engine.board[play::cellIndex(x, 0)] == ' ')
            game.engine.board[play::cellIndex(x, 0)] = '5';
    for (int cell = 0; cell < play::kCellCount; ++cell)
        if (game.editable[cell] == 0) {
            game.cursorX = cell / 9;
            game.cursorY = cell % 9;
            break;
        }
    game.assists = {static_cast<uint8_t>(on), static_cast<uint8_t>(on)};
}

void BM_AssistsOn(benchmark::State& state) {
    measureFrames(state, [](play::GameState& game, ui::ViewState&, bool first) {
        if (first) prepareAssists(game, true);
    });
}
void BM_AssistsOff(benchmark::State& state) {
    measureFrames(state, [](play::GameState& game, ui::ViewState&, bool first) {
        if (first) prepareAssists(game, false);
    });
}

// An idle board's two frames a second as a window draws them, the board full of marks: the
// one that steps the clock draws nothing new (its clip is empty), the one after it only the
// clock's corner. What they cost is the walk through the drawing code, hardly any pixels.
void measureClockFrame(benchmark::State& state, const platform::Rect& clip) {
    RunningGame running(static_cast<int32_t>(state.range(0)));
    if (!running.ready) {
        state.SkipWithError("the game did not start; is the game folder built?");
        return;
    }
    fillWithAutomaticMarks(running.game());
    running.frame();
    platform::BackBuffer& screen = running.gameApp->modules.backBuffer;
    for (auto _ : state) {
        screen.clip = clip;
        running.frame();
        screen.clip = platform::kWholeSurface;
        benchmark::DoNotOptimize(screen.pixels.data());
    }
}

void BM_ClockStepFrame(benchmark::State& state) { measureClockFrame(state, platform::Rect{}); }
void BM_ClockSecondFrame(benchmark::State& state) {
    measureClockFrame(state, ui::layout::kClockArea);
}

// A player's digit at its largest, on every frame.
void BM_EntryZoom(benchmark::State& state) {
    int cell = 0;
    measureFrames(state, [&cell](play::GameState& game, ui::ViewState& view, bool first) {
        if (first) {
            while (cell < play::kCellCount - 1 && game.engine.board[cell] == ' ') ++cell;
            game.editable[cell] = 1;
        }
        view.entryAnim[cell] = 256;
    });
}

// The intro's first frame, veil and all, greying every digit and mark by the generator.
void BM_IntroFlicker(benchmark::State& state) {
    measureFrames(state, [](play::GameState& game, ui::ViewState& view, bool) {
        game.puzzleSeed = 2;
        view.introFade = 0;
    });
}

void BM_ThemesSubmenu(benchmark::State& state) {
    measureFrames(state, [](play::GameState&, ui::ViewState& view, bool) {
        view.menuOpen = 1;
        view.menuItem = 6;
        view.openSubmenu = 6;
        view.submenuItem = 1;
    });
}

void BM_SaveList(benchmark::State& state) {
    measureFrames(state, [](play::GameState& game, ui::ViewState& view, bool) {
        view.menuOpen = 1;
        view.menuItem = 2;
        view.openSubmenu = 2;
        game.shared.DialogId = play::kSaveList;
    });
}

void BM_BestTimeDialog(benchmark::State& state) {
    measureFrames(state, [](play::GameState& game, ui::ViewState&, bool) {
        game.shared.DialogId = play::kNewBestTimeDialog;
        game.shared.newBestRank = 0;
    });
}

// A scale to go to (0: stay) and the frames to run there.
struct ScaleStep {
    int32_t scale;
    int frames;
};

// The steps `untimed`, then the steps `timed` under the clock, again and again.
void timeScaleSteps(benchmark::State& state, std::initializer_list<ScaleStep> untimed,
                    std::initializer_list<ScaleStep> timed) {
    RunningGame running(1);
    if (!running.ready) {
        state.SkipWithError("the game did not start; is the game folder built?");
        return;
    }
    auto take = [&running](const ScaleStep& step) {
        if (step.scale != 0) running.host->changeScale(step.scale);
        running.host->runFrames(step.frames);
    };
    for (auto _ : state) {
        state.PauseTiming();
        for (const ScaleStep& step : untimed) take(step);
        state.ResumeTiming();
        for (const ScaleStep& step : timed) take(step);
        benchmark::DoNotOptimize(running.gameApp->modules.backBuffer.pixels.data());
    }
}

// The next scale up (5 for 6): going there and back keeps nothing of the argument's scale.
int32_t neighbourScale(int32_t scale) {
    return scale < platform::kMaxSurfaceScale ? scale + 1 : scale - 1;
}

// A change of scale to the argument's and the first frame at it, what a resized window waits
// for: the pictures and fonts of the board loaded again and drawn (the menus' and dialogs'
// come with the frame after it, timed apart). From the neighbouring scale, outside the timing.
void BM_ChangeOfScale(benchmark::State& state) {
    const int32_t scale = static_cast<int32_t>(state.range(0));
    timeScaleSteps(state, {{neighbourScale(scale), 2}}, {{scale, 1}});
}

// The frame after that one, which loads the menus' and dialogs' pictures.
void BM_ChangeOfScaleSecondFrame(benchmark::State& state) {
    const int32_t scale = static_cast<int32_t>(state.range(0));
    timeScaleSteps(state, {{neighbourScale(scale), 2}, {scale, 1}}, {{0, 1}});
}

// Back to a scale twice as large or more, whose pictures the smaller one kept, and its first
// frame.
void BM_ChangeOfScaleBack(benchmark::State& state) {
    const int32_t scale = static_cast<int32_t>(state.range(0));
    timeScaleSteps(state, {{scale, 2}, {1, 2}}, {{scale, 1}});
}

BENCHMARK(BM_BackgroundCopy)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullOfAutomaticMarks)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AssistsOn)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AssistsOff)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClockStepFrame)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClockSecondFrame)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EntryZoom)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntroFlicker)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThemesSubmenu)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveList)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BestTimeDialog)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeOfScale)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeOfScaleSecondFrame)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeOfScaleBack)->DenseRange(2, 6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
