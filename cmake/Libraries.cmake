find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
set(Python3_ROOT_DIR /usr)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 glu freetype2 fontconfig harfbuzz fribidi libutf8proc stb sqlite3 libcurl)

# What only the engine may talk to.
add_library(engine_backends INTERFACE)
target_link_libraries(engine_backends INTERFACE PkgConfig::SYSTEM_LIBRARIES box2d::box2d spdlog::spdlog Threads::Threads)
# SDL's flags pin feature macros below what C++ already asks for.
set_property(TARGET PkgConfig::SYSTEM_LIBRARIES PROPERTY INTERFACE_COMPILE_OPTIONS "")
