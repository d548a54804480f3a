#!/usr/bin/env bash
# The installer under Wine as users meet it, on a virtual X display of its own with the real
# lingxi.exe running where that matters:
# - its version and icon;
# - a silent install into a folder of the user's choice: the program, the uninstaller, the
#   shortcut in the common Start menu and the full entry in the list of programs;
# - a second install goes into the folder of the first and leaves one entry;
# - while lingxi.exe runs, the silent installer and uninstaller end non-zero and change nothing,
#   and the interactive installer asks before anything is changed;
# - the silent uninstall leaves no file, folder, shortcut or key of ours;
# - the install for the current user alone: the user's programs folder, Start menu and key;
# - /AllUsers chooses Program Files and the machine's key.
#   installer_test.sh SHARED_WINE_FOLDER OWN_WINE_FOLDER INSTALLER ICON HOME_PAGE_HEADER
# The run's prefix in SHARED_WINE_FOLDER is copied into OWN_WINE_FOLDER, whose Wine server belongs
# to this test's display and is ended with it.
set -uo pipefail
here=$(dirname "$0")
shared=$(realpath -m "$1") root=$(realpath -m "$2") installer=$(realpath "$3") icon=$(realpath "$4")
# The address the program's explanation opens, which the list of programs links too.
home_page=$(grep -o 'http://[^" ]*' "$5" | head -n 1)
# shellcheck source=../resources.sh
source "$here/../resources.sh"

"$here/../wine/copy-prefix.sh" "$shared" "$root" || exit 1
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    "$here/../wine/end-prefix.sh" "$root"
    [[ -z $xvfb_pid ]] || kill "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Waits up to a minute for a condition: the uninstaller runs on from a copy of itself, programs
# start and windows appear in their own time.
eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.25
    done
}

# A display of our own, its number chosen by the server.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
eventually test -s "$work/display" || { echo "the X server did not start" >&2; exit 1; }
display=:$(head -n 1 "$work/display")
run() { "$here/../wine/run-in-prefix.sh" "$root" --display "$display" "$@"; }

drive=$root/prefix/drive_c
# The Unix path of a Windows path, and of the folders Windows names by environment variables.
unix_path() {
    local path
    path=$(run winepath -u "$1" 2>/dev/null | tr -d '\r')
    echo "${path/#"$root/prefix/dosdevices/c:"/$drive}"
}
windows_variable() { run wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'; }
user_programs_windows="$(windows_variable LOCALAPPDATA)\\Programs\\AskLingxi"
user_programs=$(unix_path "$user_programs_windows")
user_shortcut="$(unix_path "$(windows_variable APPDATA)")/Microsoft/Windows/Start Menu/Programs/问问灵犀.lnk"
common_shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/问问灵犀.lnk"
program_files="$drive/Program Files/AskLingxi"
chosen_windows='C:\Games\AskLingxi'
chosen="$drive/Games/AskLingxi"
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\AskLingxi'
machine_key="HKEY_LOCAL_MACHINE\\$key"
user_key="HKEY_CURRENT_USER\\$key"
[[ -n $user_programs && $user_programs == "$drive"/* ]] ||
    { echo "the user's programs folder is not known: $user_programs" >&2; exit 1; }

# The uninstaller's registry key as text, empty when it is not there.
uninstall_entry() {
    local exported=$drive/lingxi-uninstall-entry.reg
    rm -f "$exported"
    run wine reg export "$1" 'C:\lingxi-uninstall-entry.reg' >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$exported" | tr -d '\r'
    rm -f "$exported"
}

# The entry under the key names the install in the Windows folder, whose Unix path is given.
#   check_entry KEY WINDOWS_FOLDER UNIX_FOLDER
check_entry() {
    local entry folder=${2//\\/\\\\} bytes kib line
    entry=$(uninstall_entry "$1")
    # The installed files' size in KiB, as the list of programs shows it.
    bytes=$(($(stat -c %s "$3/lingxi.exe") + $(stat -c %s "$3/uninstall.exe")))
    kib=$(((bytes + 1023) / 1024))
    for line in '"DisplayName"="问问灵犀"' '"Publisher"="Lingxi developers"' \
        '"DisplayVersion"="2.0"' '"VersionMajor"=dword:00000002' '"VersionMinor"=dword:00000000' \
        "\"DisplayIcon\"=\"$folder\\\\lingxi.exe,0\"" "\"URLInfoAbout\"=\"$home_page\"" \
        "\"InstallLocation\"=\"$folder\"" \
        "\"UninstallString\"=\"\\\"$folder\\\\uninstall.exe\\\"\"" \
        "\"QuietUninstallString\"=\"\\\"$folder\\\\uninstall.exe\\\" /S\""; do
        grep -qxF "$line" <<<"$entry" || fail "the entry under $1 lacks $line"
    done
    # Rounded either way.
    grep -qxE "\"EstimatedSize\"=dword:($(printf '%08x|%08x' "$kib" $((bytes / 1024))))" \
        <<<"$entry" || fail "the entry under $1 does not give the size, $kib KiB"
}

# The program and its uninstaller in the folder, and a shortcut to it.
#   check_files UNIX_FOLDER WINDOWS_FOLDER SHORTCUT
check_files() {
    cmp -s "$1/lingxi.exe" "$(dirname "$installer")/lingxi.exe" ||
        fail "the built lingxi.exe is not installed in $1"
    if [[ -f $1/uninstall.exe ]]; then
        lingxi_carries_icon "$1/uninstall.exe" "$icon" ||
            fail "the uninstaller does not carry the program's icon"
    else
        fail "no uninstaller in $1"
    fi
    if [[ -f $3 ]]; then
        # The shortcut's target and its icon, both the installed program, as UTF-16 strings.
        strings -e l "$3" | grep -qiF "$2\\lingxi.exe" ||
            fail "the shortcut $3 does not lead to $2\\lingxi.exe"
    else
        fail "no shortcut $3"
    fi
}

# Nothing of ours anywhere: folders, shortcuts, keys.
nothing_installed() {
    [[ ! -e $chosen && ! -e $program_files && ! -e $user_programs && ! -e $common_shortcut &&
        ! -e $user_shortcut && -z $(uninstall_entry "$machine_key") &&
        -z $(uninstall_entry "$user_key") ]]
}

# Runs the uninstaller as the list of programs does, and waits until it has taken everything away.
uninstall_silently() {
    run wine "$1\\uninstall.exe" /S || fail "the uninstaller in $1 ended with $?"
    eventually nothing_installed || fail "the uninstall from $1 left something behind"
}

# Starts the installed lingxi.exe and waits for its window on the display.
start_program() {
    run wine "$1\\lingxi.exe" >/dev/null 2>&1 &
    eventually x_window_of lingxi.exe || fail "lingxi.exe showed no window"
}
x_window_of() { xwininfo -display "$display" -root -tree 2>/dev/null | grep -qF "(\"$1\" "; }

# The installer's version resource names the version, as Explorer's properties show it.
lingxi_has_version_text "$installer" ProductVersion 2.0 || fail "the installer's version is not 2.0"
lingxi_carries_icon "$installer" "$icon" || fail "the installer does not carry the program's icon"
nothing_installed || fail "something of ours is there before the installer ran"

# For all users, into a folder of the user's choice.
run wine "$installer" /S "/D=$chosen_windows" || fail "the installer ended with $?"
check_files "$chosen" "$chosen_windows" "$common_shortcut"
check_entry "$machine_key" "$chosen_windows" "$chosen"
[[ -z $(uninstall_entry "$user_key") ]] || fail "an install for all users wrote the user's key"

# Again, without a folder: the first one's.
run wine "$installer" /S || fail "the second install ended with $?"
[[ ! -e $program_files ]] || fail "the second install went into Program Files"
check_files "$chosen" "$chosen_windows" "$common_shortcut"
check_entry "$machine_key" "$chosen_windows" "$chosen"
[[ -z $(uninstall_entry "$user_key") ]] || fail "the second install added an entry"

# While the program runs: nothing changes, the silent ways end non-zero, the interactive installer
# asks. The uninstaller's exit code is the one of the copy of itself it runs from; its copy is run
# here as Windows' own tools wait for it, with _?= naming the folder.
start_program "$chosen_windows"
entry_before=$(uninstall_entry "$machine_key")
files_before=$(stat -c '%n %s %Y' "$chosen"/* "$common_shortcut")
run wine "$installer" /S
status=$?
((status != 0)) || fail "the silent installer ended with 0 while lingxi.exe runs"
cp "$chosen/uninstall.exe" "$drive/uninstaller-copy.exe"
run wine cmd /c "C:\\uninstaller-copy.exe /S _?=$chosen_windows"
status=$?
((status != 0)) || fail "the silent uninstaller ended with 0 while lingxi.exe runs"
rm -f "$drive/uninstaller-copy.exe"
run wine "$installer" >/dev/null 2>&1 &
eventually x_window_of "$(basename "$installer")" ||
    fail "the interactive installer showed nothing while lingxi.exe runs"
[[ $(uninstall_entry "$machine_key") == "$entry_before" ]] ||
    fail "the entry changed while lingxi.exe runs"
[[ $(stat -c '%n %s %Y' "$chosen"/* "$common_shortcut") == "$files_before" ]] ||
    fail "the installed files changed while lingxi.exe runs"
[[ ! -e $program_files && ! -e $user_programs ]] ||
    fail "a folder was made while lingxi.exe runs"
run wine taskkill /F /IM "$(basename "$installer")" >/dev/null 2>&1
run wine taskkill /F /IM lingxi.exe >/dev/null 2>&1
eventually eval '! x_window_of lingxi.exe' || fail "lingxi.exe did not end"

uninstall_silently "$chosen_windows"

# For the current user alone, then again without a choice: the same folder, one entry.
run wine "$installer" /S /CurrentUser || fail "the install for the current user ended with $?"
check_files "$user_programs" "$user_programs_windows" "$user_shortcut"
check_entry "$user_key" "$user_programs_windows" "$user_programs"
run wine "$installer" /S || fail "the second install for the current user ended with $?"
check_entry "$user_key" "$user_programs_windows" "$user_programs"
[[ ! -e $program_files && ! -e $common_shortcut && -z $(uninstall_entry "$machine_key") ]] ||
    fail "an install for the current user wrote outside the user's own places"
uninstall_silently "$user_programs_windows"

# /AllUsers: Program Files and the machine's key.
run wine "$installer" /S /AllUsers || fail "the install for all users ended with $?"
check_files "$program_files" 'C:\Program Files\AskLingxi' "$common_shortcut"
check_entry "$machine_key" 'C:\Program Files\AskLingxi' "$program_files"
uninstall_silently 'C:\Program Files\AskLingxi'

((failures == 0)) && echo "installer: all cases passed"
((failures == 0))
