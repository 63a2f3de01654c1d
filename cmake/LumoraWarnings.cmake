# SPDX-License-Identifier: GPL-3.0-or-later
# Our own targets build with every useful warning. Our scripts and CI make a
# warning an error; a packager's plain build does not, because a newer or older
# compiler may warn falsely inside the standard library (GCC 12's -Wrestrict in
# std::string at -O2 is one).
option(LUMORA_WERROR "Treat warnings as errors" OFF)
set(LUMORA_WERROR_FLAG "")
if(LUMORA_WERROR)
  set(LUMORA_WERROR_FLAG -Werror)
endif()

function(lumora_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual ${LUMORA_WERROR_FLAG})
endfunction()

# Test and benchmark targets: the same switch, but GoogleTest's macros
# trip -Wconversion and -Wold-style-cast, so those two stay off there.
function(lumora_test_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra ${LUMORA_WERROR_FLAG})
endfunction()
