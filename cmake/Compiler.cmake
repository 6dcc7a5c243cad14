if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines (it frees temporaries of a "
                        "co_await twice). Use Clang 19, as the presets do, or GCC 13 or later.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wimplicit-fallthrough)
# Debian 12's standard library calls one of its own deprecated functions in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# The same seed gives the same game on every machine, so the compiler may not fuse multiplications and additions.
add_compile_options(-ffp-contract=off -fno-math-errno)

# Paths are hashed relative to the repository, so that clones share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=include_file_ctime,include_file_mtime ${CCACHE})
endif()

# Each segment starts a page of its own. Packed, this linker can start the part that is made read-only after relocation
# in a page that nothing maps, and then the program does not load ("cannot apply additional memory protection").
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()
