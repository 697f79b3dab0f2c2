# cinder_layer(<folder> [<layers it may include>...]) makes the library cinder_<folder> of src/<folder>.
#
# src/ itself is on no include path. Each layer exports a folder that holds one link, to the layer, so an include
# that points up or sideways does not compile.
function(cinder_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${name}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM ARGN PREPEND cinder_ OUTPUT_VARIABLE below)

    set(exported "${CMAKE_BINARY_DIR}/layers/${name}")
    file(MAKE_DIRECTORY "${exported}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${name}" "${exported}/${name}" SYMBOLIC)

    add_library(cinder_${name} STATIC ${sources})
    target_include_directories(cinder_${name} PUBLIC "${exported}")
    target_link_libraries(cinder_${name} PUBLIC ${below})
endfunction()

# An executable that reads the game's content, which it finds through two links beside itself.
function(cinder_program name)
    add_executable(${name} ${ARGN})
    add_dependencies(${name} assets)
endfunction()

file(MAKE_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}" "${CINDER_ASSET_DIR}")
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/content" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/content" SYMBOLIC)
file(CREATE_LINK "${CINDER_ASSET_DIR}" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/generated" SYMBOLIC)
