# Our own targets build with every useful warning, and a warning is an error.
function(lumora_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Werror)
endfunction()

# Test and benchmark targets: warnings are errors too, but GoogleTest's macros
# trip -Wconversion and -Wold-style-cast, so those two stay off there.
function(lumora_test_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
