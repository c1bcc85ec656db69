# WebAssembly through Debian's emscripten (3.1.6, with its prebuilt system
# libraries): its own toolchain file, plus what the program needs of it. Tests
# run under node as a single .js file each (Node 20's fetch() would otherwise
# try to load the .wasm beside it and fail on a file: address), with the real
# file system of the machine (the corpus in the build folder) and C++
# exceptions, which emscripten turns off by default.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sSINGLE_FILE=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sSTACK_SIZE=1048576")
