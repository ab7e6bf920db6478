# Bakes content/ into build/package/ as part of every build, again whenever a file under content/ or bake changes.
# Bake keeps a cache in build/bake-cache/, so that only what changed is baked again.
set(LARKSPIRE_CONTENT ${CMAKE_SOURCE_DIR}/content)
set(LARKSPIRE_PACKAGE ${CMAKE_BINARY_DIR}/package)
set(LARKSPIRE_BAKE_CACHE ${CMAKE_BINARY_DIR}/bake-cache)

function(larkspire_bake_content)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LARKSPIRE_CONTENT}/*)
  set(stamp ${LARKSPIRE_BAKE_CACHE}/package.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND bake ${LARKSPIRE_CONTENT} ${LARKSPIRE_PACKAGE} ${LARKSPIRE_BAKE_CACHE}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS bake ${sources}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Baking content into the package"
    VERBATIM)
  add_custom_target(content ALL DEPENDS ${stamp})
endfunction()

# Called once every folder is added, so that the bake target is known.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL larkspire_bake_content)
