set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# One configuration serves play and development: optimised, with line numbers for backtraces.
# Contraction is off so that a run gives the same numbers on every processor.
add_compile_options(-O2 -g1 -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

set(SANITIZE "" CACHE STRING "The compiler's sanitizers to build with, like address,undefined or thread")
if(SANITIZE)
    # With sanitizers the compiler warns of faults that are not there.
    add_compile_options(-fsanitize=${SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -Wno-error
                        -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${SANITIZE})
endif()

option(FUZZ "Trace coverage for clearwell-fuzz, which is then the only program that links" OFF)
if(FUZZ)
    add_compile_options(-fsanitize-coverage=trace-pc)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
