find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer SDL2_ttf glesv2 icu-uc sqlite3 libcrypto libcurl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The desktop window asks the X server itself what became of a request for full screen.
pkg_check_modules(WINDOWING REQUIRED IMPORTED_TARGET x11)
