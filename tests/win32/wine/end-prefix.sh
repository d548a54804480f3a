#!/usr/bin/env bash
# Ends the Wine server of the prefix in the given folder, with whatever still runs in it, if it
# is running at all.
set -euo pipefail
here=$(dirname "$0")
"$here/run-in-prefix.sh" "$1" wineserver -k 2>/dev/null || true
