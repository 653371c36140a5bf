#!/usr/bin/env bash
# The launcher leaves the caller's folder current, so that qorv reads a relative FILE as
# the caller's file: with a program directory already named, and on the first start that
# copies the default one. A stand-in qorv records where it ran and what it was given.
# Usage: launcher-keeps-folder.sh SOURCE_DIR
set -euo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/caller/shows" "$tmp/defaults"
cat >"$tmp/qorv" <<'STUB'
#!/bin/sh
if [ "$1" = --print-program-dir ]; then
    [ -n "${NAMED:-}" ] && { echo "$NAMED"; exit 0; }
    exit 1
fi
{ pwd; printf '%s\n' "$@"; } >"$OUT"
STUB
chmod +x "$tmp/qorv"
export QORV_PROGRAM=$tmp/qorv QORV_DEFAULT_DATA=$tmp/defaults QORV_USER_DIR=$tmp/user

for named in /some/dir ""; do
    (cd "$tmp/caller" && NAMED=$named OUT=$tmp/out "$src/packaging/qorv-pro" shows/fed.qfd)
    [ "$(sed -n 1p "$tmp/out")" = "$tmp/caller" ] ||
        { echo "qorv ran in $(sed -n 1p "$tmp/out"), not the caller's folder" >&2; exit 1; }
    [ "$(tail -1 "$tmp/out")" = shows/fed.qfd ] ||
        { echo "the file reached qorv as $(tail -1 "$tmp/out")" >&2; exit 1; }
done
[ -d "$tmp/user" ] || { echo "the first start made no program directory" >&2; exit 1; }
echo "qorv ran in the caller's folder with the relative file, named directory or not"
