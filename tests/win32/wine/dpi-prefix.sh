#!/usr/bin/env bash
# Copies the prefix that make-prefix.sh made in one folder into another (copy-prefix.sh) and sets
# the copy's screen resolution to the given dots per inch, where Wine reads it: the user's
# desktop settings, and the machine's font settings as older Windows kept it.
#   dpi-prefix.sh FROM TO DPI
set -euo pipefail
here=$(dirname "$0")
from=$1 to=$2 dpi=$3
[[ $dpi =~ ^[0-9]+$ ]] && ((dpi > 0)) || { echo "no resolution: $dpi" >&2; exit 1; }
"$here/copy-prefix.sh" "$from" "$to"
registry=$(realpath -m "$to")/dpi.reg
value=$(printf 'dword:%08x' "$dpi")
printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
    '[HKEY_CURRENT_USER\Control Panel\Desktop]' "\"LogPixels\"=$value" '' \
    '[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts]' \
    "\"LogPixels\"=$value" '' >"$registry"
"$here/run-in-prefix.sh" "$to" wine regedit /S "$registry" >/dev/null 2>&1
"$here/run-in-prefix.sh" "$to" wineserver -w
grep -qi "\"LogPixels\"=$value" "$to/prefix/user.reg" ||
    { echo "the resolution did not reach the copy's registry" >&2; exit 1; }
