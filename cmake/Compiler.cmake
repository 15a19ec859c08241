# Flags that every target shares. They have to be the same everywhere for the precompiled headers to fit.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_options(-fPIC -pthread -fvisibility-inlines-hidden)
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
add_link_options(-fuse-ld=lld-14 -pthread LINKER:-z,now)

if(VASKOR_SANITIZE)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options(-fsanitize=${VASKOR_SANITIZE} -fno-sanitize-recover=all
                        -fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/sanitizer-ignorelist.txt)
    add_link_options(-fsanitize=${VASKOR_SANITIZE})
else()
    # A sanitized library cannot be held to this: its runtime comes with the program.
    add_link_options(LINKER:--no-undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # ccache only caches users of a precompiled header that carries no time stamps.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
