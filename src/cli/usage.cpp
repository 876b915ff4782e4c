// SPDX-License-Identifier: MIT
// The texts of --help: what every option takes and what every output line holds, so that the
// tool can be used from scripts without reading its source.
#include "cli/usage.h"

namespace cli {

namespace {

// Holds the usage lines and help texts as string literals and hands out the pair asked for.
// synopsisText and helpText both go through textsOf, which picks a row of kTexts by the command's
// number, or the last row when no command was given. The texts only describe options, limits and
// output fields; nothing here enforces them, so a change in behaviour has to be copied in by hand.
// Each command's usage also stands in kToolSynopsis, in places shortened, and the two must agree.
const char* const kToolSynopsis =
    "usage: morvane-sudoku generate [--level L] [--seed S] [--count N] [--format F] [--jobs N]\n"
    "       morvane-sudoku solve [--format F | --steps] [--jobs N] [FILE]...\n"
    "       morvane-sudoku grade [--format line|csv|json] [--jobs N] [FILE]...\n"
    "       morvane-sudoku print -o FILE [OPTION]...\n"
    "       morvane-sudoku [COMMAND] --help | --version\n";

// The 64 KiB and 64 MiB are kLongestLine and kLongestSkip of puzzle_input.cpp written out as text,
// so they change together. The two level rules differ at the edges: a score of 20 is normal by the
// deal bands, but 20 / 10 = 2 makes it hard when typed in, counting easy as 0. The formula 9r + c
// counts from 0, while solve --steps counts from 1: character 22 is row 2, column 4 here and r3c5
// there.
const char* const kToolHelp =
    "Generates, solves, grades and prints Sudoku puzzles with the game Morvane's own engine.\n"
    "\n"
    "Commands (morvane-sudoku COMMAND --help tells more of each):\n"
    "  generate   deal new puzzles, each with exactly one solution\n"
    "  solve      solve the puzzles of the files, or of standard input\n"
    "  grade      name the level and score of the puzzles of the files, or of standard input\n"
    "  print      print puzzles as a PDF sheet, or one SVG or PNG per puzzle\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help, or a command's own after the command, and exit\n"
    "      --version  print the version and exit\n"
    "An option's value is the next word or follows an '=': --level hard, --level=hard. The\n"
    "options come before the FILE arguments; - is standard input.\n"
    "\n"
    "A puzzle is read and written in reading order, as the game's screen shows it: character\n"
    "9r + c of a line is row r, column c, counted from the top left; '1'-'9' is a given and\n"
    "'.', '0', '-' or '*' an empty cell. So a line means the same puzzle here, in the game's\n"
    "--puzzle, paste and copy, and in --current. The tool reads what the game's import reads:\n"
    "  - 81 cells on a line; a rating or a name may follow after a space, a tab or '#';\n"
    "  - 9 lines of 9 cells, with or without '|', '+', '-' separators and borders (.sdk with\n"
    "    its '#' headers and [Puzzle] section, .ss, qqwing's readable grid, a CSV grid);\n"
    "  - CSV whose first field is the puzzle (qqwing's --csv; the Puzzle header is skipped);\n"
    "  - .sdm files, a link or text with bd= and 81 cells, OpenSudoku XML (each <game\n"
    "    data=...> is a puzzle), and the JSON Lines this tool and the game write;\n"
    "  - a leading UTF-8 BOM, CR LF line ends, blank lines and '#' comments.\n"
    "Anything else is refused on standard error as PROGRAM: FILE:LINE: what was expected. A\n"
    "line longer than 64 KiB is skipped, and one without a break for 64 MiB ends its file.\n"
    "\n"
    "Levels, by the difficulty score (5 per nested guess, plus 1 per use of an elimination\n"
    "technique): the game deals easy 0-10, normal 11-20, hard 21-30, extreme 31-40 and\n"
    "impossible 41 and more, and files a puzzle brought in by the same bands. grade names that\n"
    "level, so a dealt puzzle grades at the level it was dealt; its JSON adds typedInGrade,\n"
    "score / 10 (Easy 0-9, ... Impossible 40 and more), the game's rule for a puzzle typed in\n"
    "through Create Own.\n"
    "\n"
    "Output forms (--format): line, one line per puzzle (the default); grid, the readable\n"
    "9-line grid and an empty line; csv, a header and a line per puzzle; json, JSON Lines.\n"
    "Every form reads back in.\n"
    "\n"
    "Exit status: 0 when every puzzle succeeded; 1 when a file could not be read, a puzzle\n"
    "was refused or had no single solution, or writing or printing failed; 2 for a wrong\n"
    "command line.\n";

// The same words as the generate line of kToolSynopsis; an option added to one belongs in the
// other too.
const char* const kGenerateSynopsis =
    "usage: morvane-sudoku generate [--level L] [--seed S] [--count N] [--format F] [--jobs N]\n";

// With --seed 7 --count 3 the puzzles are dealt from 7, 8 and 9. At 20 a retry, seed 7 accepted on
// its third attempt has finalSeed 47. `level` depends on the format: with --level any, json
// repeats "any", while csv names the level the score falls in. The last three JSON fields are the
// terms of the score: depth 2, locked 3 and subsets 4 make 5 x 2 + 3 + 4 = 17.
const char* const kGenerateHelp =
    "Deals N puzzles as the game deals a new game, each with exactly one solution, and prints\n"
    "each as a puzzle line in reading order ('.' for an empty cell): the very puzzle the game\n"
    "shows for the same seed and level.\n"
    "\n"
    "  --level L   easy, normal, hard, extreme, impossible, or any (the default: the first\n"
    "              puzzle dealt, whatever its level)\n"
    "  --seed S    the seed of the first puzzle, 0 to 4294967295 (default: from the clock);\n"
    "              puzzle i is dealt from S + i - 1, so the same seed deals the same puzzles\n"
    "  --count N   how many puzzles, 1 to 1000000 (default 1)\n"
    "  --jobs N    deal on N threads, 1 to 1024 (default: every core online); the output is\n"
    "              the same, in the same order, for any N\n"
    "  --format F  line (the default), grid (the readable grid), csv or json:\n"
    "                csv    puzzle,solution,level,score,seed (level: where the score files it)\n"
    "                json   JSON Lines, one object per puzzle (--json is the same):\n"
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

// The bar before --steps makes it an alternative to --format, not an addition; kToolSynopsis keeps
// the bar but shortens the forms to F.
const char* const kSolveSynopsis =
    "usage: morvane-sudoku solve [--format line|grid|csv|json | --steps] [--jobs N] [FILE]...\n";

// The sample step lines copy the wording built in solving_steps.cpp, so a new wording there needs
// one here. A locked-candidates or subset pass is one line however many cells it changes, and adds
// 1 to the score; singles get a line for each digit and add nothing. A solution at depth 1 with 2
// locked-candidates lines and 1 subset line scores 5 + 2 + 1 = 8, even if some of those lines led
// to a dead end.
const char* const kSolveHelp =
    "Solves each puzzle of the files (standard input when none is given, - for it among\n"
    "them) and prints one answer for it: its solution (81 digits) when it has exactly one,\n"
    "else one word:\n"
    "  none       no solution\n"
    "  multiple   more than one solution\n"
    "  gave-up    the solver gave up before it could tell\n"
    "  invalid    not a puzzle (the reason goes to standard error, with file and line)\n"
    "\n"
    "  --format F  line (the default); grid, the solution as the readable grid; csv,\n"
    "              puzzle,solution; json, one object per puzzle with source, line, puzzle,\n"
    "              result, solution (null unless unique) and, when invalid, error\n"
    "  --jobs N    check on N threads (default: every core online); the same output\n"
    "  --steps     the path the game's grading solver takes, one step a line, cells in r1c1\n"
    "              form (row, then column, from 1):\n"
    "                single r1c2 = 5                    a cell with one candidate left\n"
    "                locked candidates: r1c4 loses 7; ...   a pointing or claiming pass\n"
    "                subset: r3c3 = 5; r4c1 loses 1 2   a hidden single or a subset pass\n"
    "                guess at depth 1: r5c5 = 4 (of 4 8), dead end at depth 1, solved at\n"
    "                depth 1\n"
    "              then the result and the score: 5 x the depth of the guess the solution was\n"
    "              found at + the locked-candidates lines + the subset lines, as grade gives\n"
    "              it. Every pass is shown, those down failed guesses too, as the score counts\n"
    "              them.\n";

const char* const kGradeSynopsis =
    "usage: morvane-sudoku grade [--format line|csv|json] [--jobs N] [FILE]...\n";

// Null and 0 mean different things in resultCode: 0 says the puzzle has no solution, null that the
// input was no puzzle. grade and typedInGrade can differ for one score: 24 is hard both ways, but
// 30 is hard by the bands and extreme by 30 / 10 = 3. The bands are spelled out in kToolHelp
// alone.
const char* const kGradeHelp =
    "Grades each puzzle of the files (standard input when none is given) as the game grades\n"
    "a puzzle brought in, and prints one line for it: the level the game files it under and\n"
    "the score (\"Hard 24\") when it has exactly one solution, else the word none, multiple,\n"
    "gave-up or invalid, as solve does.\n"
    "\n"
    "  --format F  line (the default), csv (puzzle,result,grade,score,typed-in grade) or json\n"
    "  --jobs N    check on N threads (default: every core online); the same output\n"
    "  --json      the same as --format json, JSON Lines: one object per puzzle, a line each:\n"
    "                line          the line the puzzle starts on in its file, from 1\n"
    "                source        the file's name, or \"standard input\"\n"
    "                puzzle        the puzzle in reading order; null when invalid\n"
    "                result        \"unique\", \"none\", \"multiple\", \"gave-up\" or \"invalid\"\n"
    "                resultCode    the engine's number for it: 1 unique, 0 none, 2 multiple,\n"
    "                              -1 gave-up; null when invalid\n"
    "                score         the difficulty score; null unless unique\n"
    "                grade         the level the game files the puzzle under when it is\n"
    "                              brought in, by the deal bands; null unless unique\n"
    "                typedInGrade  the level of the same puzzle typed in through Create Own,\n"
    "                              score / 10; null unless unique\n"
    "                solution      the solution, 81 digits; null unless unique\n"
    "                error         only when invalid: why it is not a puzzle\n";

// The continuation lines are indented 28 columns, which puts them under the first option after
// "print".
const char* const kPrintSynopsis =
    "usage: morvane-sudoku print -o FILE [--level L] [--seed S] [--count N] [--solutions]\n"
    "                            [--jobs N]\n"
    "                            [--per-page 1|2|4|6] [--paper a4|letter] [--format pdf]\n"
    "       morvane-sudoku print -o FILE --file PUZZLES [...]\n"
    "       morvane-sudoku print --format svg|png -o PATTERN [...]\n";

// The %d is plain text here, so this must be written out as data: used as a printf format, it
// would call for an argument. The ranges and defaults of --level, --seed and --count are left to
// kGenerateHelp, so they need changing only there.
const char* const kPrintHelp =
    "Prints puzzles black on white and vector throughout: the ones generate deals with the same\n"
    "--level, --seed and --count, or the puzzle lines of a file. Each grid has a line under it\n"
    "with its level, score and seed or puzzle line, so it can be dealt again. The output is\n"
    "written to a temporary file and renamed into place, so a failed run leaves nothing.\n"
    "\n"
    "  -o FILE            the PDF to write, - for standard output; with --format svg or png\n"
    "                     a name pattern with one %d, the puzzle's number: -o puzzle-%d.svg\n"
    "  --level, --seed, --count   as for generate\n"
    "  --file F           print the puzzles of F instead (- for standard input), in any format\n"
    "                     solve reads; each must have exactly one solution\n"
    "  --jobs N           deal on N threads (default: every core online); the same sheet\n"
    "  --per-page N       puzzles on a page, 1, 2, 4 (the default) or 6; PDF only\n"
    "  --paper P          a4 (the default) or letter\n"
    "  --solutions        add the solutions, smaller, on pages of their own; PDF only\n"
    "  --format F         pdf (the default), svg or png\n"
    "A FIFO given to -o must get a reader within 5 seconds, or print gives up and says so.\n";

// Both pointers refer to string literals, which last as long as the program, so nothing owns or
// frees them.
struct Texts {
    const char* synopsis;
    // Does not repeat the synopsis, so a full --help needs both fields.
    const char* help;
};

// By Command, in its order; then the whole tool's.
const Texts kTexts[] = {
    {kGenerateSynopsis, kGenerateHelp}, {kSolveSynopsis, kSolveHelp}, {kGradeSynopsis, kGradeHelp},
    {kPrintSynopsis, kPrintHelp},       {kToolSynopsis, kToolHelp},
};
// The row after the four commands' rows 0 to 3, so it goes up by one with each new command.
constexpr int kToolTexts = 4;
// Breaks the build when a command put before Print shifts the numbers and kToolTexts is not
// raised. Only Print's number is checked; the order of the other rows has to follow the enum by
// hand.
static_assert(static_cast<int>(Command::Print) == kToolTexts - 1, "a command without texts");

// Without a command given, `command` is ignored and may hold any value: Print gives row 3 when
// given, row 4 when not.
const Texts& textsOf(bool commandGiven, Command command) {
    return kTexts[commandGiven ? static_cast<int>(command) : kToolTexts];
}

}  // namespace

// The text ends in a line break of its own, and the pointer stays good for the whole run.
const char* synopsisText(bool commandGiven, Command command) {
    return textsOf(commandGiven, command).synopsis;
}

// The help opens with its first sentence, with no usage lines or blank line before it, so any gap
// after the synopsis is up to the caller.
const char* helpText(bool commandGiven, Command command) {
    return textsOf(commandGiven, command).help;
}

}  // namespace cli
