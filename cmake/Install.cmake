# cmake --install build --prefix <root>
#
# <root> is also where the user's projects and the suite's databases live, so only these files are ever written.
# CMake removes a file before it writes the new one, which a running program survives.

install(TARGETS KARVEST DESTINATION .)
install(TARGETS VELMORA DESTINATION VELMORA)
install(FILES "${PROJECT_BINARY_DIR}/VELMORA.mdb" DESTINATION VELMORA)
install(FILES data/help/guide.md DESTINATION VELMORA RENAME VELMORA.hlp)
install(FILES data/help/readme.rtf DESTINATION VELMORA RENAME VELMORA.doc)
install(FILES data/help/hints.rtf DESTINATION VELMORA RENAME VELMORA_H.doc)

# All that the rules above need.
add_custom_target(program DEPENDS KARVEST VELMORA empty-database)
