# The target `assets` renders the icons, the font and the sounds into CINDER_ASSET_DIR.
# Several build folders may share that folder: what one has rendered, the others leave alone.

get_filename_component(CINDER_ASSET_TOOLS "${CMAKE_CURRENT_LIST_DIR}/../tools/assets" ABSOLUTE)
get_filename_component(CINDER_SOUND_TEXTS "${CMAKE_CURRENT_LIST_DIR}/../content/sounds" ABSOLUTE)

find_file(CINDER_FONT NotoSerifCJK-Bold.ttc REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES opentype/noto noto-cjk google-noto-serif-cjk-fonts
    DOC "The Noto Serif CJK collection that the game's font is cut from")
find_file(CINDER_SOUND_FONT NAMES MuseScore_General_Lite.sf3 MuseScore_General.sf3 REQUIRED
    PATHS /usr/share /usr/local/share
    PATH_SUFFIXES sounds/sf3 soundfonts
    DOC "The General MIDI instruments that play the music")

# cinder_asset(<output> TOOL <name> [FROM <file>...] [DEPENDS <file>...])
# Makes <output> by running tools/assets/<name> with the FROM files and then the output as its arguments.
function(cinder_asset name)
    cmake_parse_arguments(PARSE_ARGV 1 ASSET "" TOOL "FROM;DEPENDS")
    set(output "${CINDER_ASSET_DIR}/${name}")
    set(tool "${CINDER_ASSET_TOOLS}/${ASSET_TOOL}")
    set(inputs "${tool}" ${ASSET_FROM} ${ASSET_DEPENDS})
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CINDER_ASSET_TOOLS}/if-stale" "${output}" ${inputs} -- "${tool}" ${ASSET_FROM} "${output}"
        DEPENDS ${inputs}
        COMMENT "Rendering ${name}"
        VERBATIM)
    set_property(DIRECTORY APPEND PROPERTY CINDER_ASSETS "${output}")
endfunction()

cinder_asset(sprites/icons/.unpacked TOOL icons
    DEPENDS "${CINDER_ASSET_TOOLS}/package-lock.json" "${CINDER_ASSET_TOOLS}/unpack_icons.js")
cinder_asset(fonts/main.otf TOOL font FROM "${CINDER_FONT}")

# cinder_sounds(<extension> <tool>): a WAV file for each text of that kind under content/sounds.
function(cinder_sounds extension tool)
    file(GLOB_RECURSE texts CONFIGURE_DEPENDS RELATIVE "${CINDER_SOUND_TEXTS}" "${CINDER_SOUND_TEXTS}/*.${extension}")
    foreach(text IN LISTS texts)
        cmake_path(REPLACE_EXTENSION text wav OUTPUT_VARIABLE sound)
        cinder_asset(sounds/${sound} TOOL ${tool}
            FROM "${CINDER_SOUND_FONT}" "${CINDER_SOUND_TEXTS}/${text}"
            DEPENDS "${CINDER_ASSET_TOOLS}/audio.sh")
    endforeach()
endfunction()

cinder_sounds(abc score)
cinder_sounds(recipe recipe)

get_directory_property(assets CINDER_ASSETS)
add_custom_target(assets ALL DEPENDS ${assets})

if(BUILD_TESTING)
    enable_testing()
    add_test(NAME Sounds.AreAudibleLevelAndLoopCleanly
        COMMAND "${CMAKE_CURRENT_LIST_DIR}/../tests/check_sounds" "${CINDER_SOUND_TEXTS}" "${CINDER_ASSET_DIR}/sounds")
endif()
