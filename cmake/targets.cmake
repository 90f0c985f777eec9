# Gives a target every source file under the current folder, and `src/` as its include root.
function(clearwell_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Precompiles the library headers that nearly every file of the target reads, and any further ones given.
function(clearwell_precompile target)
    set(headers <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
        <string> <unordered_map> <variant> <vector> <fmt/format.h> ${ARGN})
    target_precompile_headers(${target} PRIVATE ${headers})

    # A precompiled header differs from build to build, so ccache is given a stable summary in its place.
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${GTest_VERSION} ${headers}")
endfunction()
