# How a folder becomes a target. Sources are globbed, so a new file needs no change to the build.

set(VASKOR_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

# vaskor_sources(<variable> <folder> [FLAT]): the folder's sources, apart from a main.cpp.
function(vaskor_sources variable folder)
    if("FLAT" IN_LIST ARGN)
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# vaskor_precompiled_header(<name> <header> [<target>...]): compiled once, for many targets.
function(vaskor_precompiled_header name header)
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/pch/Empty.cpp)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${header})
    target_link_libraries(${name} PRIVATE base ${ARGN})
endfunction()

# vaskor_library(<name> <OBJECT|STATIC> <folder> PCH <header> [FLAT] [USES <target>...])
# Its users may include the headers of its folder and of what it uses, and no others.
function(vaskor_library name type folder)
    cmake_parse_arguments(arg "" "PCH" "USES" ${ARGN})
    vaskor_sources(sources ${folder} ${arg_UNPARSED_ARGUMENTS})
    add_library(${name} ${type} ${sources})
    target_include_directories(${name} PUBLIC ${folder})
    target_link_libraries(${name} PUBLIC base ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
endfunction()

# vaskor_program(<name> SOURCES <file or pattern>... PCH <header> USES <target>...)
function(vaskor_program name)
    cmake_parse_arguments(arg "" "PCH" "SOURCES;USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    if(VASKOR_SANITIZE)
        target_link_libraries(${name} PRIVATE sanitizer-defaults)
    endif()
    target_link_libraries(${name} PRIVATE base ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
endfunction()

# What all code may use.
add_library(base INTERFACE)
target_link_libraries(base INTERFACE PkgConfig::Json PkgConfig::Fmt PkgConfig::Zlib PkgConfig::Crypto)

# Where the build keeps its files, for the desktop programs, the sandbox and the tests; never for the game.
add_library(build-paths INTERFACE)
target_compile_definitions(build-paths INTERFACE
    VASKOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VASKOR_BINARY_DIR="${PROJECT_BINARY_DIR}"
    VASKOR_ASSETS_DIR="${VASKOR_ASSETS_DIR}"
    VASKOR_FONT_FILE="${VASKOR_FONT_FILE}")

add_library(sanitizer-defaults OBJECT EXCLUDE_FROM_ALL cmake/SanitizerDefaults.cpp)
vaskor_precompiled_header(pch-base Base.h)
