set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Fused multiply-add would make a battle's result depend on the processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -fno-math-errno)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(GLOAMRUN_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Lists the .cpp files below the given folders.
function(gloamrun_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# A layer is linked whole, since its types register themselves and nothing else may refer to them.
function(gloamrun_layer name)
    cmake_parse_arguments(layer "" "ON" "FOLDERS" ${ARGN})
    list(TRANSFORM layer_FOLDERS PREPEND src/)
    gloamrun_sources(sources ${layer_FOLDERS})
    add_library(${name} OBJECT ${sources})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC ${layer_ON})
    target_precompile_headers(${name} PRIVATE ${GLOAMRUN_PRECOMPILED_HEADERS})
endfunction()

function(gloamrun_program name)
    cmake_parse_arguments(program "" "" "ON;SOURCES" ${ARGN})
    add_executable(${name} ${program_SOURCES})
    target_link_libraries(${name} PRIVATE ${program_ON})
    add_dependencies(${name} content)
endfunction()

# Makes a folder of the sources visible in the build folder, where programs look for it.
function(gloamrun_link_folder name folder)
    file(RELATIVE_PATH target ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/${folder})
    file(CREATE_LINK ${target} ${PROJECT_BINARY_DIR}/${name} SYMBOLIC)
endfunction()
