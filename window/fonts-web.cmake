# The browser build's own copy of the window's font, Liberation Serif from
# Debian's fonts-liberation2 (SIL Open Font License), cut down by fontTools to
# the letters the window can show: Latin, Bulgarian Cyrillic, digits and
# punctuation. The cut keeps the font's hinting, so that letters fall on
# the same pixels as on Linux.
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(DIODES_WINDOW_FONT /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
    CACHE FILEPATH "Liberation Serif Regular, from Debian's fonts-liberation2")
set(font_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
set(window_font ${font_dir}/LiberationSerif-Regular.ttf)
# The letters, listed once for this font and Qt's own (scripts/web/build-qt.sh).
set(font_letters_file ${CMAKE_CURRENT_LIST_DIR}/fonts-web-letters.txt)
file(STRINGS ${font_letters_file} font_letters LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${font_letters_file})
add_custom_command(
    OUTPUT ${window_font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
    COMMAND ${PYFTSUBSET} ${DIODES_WINDOW_FONT} --output-file=${window_font}
            --unicodes=${font_letters}
            --layout-features=* --name-IDs=* --hinting
    DEPENDS ${DIODES_WINDOW_FONT} ${font_letters_file}
    COMMENT "Cutting the window's font down to the letters it shows"
    VERBATIM)
set_source_files_properties(${window_font} PROPERTIES GENERATED ON)
qt_add_resources(window "windowfont" PREFIX "/fonts" BASE ${font_dir} FILES ${window_font})
