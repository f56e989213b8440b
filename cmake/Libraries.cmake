find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(TBB REQUIRED)
pkg_check_modules(System REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image freetype2 SDL2_mixer glesv2 egl libcurl libcrypto zlib)

# What only the engine may include.
add_library(platform INTERFACE)
target_link_libraries(platform INTERFACE PkgConfig::System TBB::tbb nlohmann_json::nlohmann_json Threads::Threads)
