// SPDX-License-Identifier: MIT
// The Sudoku engine: random full grids, the solver with its difficulty score, and the
// generation of uniquely solvable puzzles. Standard library only; nothing is allocated.
#pragma once

#include <cstdint>

namespace engine {

// Cells. A cell is an index 0 to 80. The engine calls index r*9 + c the cell in row r and
// column c (row = index / 9, column = index % 9); the game draws it at screen column r and
// screen row c, so every per-cell array here is the grid column by column on screen. The box
// of (r, c) is (r/3)*3 + c/3; the k-th cell of box b is (3*(b/3) + k/3, 3*(b%3) + k%3).
constexpr int kCellCount = 81;
constexpr int kSearchLevels = 50;
constexpr int kFilledCells = 60;  // cells the random fill completes after seeding 21

// Candidate masks: bit d-1 set means digit d is still possible; 0x1FF is every digit.
constexpr int32_t kFullMask = 0x1FF;

// Levels 0 to 4: Easy, Normal, Hard, Extreme, Impossible. A level outside 0..4 makes
// generatePuzzle accept its first attempt.
constexpr int kLevelCount = 5;
inline constexpr const char* levelNames[kLevelCount] = {"Easy", "Normal", "Hard", "Extreme",
                                                        "Impossible"};

// The retry loop of one new game makes at most this many attempts: the last one is accepted
// whatever its score, so a new game always ends.
constexpr int kMaxAttemptsPerGame = 200;
// A rejected attempt is retried with the seed plus this.
constexpr uint32_t kSeedStepPerAttempt = 20;

struct SearchLevel {
    int32_t values[kCellCount];      // 0 empty, 1 to 9 a digit
    int32_t candidates[kCellCount];  // meaningful for empty cells only
    int32_t filledCount;
};

// The solver's results: 1 exactly one solution, 0 none, -1 gave up (depth limit, fewer than
// two solutions seen), 2 or more: at least two solutions.
constexpr int kSolveNone = 0;
constexpr int kSolveUnique = 1;
constexpr int kSolveGaveUp = -1;
constexpr int kSolveMultiple = 2;

struct SudokuEngine;

// A watch on the solver, for a caller that shows the path it takes; the game sets none, and
// the solver then only tests the pointer. stepStarting comes before a step of singles, locked
// candidates or subsets, so the watcher can keep the level as the step finds it; stepTaken
// comes after a step: singles whether or not they placed a digit, the two techniques exactly
// when the solver counts them (so their calls add up to the pass counters), a guess once its
// digit stands on the new level (the level guessed from is the one below), a dead end when
// the guess led to no solution, and a completed grid.
struct SolveWatch {
    enum Step { Singles, LockedCandidates, Subsets, Guess, DeadEnd, Solved };
    void (*stepStarting)(void* context, const SudokuEngine& sudoku) = nullptr;
    void (*stepTaken)(void* context, const SudokuEngine& sudoku, Step step) = nullptr;
    void* context = nullptr;
};

// The whole engine state and its operations. Its owner holds it as a plain value (about 40 KB,
// zeroed at construction); engines side by side share nothing.
struct SudokuEngine {
    // The grid shared with the game: ' ' empty, '1' to '9' a digit. NUL marks an empty cell
    // only while generatePuzzle builds its full grid; a finished attempt leaves spaces and digits.
    char board[kCellCount] = {};
    // The solution of the current puzzle, 1 to 9 per cell, all 0 when none is known.
    int32_t solution[kCellCount] = {};

    // Used-digit flags of the random fill: entry u*9 + d - 1 is 1 while digit d stands in row,
    // column or box u.
    uint8_t rowUsed[kCellCount] = {};
    uint8_t columnUsed[kCellCount] = {};
    uint8_t boxUsed[kCellCount] = {};

    int8_t bitCount[512] = {};     // set bits of a mask
    int8_t lowestDigit[512] = {};  // position 0 to 8 of a mask's lowest set bit, 9 for mask 0

    SearchLevel searchStack[kSearchLevels] = {};
    int32_t searchDepth = 0;

    // Results of the last solves. solvedFlag is set when a solve completes a grid;
    // solutionDepth is the number of nested guesses on the path to the last completed grid;
    // the pass counters count technique calls that made progress, failed branches included.
    uint8_t solvedFlag = 0;
    int32_t solutionDepth = 0;
    int32_t lockedPasses = 0;
    int32_t subsetPasses = 0;

    // Calls of generatePuzzle since the last resetAttemptCount().
    int32_t generateCalls = 0;

    // The random fill: one digit order per filled cell, and the resume position of its scan.
    char digitOrder[kFilledCells][9] = {};
    int32_t scanRow = 0;
    int32_t scanColumn = 0;

    uint8_t removalOrder[kCellCount] = {};  // the order in which clues are blanked

    uint32_t randomState = 0;

    SolveWatch* watch = nullptr;  // set only by a caller that shows the solver's steps

    // The portable generator behind every draw (the board view's flicker uses it too), so a
    // seed gives the same puzzle everywhere. rand() returns 0 to 32767.
    void srand(uint32_t seed) { randomState = seed; }
    int rand() {
        randomState = randomState * 214013u + 2531011u;
        return static_cast<int>((randomState >> 16) & 0x7FFF);
    }

    // A new game: a fresh attempt count, then attempts from `seed` on, the seed plus
    // kSeedStepPerAttempt after each rejected one, until one is accepted. Returns the accepted
    // seed; generateCalls then holds the number of attempts.
    uint32_t generateGame(uint32_t seed, int level);

    // One generation attempt: 1 accepted, 0 try again (generateGame adds 20 to the seed and
    // calls again). Either way `board` then holds a puzzle with exactly one solution,
    // `solution` that solution and the counters its score. An attempt is accepted when its
    // score lies in the level's band, when the level is outside 0..4, or when it is the
    // kMaxAttemptsPerGame-th since resetAttemptCount().
    int generatePuzzle(uint32_t seed, int level);

    // Starts the attempt count of a new game; call before its first generatePuzzle.
    void resetAttemptCount() { generateCalls = 0; }

    // The check of a typed-in puzzle: with the player's digits on `board` and spaces
    // elsewhere, zeroes `solution`, advances the generator as generation does, and solves.
    // Returns the result of solve(); 1 means exactly one solution, now in `solution`, with the
    // counters set for difficultyScore(). On any other result the caller restores its board
    // and zeroes `solution`. The givens must not repeat a digit within a row, column or box
    // (hasRepeatedDigit).
    int checkTypedPuzzle();

    // 5 * solutionDepth + subsetPasses + lockedPasses of the last cleared-and-solved puzzle.
    int difficultyScore() const { return 5 * solutionDepth + subsetPasses + lockedPasses; }

    // The steps of the typed-in check, for callers that run them one by one. The digit is its
    // character '1' to '9'. loadBoard takes the true number of spaces on `board`, which must
    // hold only spaces and '1' to '9'.
    void placeDigit(int row, int column, char digit);
    void buildDigitOrders();
    void buildMaskTables();
    void loadBoard(int blankCount);
    int solve();

    // The inner operations, shared between the engine's files and open to the tests. Cell
    // operations act on the search level `searchDepth` selects.

    // Used-digit flags of the random fill; the digit is its character '1' to '9'.
    int isAllowed(int row, int column, char digit) const;
    void removeDigit(int row, int column);  // leaves NUL in the cell

    // Mask of the digits still free at an empty cell of the current level; 0 for a filled cell.
    int32_t cellCandidates(int row, int column) const;
    // -1 no candidate (nothing changed), 0 several, 1 the single candidate became the value.
    // Defined here because the solver's inner loops call it for every cell they narrow.
    int resolveCell(int row, int column) {
        SearchLevel& level = searchStack[searchDepth];
        const int cell = row * 9 + column;
        const int32_t mask = level.candidates[cell];
        if (mask == 0) return -1;
        if (bitCount[mask] != 1) return 0;
        level.values[cell] = lowestDigit[mask] + 1;
        ++level.filledCount;
        return 1;
    }

    // The random fill of a zeroed board: 21 seeded cells, then the other 60 by backtracking.
    void seedGrid();
    int fillGrid(int depth);  // 1 grid full, 0 no completion from the resume position
    void shuffleGrid();

    // Solver steps: 2 a digit was placed, negative a contradiction, 1 candidates removed, 0
    // nothing.
    int applySingles();
    int applyLockedCandidates();
    int applySubsets();
    // The cell to guess at as row * 16 + column, or -1.
    int chooseBranchCell();
};

// The level a typed-in puzzle is graded at: score / 10, at most 4.
int gradeOfScore(int score);
// Whether generation accepts the score for a level 0 to 4 (10 or less, 11-20, 21-30, 31-40, 41+).
bool scoreFitsLevel(int score, int level);
// The level whose band of generation holds the score: where a puzzle brought in is filed, so a
// dealt puzzle comes back at the level it was dealt.
int dealtLevelOfScore(int score);

// Where a board breaks the rules: a digit that stands in `cell` and already in `firstCell`
// of the same unit.
struct RepeatedDigit {
    int cell;
    int firstCell;
    int unitKind;  // 0 row, 1 column, 2 box
    int unit;      // 0 to 8
};
// Whether a digit of a board ('1' to '9'; anything else is empty) stands twice in a row,
// column or box; the first repeat in index order goes to `repeat` when one is asked for. Such
// a board is no puzzle: the solver takes the rules for granted.
bool hasRepeatedDigit(const char (&board)[kCellCount], RepeatedDigit* repeat = nullptr);

}  // namespace engine
