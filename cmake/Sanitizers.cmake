# A checked build: AddressSanitizer and UndefinedBehaviorSanitizer on every
# target of this tree, stopping at the first report instead of going on.
# Qt itself stays uninstrumented. Nothing is suppressed: the screen tests run
# without the leak check instead (./dev says why).
option(EKHOMETRON_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(EKHOMETRON_SANITIZE)
    if(MSVC OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "EKHOMETRON_SANITIZE needs GCC or Clang")
    endif()
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
