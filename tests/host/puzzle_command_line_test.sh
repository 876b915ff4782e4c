#!/bin/sh
# SPDX-License-Identifier: MIT
# The program's puzzles on the command line: --puzzle refuses what is no puzzle with status 2
# and says why; --current prints the game of a folder (status 1 and no folder made when there
# is none) in reading order, and its line prints through morvane-sudoku print; a recording
# replays only into a new folder.
morvane="$1"
tool="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }

# expect STATUS STDERR-PATTERN ARGS...
expect() {
    status=$1 pattern=$2
    shift 2
    printf 'frames 3\n' | "$morvane" "$@" >"$work/out" 2>"$work/err"
    got=$?
    if [ "$got" -ne "$status" ] || { [ -n "$pattern" ] && ! grep -q -- "$pattern" "$work/err"; }; then
        echo "FAILED: morvane $* gave status $got (wanted $status), stderr:"
        cat "$work/err"
        failures=$((failures + 1))
    fi
}

puzzle='4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......'
twice='44....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......'
empty='.................................................................................'
data="$work/data"
expect 2 'breaks the rules: digit 4 stands twice in row 1' --headless --data-dir "$data" --puzzle "$twice"
expect 2 'more than one solution' --puzzle "$empty" --data-dir "$data"
expect 2 'no file of that name, nor a puzzle: line 1: 80 cells' --headless --puzzle "${puzzle%?}"
head -c 2097152 /dev/zero | tr '\0' '.' >"$work/large.txt"
expect 2 'larger than 1 MB' --headless --puzzle "$work/large.txt"
printf '# a book\n%s\n%s\n' "$puzzle" "$twice" >"$work/book.txt"
expect 2 'book.txt, there is no puzzle 3: the text holds 2' --headless --puzzle "$work/book.txt:3"
expect 2 'digit 4 stands twice' --headless --puzzle "$work/book.txt:2"
[ -e "$data" ] && fail "a refused puzzle created the data folder"

expect 1 'no game in progress' --current --data-dir "$data"
[ -e "$data" ] && fail "--current created the data folder"
expect 2 '--current takes only --json and --data-dir' --current --headless

# A game brought in headless, then printed as the screen shows it.
expect 0 '' --headless --data-dir "$data" --puzzle "$work/book.txt:1"
"$morvane" --current --data-dir "$data" >"$work/current" || fail "--current failed"
printf '%s\n# Normal, score 13, seed 0\n' "$puzzle" | cmp -s - "$work/current" ||
    fail "--current printed '$(cat "$work/current")'"
"$morvane" --current --json --data-dir "$data" >"$work/json" 2>"$work/err" || fail "--json failed"
grep -q "^{\"puzzle\": \"$puzzle\", \"level\": \"normal\", \"score\": 13, \"seed\": 0, " "$work/json" ||
    fail "--current --json printed '$(cat "$work/json")'"
"$morvane" --current --data-dir "$data" | "$tool" print --file - -o "$work/today.pdf" ||
    fail "the current game did not print"
[ "$(head -c 5 "$work/today.pdf")" = "%PDF-" ] || fail "the print is no PDF"
# The sheet as written: the first row of the printed grid is the puzzle's first row.
if command -v pdftotext >/dev/null; then
    pdftotext -layout -f 1 -l 1 "$work/today.pdf" - | grep -m1 '[1-9]' | tr -cd '1-9' >"$work/row"
    [ "$(cat "$work/row")" = "485" ] || fail "the printed first row reads '$(cat "$work/row")'"
fi

# A recording wants a new folder of its own.
printf 'frames 3\nchar 5\nframes 1\n' |
    "$morvane" --headless --data-dir "$data" --record "$work/session.txt" >/dev/null 2>&1 ||
    fail "the recorded run failed"
expect 2 'give --data-dir with a new folder' --headless --script "$work/session.txt"
expect 2 'replays into a new folder, but this one holds' --headless --script "$work/session.txt" --data-dir "$data"
expect 0 '' --headless --script "$work/session.txt" --data-dir "$work/replay"
cmp -s "$data/gamestate.sav" "$work/replay/gamestate.sav" || fail "the replay's gamestate.sav differs"
cmp -s "$data/gameconfig.sav" "$work/replay/gameconfig.sav" || fail "the replay's gameconfig.sav differs"

# --puzzle FIFO with no writer, and --record FIFO with no reader: both blocked silently, the
# second holding the folder's lock. Each gives up after a bounded time and says why; a FIFO
# that is written to is read as a file is.
mkfifo "$work/puzzle.fifo" "$work/record.fifo"
expect 2 'gave no end within 5 seconds' --headless --data-dir "$work/fifo" --puzzle "$work/puzzle.fifo"
expect 2 'more than 1 MB' --headless --data-dir "$work/fifo" --puzzle /dev/zero
expect 1 'nobody reads the FIFO' --headless --data-dir "$work/fifo" --record "$work/record.fifo"
printf '%s\n' "$puzzle" >"$work/puzzle.fifo" &
expect 0 '' --headless --data-dir "$work/fifo" --puzzle "$work/puzzle.fifo:1"
wait
[ "$("$morvane" --current --data-dir "$work/fifo" | head -n 1)" = "$puzzle" ] ||
    fail "the puzzle read from a FIFO is not the game"
# A file given alone, as a file manager's "Open with" gives it, is --puzzle FILE.
expect 0 '' --headless --data-dir "$work/opened" "$work/book.txt"
[ "$("$morvane" --current --data-dir "$work/opened" | head -n 1)" = "$puzzle" ] ||
    fail "the file given alone is not the game"
expect 2 '--puzzle is given twice' --headless --puzzle "$puzzle" "$work/book.txt"
[ "$failures" -eq 0 ]
