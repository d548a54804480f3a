# shellcheck shell=bash
# The environment every Wine command of the tests runs in, sourced by the scripts beside it:
# the prefix and a home folder inside the given folder of the build, no Wine debugging output, no
# offer to install Mono or Gecko and no menu entries written for the desktop around. Nothing of
# the caller's environment is passed on; an X display only when one is named, and in place of
# the neutral locale a compiled one (see make-locale.sh) only when its folder is named.
lingxi_wine_environment() {
    local root=$1 display=${2:-} locale=${3:-}
    wine_environment=(
        PATH=/usr/local/bin:/usr/bin:/bin
        HOME="$root/home"
        XDG_CONFIG_HOME="$root/home/.config"
        XDG_CACHE_HOME="$root/home/.cache"
        XDG_DATA_HOME="$root/home/.local/share"
        LANG=C.UTF-8
        WINEPREFIX="$root/prefix"
        WINEARCH=win32
        WINEDEBUG=-all
        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    )
    [[ -z $display ]] || wine_environment+=(DISPLAY="$display")
    [[ -z $locale ]] || wine_environment+=(LOCPATH="$(dirname "$locale")" LANG="$(basename "$locale")")
}
