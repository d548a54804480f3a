#!/usr/bin/env bash
# The installer under Wine, as a user's silent install and uninstall, and its version and icon: /S puts the program and its
# Start-menu shortcut in place and registers the uninstaller in the list of programs; the
# uninstaller's /S takes all of it away again.
#   installer_test.sh WINE_FOLDER INSTALLER ICON
set -uo pipefail
here=$(dirname "$0")
root=$(realpath -m "$1") installer=$(realpath "$2") icon=$(realpath "$3")
run() { "$here/../wine/run-in-prefix.sh" "$root" "$@"; }
# shellcheck source=../resources.sh
source "$here/../resources.sh"

drive=$root/prefix/drive_c
program_folder="$drive/Program Files/AskLingxi"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/问问灵犀.lnk"
key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\AskLingxi'
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The uninstaller's registry key as text, empty when it is not there.
uninstall_entry() {
    local exported=$drive/lingxi-uninstall-entry.reg
    rm -f "$exported"
    run wine reg export "$key" 'C:\lingxi-uninstall-entry.reg' >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$exported" | tr -d '\r'
    rm -f "$exported"
}

# Waits up to a minute for a condition, as the uninstaller runs on from a copy of itself.
eventually() {
    local i
    for ((i = 0; i < 120; i++)); do
        "$@" && return 0
        sleep 0.5
    done
    return 1
}

# The installer's version resource names the version, as Explorer's properties show it.
lingxi_has_version_text "$installer" ProductVersion 2.0 || fail "the installer's version is not 2.0"
lingxi_carries_icon "$installer" "$icon" || fail "the installer does not carry the program's icon"

[[ ! -e $program_folder ]] || fail "the program is installed before the installer ran"
run wine "$installer" /S || fail "the installer ended with $?"

[[ -f $program_folder/lingxi.exe ]] || fail "lingxi.exe was not installed"
cmp -s "$program_folder/lingxi.exe" "$(dirname "$installer")/lingxi.exe" ||
    fail "the installed lingxi.exe is not the built one"
if [[ -f $program_folder/uninstall.exe ]]; then
    lingxi_carries_icon "$program_folder/uninstall.exe" "$icon" ||
        fail "the uninstaller does not carry the program's icon"
else
    fail "no uninstaller was installed"
fi
if [[ -f $shortcut ]]; then
    # The shortcut's target and its icon, both the installed program, as UTF-16 strings.
    targets=$(strings -e l "$shortcut" | grep -ic 'C:\\Program Files\\AskLingxi\\lingxi.exe')
    ((targets >= 1)) || fail "the shortcut does not lead to the installed program"
else
    fail "no Start-menu shortcut"
fi

entry=$(uninstall_entry)
for line in '"DisplayName"="问问灵犀"' '"DisplayVersion"="2.0"' \
    '"DisplayIcon"="C:\\Program Files\\AskLingxi\\lingxi.exe,0"' \
    '"UninstallString"="\"C:\\Program Files\\AskLingxi\\uninstall.exe\""'; do
    grep -qxF "$line" <<<"$entry" || fail "the uninstaller's entry lacks $line"
done

run wine "$program_folder/uninstall.exe" /S || fail "the uninstaller ended with $?"
eventually test ! -e "$program_folder" || fail "the program's folder is still there"
[[ ! -e $shortcut ]] || fail "the shortcut is still there"
[[ -z $(uninstall_entry) ]] || fail "the uninstaller is still registered"

((failures == 0))
