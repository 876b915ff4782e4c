#!/bin/sh
# SPDX-License-Identifier: MIT
# Whatever stands where a save file should be, the game leaves it as it is: only "no such file"
# means missing. Each case is the command that found the fault: the file made unreadable (as a
# normal user), a FIFO, a dangling link, a link loop and a folder at the save's name. The game
# says it cannot read the file, does not save over it (so the exit reports a failure with 1),
# and the thing itself is still there afterwards. A damaged file is set aside with one line.
morvane="$1"
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $1"; [ -s "$work/err" ] && cat "$work/err"; failures=$((failures + 1)); }

# A normal user to run as: ourselves when we are one, else nobody through setpriv.
as_user=""
if [ "$(id -u)" -eq 0 ]; then
    if setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
        as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
    else
        as_user="none"
    fi
fi

# fresh NAME [user]: a data folder holding the saves a first session left; the user's own
# when asked.
fresh() {
    data="$work/$1"
    printf 'frames 3\nquit\n' | "$morvane" --headless --data-dir "$data" >/dev/null 2>&1 ||
        fail "$1: the first session"
    [ "$2" = user ] && [ -n "$as_user" ] && chown -R 65534:65534 "$data"
}

# run CASE [USER]: forty frames and the exit, under the user when asked.
run() {
    runner=""
    [ "$2" = user ] && [ "$as_user" != none ] && runner="$as_user"
    printf 'frames 40\ndump\nquit\n' | $runner "$morvane" --headless --data-dir "$data" \
        >"$work/out" 2>"$work/err"
    status=$?
}

# As a normal user, chmod 000 both files: the game said nothing and replaced them at exit.
if [ "$as_user" = none ]; then
    echo "SKIPPED: chmod 000 as a normal user (no unprivileged user can be made here)"
else
    fresh unreadable user
    cp "$data/gameconfig.sav" "$work/config.before"
    chmod 000 "$data/gamestate.sav" "$data/gameconfig.sav"
    run unreadable user
    [ $status -eq 1 ] || fail "chmod 000: the status was $status"
    for name in gamestate.sav gameconfig.sav; do
        grep -q "cannot read $name: Permission denied; it is kept as it is and not saved over" \
            "$work/err" || fail "chmod 000: nothing said about $name"
        grep -q "not saving over $name: it could not be read" "$work/err" ||
            fail "chmod 000: the exit did not refuse $name"
        [ "$(stat -c %a "$data/$name")" = 0 ] || fail "chmod 000: $name was replaced"
    done
    cmp -s "$work/config.before" "$data/gameconfig.sav" || fail "chmod 000: the statistics changed"
fi

# CASE PLANT TEST REASON: what stands at gamestate.sav, how to see it is still there, and the
# reason the game gives.
while IFS='|' read -r name plant check reason; do
    fresh "$name"
    rm -f "$data/gamestate.sav"
    (cd "$data" && eval "$plant")
    run "$name"
    [ $status -eq 1 ] || fail "$name: the status was $status"
    grep -q "cannot read gamestate.sav: $reason" "$work/err" || fail "$name: the reason said"
    (cd "$data" && eval "$check") || fail "$name: what stood at gamestate.sav was replaced"
    [ -e "$data/gamestate.sav.damaged" ] && fail "$name: set aside as damaged"
    [ -e "$work/elsewhere" ] && fail "$name: the link's target was made"
    [ -s "$data/gameconfig.sav" ] || fail "$name: the configuration was not saved beside it"
done <<'CASES'
fifo|mkfifo gamestate.sav|test -p gamestate.sav|not a regular file
dangling|ln -s ../elsewhere gamestate.sav|test -L gamestate.sav|not a regular file
loop|ln -s gamestate.sav gamestate.sav|test -L gamestate.sav|not a regular file
folder|mkdir gamestate.sav|test -d gamestate.sav|not a regular file
CASES

# A damaged file is set aside, said in one line, and shown in the game.
fresh damaged
head -c 100 "$data/gamestate.sav" >"$work/short" && mv "$work/short" "$data/gamestate.sav"
run damaged
[ $status -eq 0 ] || fail "damaged: the status was $status"
[ "$(cat "$work/err")" = "morvane: gamestate.sav is damaged: kept as gamestate.sav.damaged" ] ||
    fail "damaged: it said: $(cat "$work/err")"
[ "$(wc -c <"$data/gamestate.sav.damaged")" -eq 100 ] || fail "damaged: not kept"
grep -q '"dialog":19' "$work/out" || fail "damaged: the game did not show it: $(cat "$work/out")"

# The largest time would wrap at the next tick: refused as damaged.
fresh clock
printf '\377\377\377\177' | dd of="$data/gamestate.sav" bs=1 seek=1880 conv=notrunc 2>/dev/null
run clock
grep -qx "morvane: gamestate.sav is damaged: kept as gamestate.sav.damaged" "$work/err" ||
    fail "elapsedSeconds 2147483647 was not refused"

# A folder at NAME.damaged and a damaged NAME: the game said "kept as NAME.damaged", kept
# nothing and then saved over the damaged file. It goes to the next free name, which the
# notice names; with no free name it stays where it is, unread and not saved over.
for name in gamestate.sav gameconfig.sav; do
    fresh "aside-$name"
    mkdir "$data/$name.damaged"
    head -c 100 "$data/$name" >"$work/short" && mv "$work/short" "$data/$name"
    run "aside-$name"
    [ $status -eq 0 ] || fail "$name.damaged a folder: the status was $status"
    grep -qx "morvane: $name is damaged: kept as $name.damaged.1" "$work/err" ||
        fail "$name.damaged a folder: it said: $(cat "$work/err")"
    [ "$(wc -c <"$data/$name.damaged.1")" -eq 100 ] || fail "$name.damaged a folder: not kept"
    [ -d "$data/$name.damaged" ] || fail "$name.damaged a folder: the folder went"

    fresh "stuck-$name"
    for copy in "" $(seq 1 99); do mkdir "$data/$name.damaged${copy:+.$copy}"; done
    head -c 100 "$data/$name" >"$work/short" && mv "$work/short" "$data/$name"
    run "stuck-$name"
    [ $status -eq 1 ] || fail "no name free for $name: the status was $status"
    grep -qx "morvane: $name is damaged and cannot be set aside; it is kept as it is and not saved over" \
        "$work/err" || fail "no name free for $name: it said: $(cat "$work/err")"
    grep -q "kept as .*damaged" "$work/err" && fail "no name free for $name: said it was kept elsewhere"
    [ "$(wc -c <"$data/$name")" -eq 100 ] || fail "no name free for $name: saved over"
done
[ "$failures" -eq 0 ]
