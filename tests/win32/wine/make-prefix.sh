#!/usr/bin/env bash
# Makes a fresh 32-bit Wine prefix in the given folder (its prefix/ and home/), as the tests
# need it: started once, with 宋体 standing for AR PL UMing as on a Chinese system, since Wine has
# no Chinese face of its own. Whatever was in the folder before is removed first.
#   make-prefix.sh FOLDER [TEMPLATE]
# With a TEMPLATE folder the prefix is started there once, for this version of Wine and of these
# scripts, and each later call copies it, which takes seconds where starting one takes half a
# minute.
set -euo pipefail
here=$(dirname "$0")
root=$(realpath -m "$1")
template=${2:+$(realpath -m "$2")}
# shellcheck source=wine-environment.sh
source "$here/wine-environment.sh"

# Ends the server of the prefix in the folder, if one was left running, and empties the folder.
clear_folder() {
    local folder=$1
    lingxi_wine_environment "$folder"
    if [[ -d $folder/prefix ]]; then
        env -i "${wine_environment[@]}" wineserver -k 2>/dev/null || true
        env -i "${wine_environment[@]}" wineserver -w 2>/dev/null || true
    fi
    rm -rf "$folder"
    mkdir -p "$folder/home"
}

# Starts a new prefix in the folder and sets it up.
start_prefix() {
    local folder=$1
    clear_folder "$folder"
    lingxi_wine_environment "$folder"
    env -i "${wine_environment[@]}" wineboot -i >/dev/null 2>&1
    env -i "${wine_environment[@]}" wineserver -w

    # Written in UTF-16 with its byte order mark, as regedit reads it; names outside ASCII keep
    # their characters that way whatever the locale.
    local registry=$folder/fonts.reg
    printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
        '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
        '"宋体"="AR PL UMing CN"' '"SimSun"="AR PL UMing CN"' '' |
        iconv -f UTF-8 -t UTF-16 >"$registry"
    env -i "${wine_environment[@]}" wine regedit /S "$registry" >/dev/null 2>&1
    env -i "${wine_environment[@]}" wineserver -w
}

if [[ -z $template ]]; then
    start_prefix "$root"
    exit 0
fi

# What the template was made by: Wine's version and these scripts.
made_by=$(wine --version; cat "$0" "$here/wine-environment.sh")
if [[ ! -f $template/made-by || $(<"$template/made-by") != "$made_by" ]]; then
    start_prefix "$template"
    printf '%s' "$made_by" >"$template/made-by"
fi
clear_folder "$root"
# A whole copy, not links: the tests' programs may write into any of its files.
cp -a "$template/prefix" "$root/prefix"
# Where the template's server kept its socket, if anywhere; the copy's server makes its own.
rm -f "$root/prefix/wineserver"
