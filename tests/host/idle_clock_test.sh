#!/bin/sh
# SPDX-License-Identifier: MIT
# An idle board's clock keeps time. Its second comes on a frame nobody sees, which the desktop
# runs late, together with the frame that shows it: the late frame must still run at its own
# time on the game's clock, or every second would last a frame period longer. The run is
# recorded, and the recording gives the game's clock at each frame. What is checked is the
# game's clock, not the wall clock: a frame that a busy machine runs late moves the seconds
# after it by as much, and such seconds are left out, but one second at least is judged.
morvane="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

"$morvane" --frames 240 --data-dir "$work/data" --record "$work/session.txt" 2>"$work/err" ||
    { echo "FAILED: the run ended with $?"; cat "$work/err"; exit 1; }

# A "clock N" line gives the frames of the next "frames" line N ms each; the others are 33 ms,
# the game's frame at 30 a second. A frame after a pause of over half a second is one that a
# second of the clock brought. It is judged against the second before it when the frames
# between the two, and the frame before that second, were on time: then it must come at least
# 1000 ms and less than a frame period more after it.
awk '
    BEGIN { length_ = 33; frames = 0 }
    $1 == "pass" { time += $2 }
    $1 == "clock" { length_ = $2; next }
    $1 == "frames" {
        for (i = 0; i < $2; ++i) { time += length_; ++frames; at[frames] = time; took[frames] = length_ }
    }
    { length_ = 33 }
    END {
        seconds = 0; judged = 0; failures = 0; previous = 0
        for (f = 1; f <= frames; ++f) {
            if (took[f] <= 500) continue
            ++seconds
            if (previous > 1 && took[previous - 1] <= 500) {
                onTime = 1
                for (g = previous + 1; g < f; ++g) if (took[g] > 500) onTime = 0
                if (onTime) {
                    ++judged
                    apart = at[f] - at[previous]
                    if (apart < 1000 || apart >= 1033) {
                        printf "FAILED: a second of the clock came %d ms after the last\n", apart
                        ++failures
                    }
                }
            }
            previous = f
        }
        if (seconds < 3) { printf "FAILED: %d idle seconds recorded, not 3 or more\n", seconds; ++failures }
        else if (judged == 0) { printf "FAILED: no idle second came after frames on time\n"; ++failures }
        else if (failures == 0) printf "%d idle seconds, %d judged, each on time\n", seconds, judged
        exit failures > 0
    }' "$work/session.txt" || { grep -v '^#' "$work/session.txt" | tail -n 40; exit 1; }
