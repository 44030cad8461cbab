# The Qt Test programs built for the browser run in Debian's Chromium and
# Firefox through CTest (scripts/web.sh installs the browsers and the Node.js
# modules that drive them); their output and exit status come back from the page.
set(web_tests ${CMAKE_CURRENT_LIST_DIR})
# Each page test's limit, like every wait inside it, is only a guard against
# a hang: far above its time with the machine's cores busy (tests/README.md).
set(page_test_limit 1800)
# add_page_test(NAME SCRIPT [ARG...]): this folder's Node.js SCRIPT run on the
# built page, with the further arguments, under that limit.
function(add_page_test name script)
    add_test(NAME ${name} COMMAND node ${web_tests}/${script} ${CMAKE_BINARY_DIR}/page ${ARGN})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${page_test_limit})
endfunction()
set(CMAKE_CROSSCOMPILING_EMULATOR ${web_tests}/run_in_browsers.sh)

# Not built or run in the browser, one line each with the reason:
set(tests_left_out
    tst_icons                   # checks the icon files a Linux build tool makes; the page's icons are those files
    tst_runtimeerrors           # starts the program as processes of its own: web_runtime_errors plays its catalogues in the page
    tst_scaling                 # likewise, and the browser tests look at the page at 2x
    tst_qttexts                 # runs the program's start-up to its end, and in the browser Qt's event loop never returns; web_runtime_errors reads the message's Bulgarian button
    endtoend_play_a_round       # the Linux program on X; the browser tests play the page
    without_a_display           # a Linux check: the page is always its display
    screenreader_play_a_round   # the Linux program; web_screen_reader plays the page through AT-SPI instead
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
    # Twice qttest.mjs' own guard against a hang in one browser, and more.
    set_tests_properties(${test} PROPERTIES TIMEOUT 2700)
endfunction()

# What counts as a passed Qt Test run in the page, on printed outputs alone.
add_test(NAME web_qttest_verdict COMMAND node --test ${web_tests}/qtverdict.test.mjs)

# The browser tests' own harness against stand-in pages: the server, the
# helpers in each browser, and a page test from its arguments to its exit
# status, its browser and server closed also when it fails.
add_test(NAME web_harness_selftest COMMAND node ${web_tests}/selftest.mjs)
set_tests_properties(web_harness_selftest PROPERTIES TIMEOUT ${page_test_limit})

# The program's start-up with the faulty catalogues, as a page of its own,
# each catalogue played in both browsers: the same message, then the page
# says the program has ended.
qt_add_executable(faultydiodes ${CMAKE_CURRENT_SOURCE_DIR}/faultydiodes.cpp)
target_link_libraries(faultydiodes PRIVATE window Qt6::Test)
add_page_test(web_runtime_errors runtime_errors.mjs $<TARGET_FILE_DIR:faultydiodes>)

add_test(NAME web_zip
    COMMAND bash ${web_tests}/check_zip.sh ${CMAKE_BINARY_DIR}/diodes-${PROJECT_VERSION}-web.zip
            ${CMAKE_BINARY_DIR}/page ${PROJECT_SOURCE_DIR}/LICENSE)

# The page played in both browsers as the Linux program is played, its window
# after the right answer compared with the Linux program's at the same moment.
set(web_screens ${CMAKE_BINARY_DIR}/web-screens)
file(MAKE_DIRECTORY ${web_screens})
add_test(NAME web_linux_window
    COMMAND bash ${web_tests}/../endtoend/play_a_round.sh ${DIODES_HOST_BUILD}/diodes ${web_screens}/linux.png)
set_tests_properties(web_linux_window PROPERTIES TIMEOUT 600 FIXTURES_SETUP linux_window)
add_page_test(web_play_a_round play_a_round.mjs ${web_screens}/linux.png)
set_tests_properties(web_play_a_round PROPERTIES FIXTURES_REQUIRED linux_window)

# Each kind's picture in the page, and both lists with a row picked in each,
# are the Linux window's, grabbed at 1x by a process of the Linux build's.
add_test(NAME web_linux_pictures
    COMMAND env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ${DIODES_HOST_BUILD}/tests/grabscaled ${web_screens})
set_tests_properties(web_linux_pictures PROPERTIES TIMEOUT 120 FIXTURES_SETUP linux_pictures)
add_page_test(web_pictures pictures.mjs ${web_screens})
set_tests_properties(web_pictures PROPERTIES FIXTURES_REQUIRED linux_pictures)

# The page read and played through AT-SPI as a screen reader reads the
# browser, in each browser on a private X server and D-Bus session.
foreach(browser chromium firefox)
    add_test(NAME web_screen_reader_${browser}
        COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u AT_SPI_BUS_ADDRESS dbus-run-session -- /usr/bin/python3
                ${web_tests}/../screenreader/play_page_by_screen_reader.py ${CMAKE_BINARY_DIR}/page ${browser})
    set_tests_properties(web_screen_reader_${browser} PROPERTIES TIMEOUT ${page_test_limit})
endforeach()

# At every zoom from 50 % to 200 %, changed while the program runs and on a
# fresh load, the window is drawn whole and sharp.
add_page_test(web_zoom zoom.mjs)

# After a first visit the page plays with the server gone or answering with
# an error, and a new build at the same origin replaces the cached one, also
# from a server that sends no Cache-Control.
add_page_test(web_offline offline.mjs)

# A program that cannot start, or a page opened from the disk, says so.
add_page_test(web_start_failures startfailures.mjs)

# A phone 360 CSS pixels wide shows the whole window and lets it be pinched
# larger, a small desktop window scrolls to every edge of it, and a 2x
# screen draws it sharp.
add_page_test(web_screens screens.mjs)

# Without WebAssembly, WebGL or JavaScript the page says what it needs.
add_page_test(web_unsupported unsupported.mjs)

# While the program downloads, the share loaded on the progress bar and in words.
add_page_test(web_loading loading.mjs)

# What a screen reader reads in Chromium's accessibility tree: the controls,
# following the mouse and the keys, and picks and presses made through the
# tree done in the window, each verdict announced once.
add_page_test(web_screen_reader_tree screenreader_tree.mjs chromium)
