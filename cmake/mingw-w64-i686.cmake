# Cross-builds for 32-bit Windows with Debian's mingw-w64: the posix thread model (for
# std::thread and thread_local in the reading library) and everything linked statically, so that
# lingxi.exe needs no DLL but Windows' own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(LINGXI_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${LINGXI_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LINGXI_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${LINGXI_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${LINGXI_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
