# All presets share one set of baked assets. Programs look for it at ../share/vessa from their own
# folder, in the build tree as well as when installed.
cmake_path(GET PROJECT_BINARY_DIR PARENT_PATH build_root)
set(VESSA_ASSET_DIR ${build_root}/assets CACHE PATH "Where the baked assets go")

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share ${VESSA_ASSET_DIR})
file(CREATE_LINK ${VESSA_ASSET_DIR} ${PROJECT_BINARY_DIR}/share/vessa SYMBOLIC)

add_custom_target(assets ALL
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/bake/bake.py ${VESSA_ASSET_DIR}
    COMMENT "Baking assets"
    VERBATIM)
