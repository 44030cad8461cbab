# The Qt Test programs built for the browser run in Debian's Chromium and
# Firefox through CTest (scripts/web.sh installs the browsers and the Node.js
# modules that drive them); their output and exit status come back from the page.
set(web_tests ${CMAKE_CURRENT_LIST_DIR})
set(CMAKE_CROSSCOMPILING_EMULATOR ${web_tests}/run_in_browsers.sh)

# Not built or run in the browser, one line each with the reason:
set(tests_left_out
    tst_icons                   # checks the icon files a Linux build tool makes; the page's icons are those files
    tst_runtimeerrors           # starts the program as processes of its own: web_runtime_errors plays its catalogues in the page
    tst_scaling                 # likewise, and the browser tests look at the page at 2x
    tst_qttexts                 # runs the program's start-up to its end, and in the browser Qt's event loop never returns; web_runtime_errors reads the message's Bulgarian button
    endtoend_play_a_round       # the Linux program on X; the browser tests play the page
    without_a_display           # a Linux check: the page is always its display
    screenreader_play_a_round   # AT-SPI is Linux's; Qt 6.4 has no screen-reader bridge in the browser
    package_check               # the Debian package; web_zip checks the page's zip
)

# Qt Test waits for the window between rounds of events by sleeping; in the
# browser the page's one thread must meanwhile go back to the browser, or no
# paint, timer or input ever arrives. Asyncify lets a sleep do that. The test
# programs are optimised lightly (-O1): no pupil downloads them, and
# optimising a program with Asyncify for size takes a minute and a half
# each, against a quarter of a minute.
add_library(yieldingsleep STATIC ${web_tests}/yieldingsleep.cpp)
function(diodes_in_browsers test)
    target_link_libraries(${test} PRIVATE yieldingsleep)
    target_link_options(${test} PRIVATE -sASYNCIFY -O1 -Wl,--wrap=nanosleep)
    set_tests_properties(${test} PROPERTIES TIMEOUT 600)
endfunction()

# The program's start-up with the faulty catalogues, as a page of its own,
# each catalogue played in both browsers: the same message, then the page
# says the program has ended.
qt_add_executable(faultydiodes ${CMAKE_CURRENT_SOURCE_DIR}/faultydiodes.cpp)
target_link_libraries(faultydiodes PRIVATE window Qt6::Test)
add_test(NAME web_runtime_errors
    COMMAND node ${web_tests}/runtime_errors.mjs ${CMAKE_BINARY_DIR}/page $<TARGET_FILE_DIR:faultydiodes>)
set_tests_properties(web_runtime_errors PROPERTIES TIMEOUT 600)

add_test(NAME web_zip
    COMMAND bash ${web_tests}/check_zip.sh ${CMAKE_BINARY_DIR}/diodes-${PROJECT_VERSION}-web.zip
            ${CMAKE_BINARY_DIR}/page ${PROJECT_SOURCE_DIR}/LICENSE)

# The page played in both browsers as the Linux program is played, its window
# after the right answer compared with the Linux program's at the same moment.
set(web_screens ${CMAKE_BINARY_DIR}/web-screens)
file(MAKE_DIRECTORY ${web_screens})
add_test(NAME web_linux_window
    COMMAND bash ${web_tests}/../endtoend/play_a_round.sh ${DIODES_HOST_BUILD}/diodes ${web_screens}/linux.png)
set_tests_properties(web_linux_window PROPERTIES TIMEOUT 180 FIXTURES_SETUP linux_window)
add_test(NAME web_play_a_round
    COMMAND node ${web_tests}/play_a_round.mjs ${CMAKE_BINARY_DIR}/page ${web_screens}/linux.png)
set_tests_properties(web_play_a_round PROPERTIES TIMEOUT 600 FIXTURES_REQUIRED linux_window)

# After a first visit the page plays with the server gone, and a new build at
# the same origin replaces the cached one.
add_test(NAME web_offline COMMAND node ${web_tests}/offline.mjs ${CMAKE_BINARY_DIR}/page)
set_tests_properties(web_offline PROPERTIES TIMEOUT 600)

# A phone 360 CSS pixels wide shows the whole window; a 2x screen draws it sharp.
add_test(NAME web_screens COMMAND node ${web_tests}/screens.mjs ${CMAKE_BINARY_DIR}/page)
set_tests_properties(web_screens PROPERTIES TIMEOUT 600)

# Without WebAssembly, WebGL or JavaScript the page says what it needs.
add_test(NAME web_unsupported COMMAND node ${web_tests}/unsupported.mjs ${CMAKE_BINARY_DIR}/page)
set_tests_properties(web_unsupported PROPERTIES TIMEOUT 600)

# While the program downloads, the share loaded on the progress bar and in words.
add_test(NAME web_loading COMMAND node ${web_tests}/loading.mjs ${CMAKE_BINARY_DIR}/page)
set_tests_properties(web_loading PROPERTIES TIMEOUT 300)
