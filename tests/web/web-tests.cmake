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
    endtoend_play_a_round       # the Linux program on X; the browser tests play the page
    without_a_display           # a Linux check: the page is always its display
    screenreader_play_a_round   # AT-SPI is Linux's; Qt 6.4 has no screen-reader bridge in the browser
    package_check               # the Debian package; web_zip checks the page's zip
)

# Qt Test waits for the window between rounds of events by sleeping; in the
# browser the page's one thread must meanwhile go back to the browser, or no
# paint, timer or input ever arrives. Asyncify lets a sleep do that.
add_library(yieldingsleep STATIC ${web_tests}/yieldingsleep.cpp)
function(diodes_in_browsers test)
    target_link_libraries(${test} PRIVATE yieldingsleep)
    target_link_options(${test} PRIVATE -sASYNCIFY -Wl,--wrap=nanosleep)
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
