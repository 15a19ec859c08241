# The system's libraries. scripts/packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(Json REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Cli REQUIRED IMPORTED_TARGET CLI11)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Cairo REQUIRED IMPORTED_TARGET cairo freetype2)
pkg_check_modules(Jpeg REQUIRED IMPORTED_TARGET libjpeg)

# The mixer's optional back ends pass on feature macros, which would clash with the precompiled headers.
set_target_properties(PkgConfig::Sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")

file(GLOB JAVA_HOME /usr/lib/jvm/java-17-openjdk-*)
find_package(JNI REQUIRED COMPONENTS JVM)

find_file(VASKOR_FONT_FILE wqy-microhei.ttc PATHS /usr/share/fonts
          PATH_SUFFIXES truetype/wqy wenquanyi/wqy-microhei wqy-microhei REQUIRED)

if(VASKOR_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
if(VASKOR_BENCH)
    find_package(benchmark REQUIRED)
endif()
