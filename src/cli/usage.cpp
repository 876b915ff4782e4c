// SPDX-License-Identifier: MIT
// The texts of --help: what every option takes and what every output line holds, so that the
// tool can be used from scripts without reading its source.
#include "cli/usage.h"

namespace cli {

namespace {

// Keeps the usage and help texts as string constants and hands out the one asked for. Each command
// has a synopsis and a help text, paired in kTexts at the index of its Command value, with the
// whole tool's pair last. synopsisText and helpText both choose through textsOf, so they agree on
// the pair. The pointers returned refer to string literals, which last for the whole run and must
// not be freed. Option names and score ranges are written out by hand, so a change to either must
// be repeated here.
const char* const kToolSynopsis =
    "usage: morvane-sudoku generate [--level L] [--seed S] [--count N] [--json]\n"
    "       morvane-sudoku solve < PUZZLES\n"
    "       morvane-sudoku grade [--json] < PUZZLES\n"
    "       morvane-sudoku print -o FILE [OPTION]...\n"
    "       morvane-sudoku [COMMAND] --help | --version\n";

// The two sets of level ranges differ at their edges, as scoreFitsLevel and gradeOfScore do in the
// engine. A score of 20 is accepted for normal (11 to 20), yet 20 / 10 = 2 grades as Hard. Keep
// each set in step with its own function.
const char* const kToolHelp =
    "Generates, solves, grades and prints Sudoku puzzles with the game Morvane's own engine.\n"
    "\n"
    "Commands (morvane-sudoku COMMAND --help tells more of each):\n"
    "  generate   deal new puzzles, each with exactly one solution\n"
    "  solve      solve the puzzle lines of standard input\n"
    "  grade      name the level and score of the puzzle lines of standard input\n"
    "  print      print puzzles as a PDF sheet, or one SVG or PNG per puzzle\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help, or a command's own after the command, and exit\n"
    "      --version  print the version and exit\n"
    "An option's value is the next word or follows an '=': --level hard, --level=hard.\n"
    "\n"
    "A puzzle is one line of 81 characters, '1'-'9' for a given and '.' or '0' for an empty\n"
    "cell, character i being cell i, row by row. Blank lines and lines that start with '#'\n"
    "are skipped, so a puzzle file can carry comments; a line ending in CR LF is read too.\n"
    "\n"
    "Levels, by the difficulty score (5 per nested guess, plus 1 per use of an elimination\n"
    "technique): generate accepts easy 0-10, normal 11-20, hard 21-30, extreme 31-40 and\n"
    "impossible 41 and more; grade names score / 10 (Easy 0-9, Normal 10-19, Hard 20-29,\n"
    "Extreme 30-39, Impossible 40 and more), as the game grades a puzzle typed in.\n"
    "\n"
    "Exit status: 0 when every puzzle succeeded; 1 when a line was invalid, a puzzle had no\n"
    "single solution, or reading, writing or printing failed; 2 for a wrong command line.\n";

// The same line stands in kToolSynopsis, so an option added here has to be added there too.
const char* const kGenerateSynopsis =
    "usage: morvane-sudoku generate [--level L] [--seed S] [--count N] [--json]\n";

// With --seed 7 and --count 3 the puzzles start from seeds 7, 8 and 9. One that starts at 7 and
// takes three attempts has finalSeed 7 + 2 * 20 = 47. Since generatePuzzle stops comparing score
// with level once the attempt limit is reached, the score can lie outside the range of the level
// reported.
const char* const kGenerateHelp =
    "Deals N puzzles as the game deals a new game, each with exactly one solution, and prints\n"
    "each as a puzzle line ('.' for an empty cell).\n"
    "\n"
    "  --level L   easy, normal, hard, extreme, impossible, or any (the default: the first\n"
    "              puzzle dealt, whatever its level)\n"
    "  --seed S    the seed of the first puzzle, 0 to 4294967295 (default: from the clock);\n"
    "              puzzle i is dealt from S + i - 1, so the same seed deals the same puzzles\n"
    "  --count N   how many puzzles, 1 to 1000000 (default 1)\n"
    "  --json      JSON Lines instead: one JSON object per puzzle, on a line of its own:\n"
    "                seed        the seed the puzzle was dealt from\n"
    "                finalSeed   the seed of the attempt that was accepted (each retry adds 20)\n"
    "                level       the level asked for, as given to --level\n"
    "                attempts    how many attempts the puzzle took\n"
    "                puzzle      the puzzle line, '.' for an empty cell\n"
    "                solution    its solution, 81 digits\n"
    "                score       its difficulty score\n"
    "                depth       the nested guesses on the path to the solution\n"
    "                locked      the uses of the locked-candidates technique\n"
    "                subsets     the uses of the subsets technique\n";

const char* const kSolveSynopsis = "usage: morvane-sudoku solve < PUZZLES\n";

// A line whose givens repeat a digit in a row, column or box counts as invalid, not none, because
// readPuzzleLine refuses it. The word multiple means two or more: guessAt stops searching once its
// count reaches two, so the full number is not known.
const char* const kSolveHelp =
    "Solves each puzzle line of standard input and prints one line for it: its solution\n"
    "(81 digits) when it has exactly one, else one word:\n"
    "  none       no solution\n"
    "  multiple   more than one solution\n"
    "  gave-up    the solver gave up before it could tell\n"
    "  invalid    not a puzzle line (the reason goes to standard error, with the line number)\n"
    "Blank lines and lines that start with '#' are skipped and print nothing.\n";

const char* const kGradeSynopsis = "usage: morvane-sudoku grade [--json] < PUZZLES\n";

// In "Hard 24" the name follows from the score: 24 / 10 = 2, counting Easy as 0. An invalid line
// has no resultCode because that number is a solver result, and a refused line has none.
const char* const kGradeHelp =
    "Grades each puzzle line of standard input as the game grades a puzzle typed in, and\n"
    "prints one line for it: the level and the score (\"Hard 24\") when it has exactly one\n"
    "solution, else the word none, multiple, gave-up or invalid, as solve does.\n"
    "Blank lines and lines that start with '#' are skipped and print nothing.\n"
    "\n"
    "  --json   JSON Lines instead: one JSON object per puzzle line, on a line of its own:\n"
    "             line         the line's number in the input, from 1\n"
    "             result       \"unique\", \"none\", \"multiple\", \"gave-up\" or \"invalid\"\n"
    "             resultCode   the engine's number for it: 1 unique, 0 none, 2 multiple,\n"
    "                          -1 gave-up; null when invalid\n"
    "             score        the difficulty score; null unless unique\n"
    "             grade        the level's name (\"Hard\"); null unless unique\n"
    "             solution     the solution, 81 digits; null unless unique\n"
    "             error        only when invalid: why the line is not a puzzle\n";

const char* const kPrintSynopsis =
    "usage: morvane-sudoku print -o FILE [--level L] [--seed S] [--count N] [--solutions]\n"
    "                            [--per-page 1|2|4|6] [--paper a4|letter] [--format pdf]\n"
    "       morvane-sudoku print -o FILE --file PUZZLES [...]\n"
    "       morvane-sudoku print --format svg|png -o PATTERN [...]\n";

// The text contains %d twice, so it must be written out as plain data; used as a printf format it
// would fetch arguments that were never passed.
const char* const kPrintHelp =
    "Prints puzzles black on white and vector throughout: the ones generate deals with the same\n"
    "--level, --seed and --count, or the puzzle lines of a file. Each grid has a line under it\n"
    "with its level, score and seed or puzzle line, so it can be dealt again. The output is\n"
    "written to a temporary file and renamed into place, so a failed run leaves nothing.\n"
    "\n"
    "  -o FILE            the PDF to write, - for standard output; with --format svg or png\n"
    "                     a name pattern with one %d, the puzzle's number: -o puzzle-%d.svg\n"
    "  --level, --seed, --count   as for generate\n"
    "  --file F           print the puzzle lines of F instead (- for standard input); each\n"
    "                     must have exactly one solution\n"
    "  --per-page N       puzzles on a page, 1, 2, 4 (the default) or 6; PDF only\n"
    "  --paper P          a4 (the default) or letter\n"
    "  --solutions        add the solutions, smaller, on pages of their own; PDF only\n"
    "  --format F         pdf (the default), svg or png\n";

struct Texts {
    const char* synopsis;
    const char* help;
};

// By Command, in its order; then the whole tool's.
const Texts kTexts[] = {
    {kGenerateSynopsis, kGenerateHelp}, {kSolveSynopsis, kSolveHelp}, {kGradeSynopsis, kGradeHelp},
    {kPrintSynopsis, kPrintHelp},       {kToolSynopsis, kToolHelp},
};
constexpr int kToolTexts = 4;
// Print has to stay the last command. A command inserted before it raises its value from 3 to 4,
// and the build stops until kToolTexts is raised, which is the moment to add the new pair to
// kTexts.
static_assert(static_cast<int>(Command::Print) == kToolTexts - 1, "a command without texts");

// Without a command the value of `command` is ignored. With one it is the index itself, Print
// reading kTexts[3], so it must be a real enumerator.
const Texts& textsOf(bool commandGiven, Command command) {
    return kTexts[commandGiven ? static_cast<int>(command) : kToolTexts];
}

}  // namespace

const char* synopsisText(bool commandGiven, Command command) {
    return textsOf(commandGiven, command).synopsis;
}

// The text starts straight with the description and leaves out the usage lines, so full --help
// output needs synopsisText printed first.
const char* helpText(bool commandGiven, Command command) {
    return textsOf(commandGiven, command).help;
}

}  // namespace cli
