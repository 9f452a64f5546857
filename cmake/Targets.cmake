# Every source file in the given folders, into `variable`.
function(vessa_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# The headers that nearly every file reads; more may follow the target.
function(vessa_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <ranges> <set> <string>
        <unordered_map> <vector> ${PROJECT_SOURCE_DIR}/src/engine/Engine.h ${ARGN})
endfunction()

# A static library of every source file in the given folders.
function(vessa_library target)
    vessa_sources(sources ${ARGN})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    vessa_precompile(${target})
endfunction()
