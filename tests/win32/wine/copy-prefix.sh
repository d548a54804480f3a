#!/usr/bin/env bash
# Copies the prefix that make-prefix.sh made in one folder into another, for a test that needs a
# prefix, and so a Wine server, of its own: one on its own X display, for instance, since the
# server's desktop process stays on the display of the program that started it. The files Wine
# only reads are shared by hard links; the registry, which the server rewrites, is copied.
#   copy-prefix.sh FROM TO
set -euo pipefail
from=$(realpath "$1") to=$(realpath -m "$2")
[[ -f $from/prefix/system.reg ]] || { echo "no Wine prefix in $from" >&2; exit 1; }
rm -rf "$to"
mkdir -p "$to/home"
cp -al "$from/prefix" "$to/prefix"
# Where the source's server keeps its socket; the copy's server makes its own.
rm -f "$to/prefix/wineserver"
for registry in "$to"/prefix/*.reg; do
    rm "$registry"
    cp -p "$from/prefix/$(basename "$registry")" "$registry"
done
