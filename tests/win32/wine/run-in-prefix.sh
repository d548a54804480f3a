#!/usr/bin/env bash
# Runs a Wine command (wine, wineserver, ...) in the prefix that make-prefix.sh made in FOLDER:
#   run-in-prefix.sh FOLDER [--display DISPLAY] COMMAND [ARGUMENT...]
# in the tests' own environment; the X display only when it is given.
set -euo pipefail
root=$(realpath -m "$1")
shift
display=
if [[ ${1:-} == --display ]]; then
    display=$2
    shift 2
fi
# shellcheck source=wine-environment.sh
source "$(dirname "$0")/wine-environment.sh"
lingxi_wine_environment "$root" "$display"
[[ -d $root/prefix ]] || { echo "no Wine prefix in $root: make it with make-prefix.sh" >&2; exit 1; }
exec env -i "${wine_environment[@]}" "$@"
