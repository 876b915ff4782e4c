#!/bin/sh
# SPDX-License-Identifier: MIT
# The menu entry and the AppStream metainfo pass their validators, and the man pages as the
# build configured them (in BUILT) read without a warning from groff; each check runs when its
# tool is installed, and the test is skipped when none is. The menu entry, the metainfo and the
# icon go by one id, which is also the window's class.
# Arguments: the source's packaging folder, the build's.
dir="$1" built="$2"
ran=0 failures=0
if command -v groff >/dev/null; then
    ran=1
    for page in "$built/morvane.6" "$built/morvane-sudoku.6"; do
        grep -n '@[A-Z_]*@' "$page" && {
            echo "FAILED: $page keeps a variable the build did not fill"; failures=$((failures + 1)); }
        warnings=$(groff -man -ww -z "$page" 2>&1)
        [ -z "$warnings" ] || { echo "FAILED: groff on $page: $warnings"; failures=$((failures + 1)); }
    done
fi
if command -v desktop-file-validate >/dev/null; then
    ran=1
    desktop-file-validate "$dir/org.morvane.Morvane.desktop" || failures=$((failures + 1))
    grep -q '^Categories=Game;LogicGame;$' "$dir/org.morvane.Morvane.desktop" || {
        echo "FAILED: the menu entry is not in Game;LogicGame"; failures=$((failures + 1)); }
fi
if command -v appstreamcli >/dev/null; then
    ran=1
    appstreamcli validate --no-net "$dir/org.morvane.Morvane.metainfo.xml" ||
        failures=$((failures + 1))
fi
id=org.morvane.Morvane
entry="$dir/$id.desktop"
for line in "StartupWMClass=$id" "Icon=$id"; do
    grep -qx "$line" "$entry" || { echo "FAILED: the menu entry has no $line"; failures=$((failures + 1)); }
done
grep -q "<id>$id</id>" "$dir/$id.metainfo.xml" &&
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$dir/$id.metainfo.xml" ||
    { echo "FAILED: the metainfo's id or launchable is not $id"; failures=$((failures + 1)); }
grep -q "RENAME $id.png" "$dir/CMakeLists.txt" ||
    { echo "FAILED: the icons are not installed as $id.png"; failures=$((failures + 1)); }
[ "$ran" -eq 1 ] || { echo "SKIPPED: none of groff, desktop-file-validate and appstreamcli is installed"; exit 77; }
[ "$failures" -eq 0 ]
