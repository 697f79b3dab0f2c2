set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Debug makes the debug build" FORCE)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Survival drains are single-precision sums that must come out the same on every processor, so nothing is fused.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 raises these falsely inside the standard library once it optimises.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
# The macro that lists a type's fields cannot know whether a base lists them too, and so whether it overrides.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-inconsistent-missing-override>)

if(CINDER_WERROR)
    add_compile_options(-Werror)
endif()

if(CINDER_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(CINDER_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz drivers need clang: use the preset fuzz")
    endif()
    # Clang 14 cannot lay out the function-type check's data beside the coverage tables of some coroutines. g++,
    # which builds the tests, has no such check either.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
