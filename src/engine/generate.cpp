// SPDX-License-Identifier: MIT
// Puzzle generation per level, the difficulty score and the check of a typed-in puzzle.
#include "engine/sudoku.h"

#include <cstring>

namespace engine {

namespace {

// The used-digit flags must be emptied together with the board, or digits of the previous attempt
// would still count as standing in their units when the random fill starts.
void clearAttemptState(SudokuEngine& sudoku) {
    std::memset(sudoku.board, 0, sizeof sudoku.board);
    std::memset(sudoku.solution, 0, sizeof sudoku.solution);
    std::memset(sudoku.removalOrder, 0, sizeof sudoku.removalOrder);
    std::memset(sudoku.rowUsed, 0, sizeof sudoku.rowUsed);
    std::memset(sudoku.columnUsed, 0, sizeof sudoku.columnUsed);
    std::memset(sudoku.boxUsed, 0, sizeof sudoku.boxUsed);
    std::memset(sudoku.digitOrder, 0, sizeof sudoku.digitOrder);
    sudoku.scanRow = 0;
    sudoku.scanColumn = 0;
    sudoku.solvedFlag = 0;
}

// Every position swaps with one drawn from all 81.
void drawRemovalOrder(SudokuEngine& sudoku) {
    for (int i = 0; i < kCellCount; ++i) sudoku.removalOrder[i] = static_cast<uint8_t>(i);
    for (int i = 0; i < kCellCount; ++i) {
        // The draw happens even when r equals i, so this step takes exactly 81 numbers from the
        // generator. Swaps keep the order a permutation, so removeClues tries each cell once.
        int r = sudoku.rand() % kCellCount;
        if (r != i) {
            uint8_t kept = sudoku.removalOrder[i];
            sudoku.removalOrder[i] = sudoku.removalOrder[r];
            sudoku.removalOrder[r] = kept;
        }
    }
}

// Blanks each cell in removal order while the puzzle stays uniquely solvable; returns the
// number of blanks.
int removeClues(SudokuEngine& sudoku) {
    int blanks = 0;
    for (int k = 0; k < kCellCount; ++k) {
        int p = sudoku.removalOrder[k];
        char kept = sudoku.board[p];
        sudoku.board[p] = ' ';
        sudoku.loadBoard(blanks + 1);
        // Giving up (-1) also puts the clue back. One pass is enough: a clue whose loss allowed a
        // second solution would still allow it with fewer clues left.
        if (sudoku.solve() == kSolveUnique) {
            ++blanks;
        } else {
            sudoku.board[p] = kept;
        }
    }
    return blanks;
}

void clearScoreCounters(SudokuEngine& sudoku) {
    sudoku.solutionDepth = 0;
    sudoku.subsetPasses = 0;
    sudoku.lockedPasses = 0;
}

}  // namespace

uint32_t SudokuEngine::generateGame(uint32_t seed, int level) {
    resetAttemptCount();
    while (generatePuzzle(seed, level) == 0) seed += kSeedStepPerAttempt;
    return seed;
}

int SudokuEngine::generatePuzzle(uint32_t seed, int level) {
    ++generateCalls;
    // shuffleGrid and drawRemovalOrder draw from this one stream, so reordering them would change
    // the puzzle a seed gives.
    srand(seed);
    clearAttemptState(*this);

    seedGrid();
    buildDigitOrders();
    buildMaskTables();
    if (fillGrid(0) == 0) return 0;
    shuffleGrid();
    drawRemovalOrder(*this);
    int blanks = removeClues(*this);

    // The trial solves added to the pass counters, and the last trial may have been undone, so the
    // final board is loaded and solved afresh for its score.
    clearScoreCounters(*this);
    loadBoard(blanks);
    solve();
    if (solvedFlag == 0) return 0;

    int score = difficultyScore();
    if (level < 0 || level >= kLevelCount) return 1;
    if (generateCalls >= kMaxAttemptsPerGame) return 1;
    return scoreFitsLevel(score, level) ? 1 : 0;
}

int SudokuEngine::checkTypedPuzzle() {
    std::memset(solution, 0, sizeof solution);
    int spaces = 0;
    for (char c : board) {
        if (c == ' ') ++spaces;
    }
    buildDigitOrders();
    buildMaskTables();
    loadBoard(spaces);
    clearScoreCounters(*this);
    solvedFlag = 0;
    return solve();
}

// The bounds differ from scoreFitsLevel at multiples of ten: a score of 20 gives grade 2 here, but
// lies in the band of level 1.
int gradeOfScore(int score) {
    int grade = score / 10;
    return grade > kLevelCount - 1 ? kLevelCount - 1 : grade;
}

bool scoreFitsLevel(int score, int level) {
    switch (level) {
    case 0: return score <= 10;
    case 1: return score >= 11 && score <= 20;
    case 2: return score >= 21 && score <= 30;
    case 3: return score >= 31 && score <= 40;
    case 4: return score >= 41;
    default: return true;
    }
}

int dealtLevelOfScore(int score) {
    int level = 0;
    while (level < kLevelCount - 1 && !scoreFitsLevel(score, level)) ++level;
    // The bands leave no gap, so a score that fits none of levels 0 to 3 is at least 41 and
    // belongs to level 4 untested.
    return level;
}

}  // namespace engine
