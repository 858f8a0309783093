# `cmake --install build --prefix DIR` gives a game that runs from DIR.

add_custom_command(
  OUTPUT ${ASSETS_DIR}/icon.png
  COMMAND bake_art picture ${PROJECT_SOURCE_DIR}/assets/art/menu/app_icon.svg ${ASSETS_DIR}/icon.png 256
  DEPENDS ${ASSETS_DIR}/art/app_icon.sheet
  VERBATIM)
add_custom_target(icon DEPENDS ${ASSETS_DIR}/icon.png)
add_dependencies(icon art)
add_dependencies(tumblewick icon)

install(TARGETS tumblewick DESTINATION bin)
install(DIRECTORY ${ASSETS_DIR}/ DESTINATION share/tumblewick PATTERN *.d EXCLUDE)
install(FILES ${ASSETS_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tumblewick.png)
install(FILES assets/tumblewick.desktop DESTINATION share/applications)
