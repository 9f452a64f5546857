if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles temporaries inside co_await, "
                        "without a warning. Use clang 19: cmake --preset release")
endif()

option(VESSA_WARNINGS_AS_ERRORS "Fail the build on a warning" OFF)
option(VESSA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(VESSA_FUZZ "Instrument for libFuzzer and build the fuzz targets" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Structs of options are filled by naming only what differs from the defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(VESSA_WARNINGS_AS_ERRORS)
    # Deprecations are left out: the stable sort of libstdc++ 12 trips over one of its own.
    add_compile_options(-Werror -Wno-deprecated-declarations)
endif()
if(VESSA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(VESSA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
