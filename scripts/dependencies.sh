# Installs the Debian packages that are missing from the given list; sourced by run.sh and test.sh.

# What building and running the program needs; ccache makes every build after the first quick.
LINGXI_BUILD_PACKAGES=(
    g++ cmake make pkgconf ccache
    qt6-base-dev libgl-dev
    libjpeg62-turbo-dev
    fonts-arphic-uming
)
# What the tests need on top: GoogleTest, an X server, a window manager, input and screen tools,
# a processor emulator for the picture generator, the tools that build the Debian package and
# check what it holds, git for the builds of one commit that must give the same bytes, and clang
# with libFuzzer and the symbolizer for the fuzzing and sanitizer runs.
LINGXI_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev qt6-base-private-dev
    xvfb xfonts-base xauth openbox x11-utils x11-xserver-utils libx11-dev libxtst-dev libxfixes-dev
    libc-bin procps qemu-user
    dpkg-dev binutils file desktop-file-utils appstream appstream-compose git
    clang libclang-rt-14-dev llvm
)

# What bench/run.sh needs on top of the tests: instruction counts and the timing library.
LINGXI_BENCH_PACKAGES=(
    valgrind libbenchmark-dev
)

# What scripts/build-windows.sh and the tests of the Windows program need on top: the 32-bit
# Windows cross-compiler with the posix thread model, an assembler for libjpeg-turbo's SIMD code,
# the installer maker, Wine with both its halves (the tests run 32-bit prefixes), and GoogleTest's
# source to build for Windows.
# Without the 32-bit X cursor library Wine shows every cursor in two colours, without its alpha;
# without the 32-bit Xinerama library it sees one monitor as large as the X screen, however many
# the screen is divided into.
# The locales' sources give the tests a Chinese system under Wine (code page 936).
LINGXI_WINDOWS_PACKAGES=(
    g++-mingw-w64-i686-posix cmake make ccache nasm dpkg-dev
    nsis wine wine64 wine32:i386 libxcursor1:i386 libxinerama1:i386 googletest locales
)

lingxi_install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]} == 0)) && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null
}

# Lets apt install packages of the given foreign architecture, as 32-bit Wine needs.
lingxi_add_architecture() {
    local architecture=$1
    [[ $(dpkg --print-architecture) == "$architecture" ]] && return 0
    dpkg --print-foreign-architectures | grep -qx "$architecture" && return 0
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" dpkg --add-architecture "$architecture"
}
