# Programs read authored content from <build>/content and baked content from <build>/baked.
gloamrun_link_folder(content content)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/baked)
add_custom_target(content ALL)

# Runs `tools/bake/<baker>.py <content folder> <baked folder>` when the baker or a file that matches one of the
# patterns has changed, come or gone.
function(gloamrun_bake baker)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${patterns})
    list(FILTER inputs EXCLUDE REGEX __pycache__)
    set(script ${PROJECT_SOURCE_DIR}/tools/bake/${baker}.py)
    set(record ${PROJECT_BINARY_DIR}/bake/${baker})
    file(CONFIGURE OUTPUT ${record}.inputs CONTENT "${inputs}")
    # Debian's Pillow belongs to this interpreter, which need not be the first on the path.
    add_custom_command(OUTPUT ${record}.stamp
        COMMAND /usr/bin/python3 -B ${script} ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/baked
        COMMAND ${CMAKE_COMMAND} -E touch ${record}.stamp
        DEPENDS ${script} ${inputs} ${record}.inputs
        COMMENT "Baking ${baker}")
    add_custom_target(bake-${baker} DEPENDS ${record}.stamp)
    add_dependencies(content bake-${baker})
endfunction()

gloamrun_bake(atlases content/art/* content/tilesets/* tools/bake/art/*.py tools/bake/generators/*.py)
gloamrun_bake(sound_effects content/audio/*.sfx tools/bake/sound/*.py)
gloamrun_bake(music content/audio/*.abc tools/bake/sound/*.py)
gloamrun_bake(text content/text/*)
gloamrun_bake(level_map content/art/level_map/* content/config/Common/ChapterDatabase/* tools/bake/art/*.py tools/bake/county/*.py)
gloamrun_bake(thumbnails content/maps/* content/art/* content/tilesets/* tools/bake/art/*.py tools/bake/generators/*.py)
add_dependencies(bake-thumbnails bake-atlases)
