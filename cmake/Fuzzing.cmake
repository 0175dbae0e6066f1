# libFuzzer targets for the core (fuzz/): Clang only. Everything in the tree
# gets the fuzzer's coverage hooks and the address and undefined-behaviour
# checks, so a fault inside the core is found where it happens. A fuzzing
# build needs neither Qt nor the tests: configure it with
# -DEKHOMETRON_BUILD_APP=OFF -DEKHOMETRON_BUILD_TESTS=OFF -DEKHOMETRON_BUILD_BENCH=OFF.
option(EKHOMETRON_FUZZ "Build the libFuzzer targets (Clang)" OFF)

if(EKHOMETRON_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "EKHOMETRON_FUZZ needs Clang (e.g. -DCMAKE_CXX_COMPILER=clang++-14)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_subdirectory(${PROJECT_SOURCE_DIR}/fuzz ${PROJECT_BINARY_DIR}/fuzz)
endif()
