# build/nelka.pack holds all that is not C++: content, art, QML, the typeface and the stock pictures in use.
# Changing any of them compiles nothing. build/files/ is what a web server publishes beside a real game server.
function(nelka_pack)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS content/* art/* src/*.qml)
    add_custom_command(
        OUTPUT ${PROJECT_BINARY_DIR}/nelka.pack
        COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/make_pack.py $<TARGET_FILE:Qt6::rcc> ${PROJECT_BINARY_DIR}
        DEPENDS ${inputs} tools/make_pack.py
        BYPRODUCTS ${PROJECT_BINARY_DIR}/files/content/catalog.json
        COMMENT "Packing content, art and QML, and laying out the files to publish")
    add_custom_target(pack ALL DEPENDS ${PROJECT_BINARY_DIR}/nelka.pack)
endfunction()
