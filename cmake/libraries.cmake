find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 openal stb bullet)

# Recast ships no CMake or pkg-config file.
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

# Seen by every layer.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_include_directories(common_libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)

# Seen by the engine's own source files only.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::SYSTEM_LIBRARIES ${RECAST} ${DETOUR} nlohmann_json::nlohmann_json Threads::Threads)

find_file(UI_FONT_FILE Comfortaa-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/comfortaa comfortaa TTF REQUIRED)
target_compile_definitions(engine_libraries INTERFACE UI_FONT_FILE="${UI_FONT_FILE}")
