#!/usr/bin/env bash
# Runs a Wine command (wine, wineserver, ...) in the prefix that make-prefix.sh made in FOLDER:
#   run-in-prefix.sh FOLDER [--locale COMPILED_LOCALE] [--display DISPLAY] COMMAND [ARGUMENT...]
# in the tests' own environment; the X display only when it is given. Wine takes the system's
# language, and with it the code page of the programs' texts, from the locale: a locale that
# make-locale.sh compiled (zh_CN.UTF-8: code page 936); without one, the tests' neutral locale
# gives code page 1252.
set -euo pipefail
root=$(realpath -m "$1")
shift
display= locale=
if [[ ${1:-} == --locale ]]; then
    locale=$2
    shift 2
fi
if [[ ${1:-} == --display ]]; then
    display=$2
    shift 2
fi
# shellcheck source=wine-environment.sh
source "$(dirname "$0")/wine-environment.sh"
lingxi_wine_environment "$root" "$display" "$locale"
[[ -d $root/prefix ]] || { echo "no Wine prefix in $root: make it with make-prefix.sh" >&2; exit 1; }
exec env -i "${wine_environment[@]}" "$@"
