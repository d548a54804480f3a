#!/usr/bin/env bash
# Checks the built lingxi.exe as a Windows user would receive it: a 32-bit x86 Windows program
# (PE32, i386, the graphical subsystem) that needs no DLL but Windows' own and no function newer
# than Windows 7, of at most 1 MiB, with the program's icon at every size as its file icon, the
# pictures of its window, its name and version for Explorer's properties, and its application
# manifest.
#   executable_test.sh OBJDUMP LINGXI_EXE ASSETS_FOLDER
set -uo pipefail
objdump=$1 exe=$2 assets=$3
# shellcheck source=../resources.sh
source "$(dirname "$0")/../resources.sh"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[[ -f $exe ]] || { echo "FAIL: $exe is not there" >&2; exit 1; }
headers=$("$objdump" -p "$exe") || { echo "FAIL: $exe is not a PE file" >&2; exit 1; }

grep -q 'file format pei-i386' <<<"$headers" || fail "not an i386 PE file"
grep -Eq '^Magic[[:space:]]+010b[[:space:]]+\(PE32\)' <<<"$headers" || fail "not PE32"
grep -Eq '^Subsystem[[:space:]]+00000002' <<<"$headers" || fail "not a graphical Windows program"

# The DLLs that come with every Windows from 7 on; the C runtime is the system's msvcrt.
system_dlls='^(kernel32|user32|gdi32|ole32|oleaut32|oleacc|advapi32|shell32|comctl32|comdlg32|msvcrt|shlwapi|uxtheme|imm32|version|winmm)\.dll$'
mapfile -t dlls < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
((${#dlls[@]} > 0)) || fail "no imported DLL found"
for dll in "${dlls[@]}"; do
    lower=${dll,,}
    [[ $lower =~ $system_dlls ]] || fail "imports $dll, which Windows does not have"
done

# Functions of Windows 8 and later must be looked up at run time, or the program would not start
# on Windows 7: none of them may stand in the import table.
newer_than_7='^(GetDpiForWindow|GetDpiForSystem|GetDpiFromDpiAwarenessContext|GetSystemDpiForProcess|AdjustWindowRectExForDpi|GetSystemMetricsForDpi|SystemParametersInfoForDpi|EnableNonClientDpiScaling|SetProcessDpiAwarenessContext|SetThreadDpiAwarenessContext|GetThreadDpiAwarenessContext|GetWindowDpiAwarenessContext|GetAwarenessFromDpiAwarenessContext|AreDpiAwarenessContextsEqual|IsValidDpiAwarenessContext|GetDpiForMonitor|SetProcessDpiAwareness|GetProcessDpiAwareness|LogicalToPhysicalPointForPerMonitorDPI|PhysicalToLogicalPointForPerMonitorDPI|GetDpiForShellUIComponent|OpenThemeDataForDpi|GetSystemTimePreciseAsFileTime|CreateFile2|GetCurrentThreadStackLimits|SetThreadDescription|GetThreadDescription|WaitOnAddress|WakeByAddressSingle|WakeByAddressAll)$'
# The hint/name table of each imported DLL: "<hint> <name>" rows under "vma:  Hint/Ord Member-Name".
mapfile -t functions < <(awk '/^[[:space:]]*DLL Name:/ { inside = 1; next }
    inside && /^[[:space:]]*$/ { inside = 0 }
    inside && $1 ~ /^[0-9a-f]+$/ && NF >= 3 { print $NF }' <<<"$headers")
((${#functions[@]} > 20)) || fail "the import table's functions could not be read"
for function in "${functions[@]}"; do
    [[ ! $function =~ $newer_than_7 ]] || fail "imports $function, which Windows 7 does not have"
done

# The manifest as the resource compiler reads it back: resource type 24 (RT_MANIFEST), id 1.
windres=${objdump%objdump}windres
manifest=$("$windres" -J coff -i "$exe" -O rc 2>/dev/null |
    sed -n '/^1 24 /,/^END/p' | sed 's/""/"/g')
[[ -n $manifest ]] || fail "no application manifest (type 24, id 1)"
manifest_has() {
    grep -qF -- "$1" <<<"$manifest" || fail "the manifest lacks $1"
}
manifest_has '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>'
manifest_has '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>'
manifest_has 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'
manifest_has 'publicKeyToken="6595b64144ccf1df"'
manifest_has '<requestedExecutionLevel level="asInvoker"'
# Windows 7, 8, 8.1 and 10 (10 stands for 11 too).
for os in 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
    1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
    manifest_has "<supportedOS Id=\"{$os}\"/>"
done

size=$(stat -c %s "$exe")
((size <= 1024 * 1024)) || fail "$size bytes, more than 1 MiB"

# Explorer shows the first icon group: it lists every picture of the icon set, each one carried
# byte for byte.
icon_set=$assets/lingxi-full.ico
first_group=$(lingxi_first_icon_group "$objdump" "$exe") || fail "no icon group found"
[[ $first_group =~ ^$(lingxi_icon_group_of "$icon_set")$ ]] ||
    fail "the file's icon is not the icon set: its group is $first_group"
for ((index = 0; index < $(lingxi_icon_count "$icon_set"); index++)); do
    lingxi_carries_icon "$exe" "$icon_set" "$index" || fail "picture $index of the icon set is not in it"
done
# The window's icon at 96 DPI, and each cursor at 32, 48 and 64 pixels.
for picture in lingxi.ico {ask,explanation,verdict}{,-48,-64}.cur; do
    lingxi_carries_icon "$exe" "$assets/$picture" || fail "$picture is not in it"
done
lingxi_has_version_text "$exe" ProductName 问问灵犀 || fail "its version resource lacks the name"
lingxi_has_version_text "$exe" ProductVersion 2.0 || fail "its version resource lacks 2.0"

echo "$exe: ${size} bytes, imports ${dlls[*]}"
((failures == 0))
