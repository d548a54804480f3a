#!/usr/bin/env bash
# Starts the Wine server of the prefix in the given folder and keeps it running until
# end-prefix.sh ends it, so that the tests sharing that prefix all connect to one server. A new
# prefix has no record yet of the folder its server keeps its socket in: two Wine programs started
# in it at the same moment each choose one and write it down, and the one whose choice is
# overwritten fails ("chdir to /tmp/wine-.../server-...: No such file or directory").
#   serve-prefix.sh FOLDER
set -euo pipefail
here=$(dirname "$0")
folder=$(realpath -m "$1")
# The server returns once it is ready for programs. It keeps whatever error output it was given
# for as long as it runs, and so do the system's own processes that the first program starts
# (services, devices, the desktop's), which stay as long as the server: a test runner would wait on
# that output, so a file takes it, and they are started here, before any test.
log=$folder/server.log
if ! "$here/run-in-prefix.sh" "$folder" wineserver --persistent </dev/null >/dev/null 2>"$log" ||
    ! "$here/run-in-prefix.sh" "$folder" wine wineboot </dev/null >>"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
