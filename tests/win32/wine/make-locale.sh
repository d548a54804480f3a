#!/usr/bin/env bash
# Compiles a Linux locale into a folder of the build, for Wine to take its system language (and
# with it the programs' code page) from, without installing the locale on the machine:
#   make-locale.sh FOLDER LANGUAGE_TERRITORY
# leaves FOLDER/LANGUAGE_TERRITORY.UTF-8, which run-in-prefix.sh takes with --locale.
set -euo pipefail
folder=$(realpath -m "$1") locale=$2
mkdir -p "$folder"
rm -rf "${folder:?}/$locale.UTF-8"
localedef -i "$locale" -f UTF-8 "$folder/$locale.UTF-8"
