# The browser build's own copy of the window's font, Liberation Serif from
# Debian's fonts-liberation2 (SIL Open Font License), cut down by fontTools to
# the letters the window can show: Latin, Bulgarian Cyrillic, digits and
# punctuation, as Qt's own fonts are (scripts/web/cut-font.sh).
# cut-font.sh runs fontTools' pyftsubset: without it, configuring stops here.
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(DIODES_WINDOW_FONT /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
    CACHE FILEPATH "Liberation Serif Regular, from Debian's fonts-liberation2")
set(font_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
set(window_font ${font_dir}/LiberationSerif-Regular.ttf)
set(cut_font ${PROJECT_SOURCE_DIR}/scripts/web/cut-font.sh)
add_custom_command(
    OUTPUT ${window_font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
    COMMAND bash ${cut_font} ${DIODES_WINDOW_FONT} ${window_font}
    DEPENDS ${DIODES_WINDOW_FONT} ${cut_font} ${CMAKE_CURRENT_LIST_DIR}/fonts-web-letters.txt
    COMMENT "Cutting the window's font down to the letters it shows"
    VERBATIM)
set_source_files_properties(${window_font} PROPERTIES GENERATED ON)
qt_add_resources(window "windowfont" PREFIX "/fonts" BASE ${font_dir} FILES ${window_font})
