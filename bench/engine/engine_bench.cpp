// SPDX-License-Identifier: MIT
// Engine speed. Iteration counts are fixed so that every repetition, and every version of
// the engine, measures the same seeds and puzzles. Run with --benchmark_repetitions=9
// --benchmark_report_aggregates_only=true and read the medians.
#include "engine/sudoku.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>

namespace {

constexpr uint32_t kAttemptSeeds = 200;  // attempts with seeds 0 to 199
constexpr int kGamesPerLevel = 50;       // new games with starting seeds 0 to 49
constexpr int kPuzzleSetSize = 100;

struct Puzzle {
    char board[engine::kCellCount];
};

// The puzzles of the first attempts of seeds 0 to 99.
const std::array<Puzzle, kPuzzleSetSize>& puzzleSet() {
    static const std::array<Puzzle, kPuzzleSetSize> puzzles = [] {
        std::array<Puzzle, kPuzzleSetSize> made{};
        engine::SudokuEngine sudoku;
        for (int i = 0; i < kPuzzleSetSize; ++i) {
            sudoku.resetAttemptCount();
            sudoku.generatePuzzle(static_cast<uint32_t>(i), -1);
            std::memcpy(made[i].board, sudoku.board, sizeof sudoku.board);
        }
        return made;
    }();
    return puzzles;
}

int spacesOnBoard(const engine::SudokuEngine& sudoku) {
    int spaces = 0;
    for (char c : sudoku.board) spaces += c == ' ';
    return spaces;
}

// The solve that generation grades an attempt with.
int gradingSolve(engine::SudokuEngine& sudoku, const Puzzle& puzzle) {
    std::memcpy(sudoku.board, puzzle.board, sizeof puzzle.board);
    sudoku.solutionDepth = 0;
    sudoku.subsetPasses = 0;
    sudoku.lockedPasses = 0;
    sudoku.loadBoard(spacesOnBoard(sudoku));
    return sudoku.solve();
}

void GenerationAttempt(benchmark::State& state) {
    engine::SudokuEngine sudoku;
    uint32_t seed = 0;
    for (auto _ : state) {
        sudoku.resetAttemptCount();
        benchmark::DoNotOptimize(sudoku.generatePuzzle(seed, -1));
        seed = (seed + 1) % kAttemptSeeds;
    }
}
BENCHMARK(GenerationAttempt)->Iterations(kAttemptSeeds)->Unit(benchmark::kMillisecond);

void GradingSolve(benchmark::State& state) {
    engine::SudokuEngine sudoku;
    sudoku.buildMaskTables();  // as generation leaves them
    const auto& puzzles = puzzleSet();
    int next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gradingSolve(sudoku, puzzles[next]));
        next = (next + 1) % kPuzzleSetSize;
    }
}
BENCHMARK(GradingSolve)->Iterations(10 * kPuzzleSetSize)->Unit(benchmark::kMicrosecond);

// The typed-in check on each of the hundred puzzles.
void SolvePuzzleSet(benchmark::State& state) {
    engine::SudokuEngine sudoku;
    const auto& puzzles = puzzleSet();
    for (auto _ : state) {
        for (const Puzzle& puzzle : puzzles) {
            std::memcpy(sudoku.board, puzzle.board, sizeof puzzle.board);
            benchmark::DoNotOptimize(sudoku.checkTypedPuzzle());
        }
    }
}
BENCHMARK(SolvePuzzleSet)->Unit(benchmark::kMillisecond);

// A new game as the game sets it up: attempts with the seed plus 20 until one is accepted.
void NewGame(benchmark::State& state) {
    engine::SudokuEngine sudoku;
    const int level = static_cast<int>(state.range(0));
    uint32_t startSeed = 0;
    int64_t attempts = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sudoku.generateGame(startSeed, level));
        attempts += sudoku.generateCalls;
        ++startSeed;
    }
    state.counters["attempts"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(NewGame)
    ->DenseRange(0, 4)
    ->ArgName("level")
    ->Iterations(kGamesPerLevel)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
