#!/usr/bin/env bash
# Starts the real qorv through the desktop launcher under Xvfb, as a new user would on a
# fresh account: the launcher copies the default program directory, the main window comes
# up, and a screenshot of the screen shows it (not a blank screen).
# Usage: start-under-xvfb.sh QORV SOURCE_DIR TITLE [SHOT.png]; TITLE is the main window's.
set -euo pipefail
qorv=$1
src=$2
title=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
shot=${4:-$tmp/shot.png}

export HOME=$tmp XDG_DATA_HOME=$tmp/share XDG_CONFIG_HOME=$tmp/config
export QORV_PROGRAM=$qorv QORV_DEFAULT_DATA=$src/data
unset QORV_DIR QT_QPA_PLATFORM

"$src/tools/with-xvfb" bash -c '
    "$1/packaging/qorv-pro" & pid=$!
    for _ in $(seq 1 100); do
        sleep 0.2
        xwininfo -root -tree | grep -qF "$4\"" && break
    done
    sleep 1
    xwininfo -root -tree > "$2/windows.txt"
    import -window root "$3"
    kill $pid
    wait $pid || true
' _ "$src" "$tmp" "$shot" "$title"

grep -qF "$title\"" "$tmp/windows.txt" || { echo "no main window" >&2; exit 1; }
[ -f "$XDG_DATA_HOME/qorv-pro/moves/moves.qms" ] || { echo "no program directory copy" >&2; exit 1; }
[ -f "$XDG_DATA_HOME/qorv-pro/sample.qfd" ] || { echo "no sample federation" >&2; exit 1; }
colors=$(convert "$shot" -format %k info:)
[ "$colors" -gt 20 ] || { echo "the screen is blank ($colors colours)" >&2; exit 1; }
echo "main window up, $colors colours on screen"
