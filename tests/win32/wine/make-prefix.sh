#!/usr/bin/env bash
# Makes a fresh 32-bit Wine prefix in the given folder (its prefix/ and home/), as the tests
# need it: started once, with 宋体 standing for AR PL UMing as on a Chinese system, since Wine has
# no Chinese face of its own. Whatever was in the folder before is removed first.
set -euo pipefail
root=$(realpath -m "$1")
# shellcheck source=wine-environment.sh
source "$(dirname "$0")/wine-environment.sh"
lingxi_wine_environment "$root"

# A prefix left by an earlier run may still have its server running.
if [[ -d $root/prefix ]]; then
    env -i "${wine_environment[@]}" wineserver -k 2>/dev/null || true
    env -i "${wine_environment[@]}" wineserver -w 2>/dev/null || true
fi
rm -rf "$root"
mkdir -p "$root/home"

env -i "${wine_environment[@]}" wineboot -i >/dev/null 2>&1
env -i "${wine_environment[@]}" wineserver -w

# Written in UTF-16 with its byte order mark, as regedit reads it; names outside ASCII keep
# their characters that way whatever the locale.
registry=$root/fonts.reg
printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
    '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
    '"宋体"="AR PL UMing CN"' '"SimSun"="AR PL UMing CN"' '' |
    iconv -f UTF-8 -t UTF-16 >"$registry"
env -i "${wine_environment[@]}" wine regedit /S "$registry" >/dev/null 2>&1
env -i "${wine_environment[@]}" wineserver -w
