// Puzzle generation per level, the difficulty score and the check of a typed-in puzzle.
#include "engine/operations.h"

#include <cstring>

namespace engine {

namespace {

void clearAttemptState() {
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
void drawRemovalOrder() {
    for (int i = 0; i < kCellCount; ++i) sudoku.removalOrder[i] = static_cast<uint8_t>(i);
    for (int i = 0; i < kCellCount; ++i) {
        int r = rand() % kCellCount;
        if (r != i) {
            uint8_t kept = sudoku.removalOrder[i];
            sudoku.removalOrder[i] = sudoku.removalOrder[r];
            sudoku.removalOrder[r] = kept;
        }
    }
}

// Blanks each cell in removal order while the puzzle stays uniquely solvable; returns the
// number of blanks.
int removeClues() {
    int blanks = 0;
    for (int k = 0; k < kCellCount; ++k) {
        int p = sudoku.removalOrder[k];
        char kept = sudoku.board[p];
        sudoku.board[p] = ' ';
        loadBoard(blanks + 1);
        if (solve() == kSolveUnique) {
            ++blanks;
        } else {
            sudoku.board[p] = kept;
        }
    }
    return blanks;
}

void clearScoreCounters() {
    sudoku.solutionDepth = 0;
    sudoku.subsetPasses = 0;
    sudoku.lockedPasses = 0;
}

}  // namespace

int generatePuzzle(uint32_t seed, int level) {
    ++sudoku.generateCalls;
    srand(seed);
    clearAttemptState();

    seedGrid();
    buildDigitOrders();
    buildMaskTables();
    if (fillGrid(0) == 0) return 0;
    shuffleGrid();
    drawRemovalOrder();
    int blanks = removeClues();

    clearScoreCounters();
    loadBoard(blanks);
    solve();
    if (sudoku.solvedFlag == 0) return 0;

    int score = difficultyScore();
    if (level < 0 || level >= kLevelCount) return 1;
    if (sudoku.generateCalls >= kMaxAttemptsPerGame) return 1;
    return scoreFitsLevel(score, level) ? 1 : 0;
}

void resetAttemptCount() { sudoku.generateCalls = 0; }

int checkTypedPuzzle() {
    std::memset(sudoku.solution, 0, sizeof sudoku.solution);
    int spaces = 0;
    for (char c : sudoku.board) {
        if (c == ' ') ++spaces;
    }
    buildDigitOrders();
    buildMaskTables();
    loadBoard(spaces);
    clearScoreCounters();
    sudoku.solvedFlag = 0;
    return solve();
}

int difficultyScore() { return 5 * sudoku.solutionDepth + sudoku.subsetPasses + sudoku.lockedPasses; }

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

}  // namespace engine
