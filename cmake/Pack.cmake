# build/nelka.pack holds all that is not C++: content, art, QML, the typeface and the stock pictures in use.
# Changing any of them compiles nothing. build/files/ is what a web server publishes beside a real game server.
#
# Each build first lists what the pack is made of, with each file's size and time, in nelka.pack.inputs, which it
# rewrites only when the list has changed: so a file added, removed or renamed packs again, as an edit does, and so
# does one put back with its old time, which no comparison of times would catch.
function(nelka_pack)
    set(pack ${PROJECT_BINARY_DIR}/nelka.pack)
    add_custom_target(pack_inputs
        COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/make_pack.py --inputs ${PROJECT_BINARY_DIR}
        BYPRODUCTS ${pack}.inputs
        COMMENT "Listing what the pack is made of")
    add_custom_command(
        OUTPUT ${pack}
        COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/make_pack.py $<TARGET_FILE:Qt6::rcc> ${PROJECT_BINARY_DIR}
        DEPENDS ${pack}.inputs ${PROJECT_SOURCE_DIR}/tools/make_pack.py
        BYPRODUCTS ${PROJECT_BINARY_DIR}/files/content/catalog.json
        COMMENT "Packing content, art and QML, and laying out the files to publish")
    add_custom_target(pack ALL DEPENDS ${pack})
endfunction()
