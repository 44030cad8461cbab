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
add_custom_command(
    OUTPUT ${window_font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
    COMMAND ${PYFTSUBSET} ${DIODES_WINDOW_FONT} --output-file=${window_font}
            --unicodes=U+0020-007E,U+00A0-00FF,U+0400-045F,U+2010-2026,U+2116
            --layout-features=* --name-IDs=* --hinting
    DEPENDS ${DIODES_WINDOW_FONT}
    COMMENT "Cutting the window's font down to the letters it shows"
    VERBATIM)
set_source_files_properties(${window_font} PROPERTIES GENERATED ON)
qt_add_resources(window "windowfont" PREFIX "/fonts" BASE ${font_dir} FILES ${window_font})
