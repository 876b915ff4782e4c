#!/bin/sh
# SPDX-License-Identifier: MIT
# Puzzles and recordings in a real X window under Xvfb, driven by xdotool and xclip. Text that
# is no puzzle, pasted with Ctrl+V, is refused; a puzzle drawn over nine lines, pasted, becomes
# the board as written; Ctrl+C copies its givens back as a line. The session, recorded with
# --record (moves, marks, undo, the menu, a theme, a save into a slot), replays through the
# headless host in a new folder to byte-identical save files. Each step waits for the game to
# have taken its input, as the recording shows. Without Xvfb, xdotool or xclip it fails.
morvane="$1"
close_window="$2"
. "$(dirname "$0")/private_xvfb.sh"
need_tools Xvfb xdotool xclip
[ -x "$close_window" ] || { echo "FAILED: morvane-close-window was not built (no X11 headers)"; exit 1; }

work=$(mktemp -d)
xvfb="" game="" clip=""
trap '[ -n "$game" ] && kill -9 $game 2>/dev/null; [ -n "$clip" ] && kill $clip 2>/dev/null;
      [ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
data="$work/data"
scale=2
puzzle='4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......'
solution='417369825632158947958724316825437169791586432346912758289643571573291684164875293'

start_xvfb "$work"
export SDL_AUDIODRIVER=dummy

recording="$work/session.txt"

# clipboard TEXT: xclip owns the clipboard with TEXT until the next owner takes over. The old
# owner is gone first, so that no reader asks it on its way out.
clipboard() {
    if [ -n "$clip" ]; then
        kill $clip 2>/dev/null
        wait $clip 2>/dev/null
    fi
    printf '%s' "$1" >"$work/clip"
    xclip -quiet -selection clipboard -i "$work/clip" 2>/dev/null &
    clip=$!
    wait_for 60 clipboard_holds "$work/clip" || fail "xclip did not take the clipboard"
}
# clipboard_text: what the clipboard holds. An owner that ends before it answers leaves the
# reader waiting for good, so a read that hangs is given up and the wait tries again.
clipboard_text() { timeout 10 xclip -o -selection clipboard 2>/dev/null; }
# clipboard_holds FILE: the clipboard holds what FILE does.
clipboard_holds() { clipboard_text | cmp -s - "$1"; }

# The first start makes its game: the board is up once its first second is saved.
"$morvane" --scale $scale --data-dir "$data" --record "$recording" 2>"$work/err" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Morvane$' | head -n 1)
[ -n "$window" ] || { echo "FAILED: no window named Morvane"; cat "$work/err"; exit 1; }
wait_for 60 test -s "$data/gamestate.sav" || fail "the game made no saved game"
cp "$data/gamestate.sav" "$work/before.sav"
wait_board "$work/before.sav" "$data/gamestate.sav"
# The game's screen pixel (x, y) under the pointer, which also keeps the keyboard's focus here.
point() {
    xdotool mousemove --window "$window" $(($1 * scale + scale / 2)) $(($2 * scale + scale / 2))
}
click() {
    taken_before=$(count_of "$recording" '^pen up')
    point "$1" "$2"
    xdotool click 1
    wait_taken "$recording" '^pen up' $((taken_before + 1))
}
# One key at a time, each taken by a frame before the next: a frame acts on the first key it
# finds. A key comes as a key, a character or both.
key() {
    for k in "$@"; do
        taken_before=$(count_of "$recording" '^\(key\|char\) ')
        xdotool key "$k"
        wait_taken "$recording" '^\(key\|char\) ' $((taken_before + 1))
    done
}
point 120 100

clipboard "no puzzle here"
xdotool key ctrl+v
wait_for 60 grep -q 'the pasted text: line 1:' "$work/err" ||
    fail "junk pasted said: $(cat "$work/err")"
key Return  # the refusal's OK

# The puzzle as nine lines with bars, the way a web page might give it.
rows=""
for r in 0 1 2 3 4 5 6 7 8; do
    line=$(echo "$puzzle" | cut -c$((r * 9 + 1))-$((r * 9 + 9)))
    rows="$rows$(echo "$line" | sed 's/\(...\)\(...\)\(...\)/\1|\2|\3/')
"
done
clipboard "$rows"
xdotool key ctrl+v
wait_for 60 grep -qx "import $puzzle" "$recording" || fail "the pasted puzzle was not brought in"
# Ctrl+C copies nothing until the new game's intro has made its board: tried until it does.
printf '%s' "$puzzle" >"$work/puzzle"
copy_gives_puzzle() { xdotool key ctrl+c; wait_for 2 clipboard_holds "$work/puzzle"; }
wait_for 60 copy_gives_puzzle || fail "Ctrl+C copied '$(clipboard_text)'"

# Moves: the cell at screen column c, row r is clicked, then its digit typed.
cell() { click $((11 + 25 * $1 + 12)) $((11 + 25 * $2 + 12)); }
digit() { echo "$solution" | cut -c$(($2 * 9 + $1 + 1)); }
cell 1 0 && key "$(digit 1 0)"
cell 2 0 && key "$(digit 2 0)"
key F2 && cell 3 0 && key "$(digit 3 0)" && key F2  # a mark in pencil mode
key ctrl+z                                           # undo the last digit
key F1 Down Down Down Down Down Right Down Return    # the menu: Themes, the second one
key F1 Down Return Return Escape                     # Save game into slot 1
cell 4 0 && key "$(digit 4 0)"

close_game "$close_window" "$window"
[ -f "$data/gamestate1.sav" ] || fail "nothing was saved into slot 1"
theme=$(od -An -tu2 -j 2294 -N 2 "$data/gamestate.sav" | tr -d ' ')
[ "$theme" = "1" ] || fail "the theme chosen is $theme, not the second one"
"$morvane" --current --data-dir "$data" >"$work/current"
[ "$(head -n 1 "$work/current")" = "$puzzle" ] || fail "the game is '$(cat "$work/current")'"

"$morvane" --headless --data-dir "$work/replay" --script "$work/session.txt" 2>"$work/replay.err" ||
    fail "the replay failed: $(cat "$work/replay.err")"
for name in gamestate.sav gameconfig.sav gamestate1.sav; do
    cmp -s "$data/$name" "$work/replay/$name" || fail "the replay's $name differs"
done
grep -q '^import ' "$work/session.txt" || fail "the recording holds no import"
grep -q '^pen down ' "$work/session.txt" || fail "the recording holds no click"
[ "$failures" -eq 0 ] || { echo "the recording:"; grep -v '^#' "$work/session.txt" | head -120; }
[ "$failures" -eq 0 ]
