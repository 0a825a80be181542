# The programs look for their content in ../share/cragspire/content. In the build folder that is a link to the source.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share/cragspire)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/share/cragspire/content SYMBOLIC)

install(TARGETS cragspire RUNTIME DESTINATION bin)
install(DIRECTORY content DESTINATION share/cragspire)
install(FILES content/art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME cragspire.svg)
install(FILES packaging/cragspire.desktop DESTINATION share/applications)
