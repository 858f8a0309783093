# Bakes every sheet under assets/art/ (files whose name starts with "_" only hold shared pieces), declares each
# family of sheets in a generated header, and draws the gallery's contact sheets.

option(TUMBLEWICK_HIGH_DENSITY "Also bake the art at twice the size, for windows over 1080 pixels tall" ON)

pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
add_executable(bake_art tools/art/bake_art.cpp tools/art/cutout.cpp tools/art/svg_sheet.cpp)
target_include_directories(bake_art PRIVATE src)
target_link_libraries(bake_art PRIVATE tumblewick_warnings PkgConfig::RSVG CLI11::CLI11 fmt::fmt
                                       nlohmann_json::nlohmann_json)

file(GLOB families CONFIGURE_DEPENDS LIST_DIRECTORIES true assets/art/*)
foreach(folder IN LISTS families)
  get_filename_component(family ${folder} NAME)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/[A-Za-z]*.svg)
  set(sheets "")
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WE)
    set(sheet ${ASSETS_DIR}/art/${name}.sheet)
    add_custom_command(
      OUTPUT ${sheet}
      COMMAND bake_art sheet ${source} ${sheet} $<$<BOOL:${TUMBLEWICK_HIGH_DENSITY}>:--high-density>
      DEPENDS bake_art ${source}
      DEPFILE ${sheet}.d
      COMMENT "Baking ${family}/${name}"
      COMMAND_EXPAND_LISTS VERBATIM)
    list(APPEND sheets ${sheet})

    set(page ${CMAKE_BINARY_DIR}/gallery/art/${family}/${name}.png)
    add_custom_command(OUTPUT ${page} COMMAND bake_art contact ${source} ${page} DEPENDS ${sheet} VERBATIM)
    list(APPEND contact_sheets ${page})
  endforeach()

  set(header ${GENERATED_DIR}/art/${family}.h)
  add_custom_command(OUTPUT ${header} COMMAND bake_art header ${header} ${sheets} DEPENDS bake_art ${sheets} VERBATIM)
  list(APPEND art_headers ${header})
endforeach()

find_file(FONT_FILE Comfortaa-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/comfortaa comfortaa TTF REQUIRED)
configure_file(${FONT_FILE} ${ASSETS_DIR}/font.ttf COPYONLY)

add_custom_target(art DEPENDS ${art_headers})
add_custom_target(contact_sheets DEPENDS ${contact_sheets})
