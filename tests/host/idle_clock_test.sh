#!/bin/sh
# SPDX-License-Identifier: MIT
# An idle board's clock keeps time. Its second comes on a frame nobody sees, which the desktop
# runs late, together with the frame that shows it: the late frame must still run at its own
# time on the clock, or every second would last a frame period longer. The run is recorded,
# and the recording gives each frame's time.
morvane="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

"$morvane" --frames 240 --data-dir "$work/data" --record "$work/session.txt" 2>"$work/err" ||
    { echo "FAILED: the run ended with $?"; cat "$work/err"; exit 1; }

# A "clock N" line gives the frames of the next "frames" line N ms each; the others are 33 ms,
# the game's frame at 30 a second. The frame after a pause of over half a second is the one
# the clock's second brought; each is measured from the one before it.
awk '
    BEGIN { length_ = 33; seconds = 0; failures = 0 }
    $1 == "pass" { time += $2 }
    $1 == "clock" { length_ = $2; next }
    $1 == "frames" {
        for (i = 0; i < $2; ++i) {
            time += length_
            if (time - last > 500) {
                if (previous > 0) {
                    ++seconds
                    apart = time - previous
                    if (apart < 1000 || apart >= 1020) {
                        printf "FAILED: a second of the clock came %d ms after the last\n", apart
                        ++failures
                    }
                }
                previous = time
            }
            last = time
        }
    }
    { length_ = 33 }
    END {
        if (seconds < 3) { printf "FAILED: %d idle seconds recorded, not 3 or more\n", seconds; ++failures }
        exit failures > 0
    }' "$work/session.txt" || { grep -v '^#' "$work/session.txt" | tail -n 40; exit 1; }
