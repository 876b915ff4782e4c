#!/bin/sh
# The menu entry and the AppStream metainfo pass their validators (each when installed; the
# test is skipped when neither is).
dir="$1"
ran=0 failures=0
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
[ "$ran" -eq 1 ] || { echo "SKIPPED: neither desktop-file-validate nor appstreamcli is installed"; exit 77; }
[ "$failures" -eq 0 ]
