# The program as a web page: page/ holds exactly what a web server needs
# (the page, its loader, the program, its service worker, manifest and
# icons), and diodes-VERSION-web.zip holds the same with a README.txt for
# the school and the licences.
#     cmake --build build-web --target page web-zip

set(page_dir ${CMAKE_BINARY_DIR}/page)
set(page_sources ${CMAKE_CURRENT_LIST_DIR})
set(icons ${DIODES_HOST_BUILD}/icons/hicolor)
add_custom_command(
    OUTPUT ${page_dir}/index.html
    COMMAND ${CMAKE_COMMAND}
            -DPROGRAM_DIR=$<TARGET_FILE_DIR:diodes> -DSOURCES=${page_sources} -DICONS=${icons}
            -DPAGE=${page_dir} -DCAPTION=${DIODES_WINDOW_CAPTION}
            -DWINDOW_WIDTH=${DIODES_CLIENT_WIDTH} -DWINDOW_HEIGHT=${DIODES_CLIENT_HEIGHT}
            -P ${page_sources}/make-page.cmake
    DEPENDS diodes ${page_sources}/make-page.cmake ${page_sources}/index.html.in ${page_sources}/loader.js
            ${page_sources}/sw.js.in ${page_sources}/manifest.webmanifest.in
    COMMENT "Putting the page together in ${page_dir}"
    VERBATIM)
add_custom_target(page ALL DEPENDS ${page_dir}/index.html)

# The licences: ours, Qt's LGPL, the window font's OFL and the fonts Qt
# brings along, with Windows line endings for Notepad.
set(licences ${CMAKE_BINARY_DIR}/licences)
set(qt_licence /usr/share/common-licenses/LGPL-3)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${licences}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
file(READ ${qt_licence} qt_licence_text)
file(READ /usr/share/doc/fonts-liberation2/copyright font_copyright)
string(REGEX MATCH "License: SIL-OFL-1.1\n[^\n]*\n.*" ignored "${font_copyright}")
string(REGEX REPLACE "\nLicense: [^\n]*\n.*$" "" font_licence_text "${CMAKE_MATCH_0}")
string(REGEX REPLACE "(^|\n) \\.?" "\\1" font_licence_text "${font_licence_text}")
file(STRINGS ${EMSCRIPTEN_ROOT_PATH}/emscripten-version.txt EMSCRIPTEN_VERSION LIMIT_COUNT 1)
string(REPLACE "\"" "" EMSCRIPTEN_VERSION "${EMSCRIPTEN_VERSION}")
file(READ ${page_sources}/third-party.txt.in notice)
string(CONFIGURE "${notice}" notice @ONLY)
file(CONFIGURE OUTPUT ${licences}/THIRD-PARTY.txt CONTENT "${notice}" @ONLY NEWLINE_STYLE CRLF)
configure_file(${page_sources}/README.txt ${licences}/README.txt @ONLY NEWLINE_STYLE CRLF)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${page_sources}/third-party.txt.in ${page_sources}/README.txt)

# The zip holds the page's files and the three texts side by side.
set(web_zip ${CMAKE_BINARY_DIR}/diodes-${PROJECT_VERSION}-web.zip)
set(zip_files ${CMAKE_BINARY_DIR}/web-zip)
add_custom_command(
    OUTPUT ${web_zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_files} ${web_zip}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${page_dir} ${zip_files}
    COMMAND ${CMAKE_COMMAND} -E copy ${licences}/README.txt ${licences}/LICENSE.txt ${licences}/THIRD-PARTY.txt
            ${zip_files}
    COMMAND ${CMAKE_COMMAND} -E chdir ${zip_files} ${CMAKE_COMMAND} -E tar cf ${web_zip} --format=zip .
    DEPENDS page ${page_dir}/index.html ${licences}/README.txt ${licences}/LICENSE.txt ${licences}/THIRD-PARTY.txt
    COMMENT "Packing ${web_zip}"
    VERBATIM)
add_custom_target(web-zip DEPENDS ${web_zip})
