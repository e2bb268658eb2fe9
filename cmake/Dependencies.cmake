# Every outside library the project uses, found once and named as an imported target.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(LIBEVENT REQUIRED IMPORTED_TARGET libevent libevent_pthreads)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(TIFF REQUIRED IMPORTED_TARGET libtiff-4)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
# nettle carries the MD5 and DES primitives of the host's crypto services.
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)

# The libraries the program opens only when a run first needs them (base/SharedLibrary.h): a
# window and sound (SDL2, SDL2_mixer), HTTP (curl), the keyring (libsecret), pictures (libpng,
# libjpeg, libtiff), text (FreeType, fontconfig) and property lists (libxml2). The code builds
# against their headers alone; linking them would load them, and all they depend on, into every
# run before main, where every symbol lookup of the libraries loaded later searches them too.
foreach(lazy SDL2 SDL2_MIXER CURL LIBSECRET PNG JPEG TIFF FREETYPE FONTCONFIG LIBXML2)
  add_library(headers_${lazy} INTERFACE)
  target_include_directories(headers_${lazy} SYSTEM INTERFACE ${${lazy}_INCLUDE_DIRS})
  target_compile_options(headers_${lazy} INTERFACE ${${lazy}_CFLAGS_OTHER})
endforeach()

# tolua++ ships only a static library and its header, without pkg-config data.
find_library(TOLUA_LIBRARY NAMES tolua++5.1 REQUIRED)
find_path(TOLUA_INCLUDE_DIR tolua++.h REQUIRED)
add_library(tolua STATIC IMPORTED GLOBAL)
set_target_properties(tolua PROPERTIES
  IMPORTED_LOCATION ${TOLUA_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES "${TOLUA_INCLUDE_DIR}"
  INTERFACE_LINK_LIBRARIES PkgConfig::LUA)
find_program(TOLUA_GENERATOR tolua++5.1)

# The LZMA SDK decoder comes as C sources in lzma-dev.
find_path(LZMA_SDK_DIR LzmaDec.c PATHS /usr/include/lzma REQUIRED)
add_library(lzmadec STATIC ${LZMA_SDK_DIR}/LzmaDec.c)
target_include_directories(lzmadec SYSTEM PUBLIC ${LZMA_SDK_DIR})
target_compile_definitions(lzmadec PUBLIC _7ZIP_ST)

# The ETC1 encoder of the texture tools (android-libetc1-dev ships no pkg-config data); its
# stand-alone etc1tool writes the tests' independent fixtures.
find_library(ETC1_LIBRARY NAMES ETC1 PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/android REQUIRED)
find_path(ETC1_INCLUDE_DIR etc1.h PATHS /usr/include/android/ETC1 NO_DEFAULT_PATH REQUIRED)
add_library(etc1encoder SHARED IMPORTED GLOBAL)
set_target_properties(etc1encoder PROPERTIES
  IMPORTED_LOCATION ${ETC1_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES "${ETC1_INCLUDE_DIR}")
