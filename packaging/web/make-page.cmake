# Puts the page together in PAGE: the program from PROGRAM_DIR, the page's
# own files from SOURCES and the icons from ICONS. The page names the
# program's files with a version made from their content, so that a browser
# never mixes files of two builds; the service worker lists them all.
# The window's caption becomes the page's title, and the name a tablet shows.
#     cmake -DPROGRAM_DIR=… -DSOURCES=… -DICONS=… -DPAGE=… -DCAPTION=… -DWINDOW_WIDTH=… -DWINDOW_HEIGHT=… -P make-page.cmake

file(REMOVE_RECURSE ${PAGE})
file(MAKE_DIRECTORY ${PAGE})
file(COPY ${PROGRAM_DIR}/diodes.js ${PROGRAM_DIR}/diodes.wasm ${SOURCES}/loader.js DESTINATION ${PAGE})
set(icons)
foreach(size 32 128 256)
    file(COPY_FILE ${ICONS}/${size}x${size}/apps/diodes.png ${PAGE}/icon-${size}.png)
    list(APPEND icons "'icon-${size}.png'")
endforeach()

function(version_of file variable)
    file(SHA256 ${file} hash)
    string(SUBSTRING ${hash} 0 12 hash)
    set(${variable} ${hash} PARENT_SCOPE)
endfunction()
version_of(${PAGE}/diodes.wasm WASM_VERSION)
version_of(${PAGE}/diodes.js PROGRAM_VERSION)
version_of(${PAGE}/loader.js LOADER_VERSION)
file(SIZE ${PAGE}/diodes.wasm WASM_BYTES)

# HTML folds a run of spaces into one: the second is a no-break space.
string(REPLACE "  " "&#160; " PAGE_TITLE "${CAPTION}")
set(PAGE_TITLE_JSON "${CAPTION}")
math(EXPR PAGE_WIDTH "${WINDOW_WIDTH} + 16")
configure_file(${SOURCES}/index.html.in ${PAGE}/index.html @ONLY)
configure_file(${SOURCES}/manifest.webmanifest.in ${PAGE}/manifest.webmanifest @ONLY)

string(SHA256 PAGE_VERSION "${WASM_VERSION}${PROGRAM_VERSION}${LOADER_VERSION}${PAGE_TITLE}${WINDOW_WIDTH}x${WINDOW_HEIGHT}")
string(SUBSTRING ${PAGE_VERSION} 0 12 PAGE_VERSION)
list(JOIN icons ", " icons)
set(PAGE_FILES "'./', 'manifest.webmanifest', 'loader.js?v=${LOADER_VERSION}', 'diodes.js?v=${PROGRAM_VERSION}', 'diodes.wasm?v=${WASM_VERSION}', ${icons}")
configure_file(${SOURCES}/sw.js.in ${PAGE}/sw.js @ONLY)
