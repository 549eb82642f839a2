# Third-party libraries. All are Debian packages, listed in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
# 2.8.2 is the first to read a font file with hb_blob_create_from_file_or_fail.
pkg_check_modules(HarfBuzz REQUIRED IMPORTED_TARGET harfbuzz>=2.8.2)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
# The packer levels sounds with these: the decoder is the one the mixer plays MP3s with.
pkg_check_modules(Ebur128 REQUIRED IMPORTED_TARGET libebur128)
pkg_check_modules(Mpg123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(XxHash REQUIRED IMPORTED_TARGET libxxhash)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(MicroHttpd REQUIRED IMPORTED_TARGET libmicrohttpd)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
# Not through pkg-config, whose compiler flags for these clash with the precompiled header.
find_library(SDL_MIXER_LIBRARY SDL2_mixer REQUIRED)
find_library(SDL_IMAGE_LIBRARY SDL2_image REQUIRED)

find_file(MAIN_FONT Quicksand-Bold.ttf PATH_SUFFIXES share/fonts/truetype/quicksand REQUIRED)
find_file(FALLBACK_FONT wqy-microhei.ttc PATH_SUFFIXES share/fonts/truetype/wqy REQUIRED)
