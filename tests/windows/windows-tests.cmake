# The Qt Test programs cross-built for Windows run under Wine through CTest
# (scripts/windows.sh gives them a private X server and Wine prefix).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run_under_wine.sh)

# Not built or run for Windows, one line each with the reason:
set(tests_left_out
    tst_icons                   # checks the icon files a Linux build tool makes; windows_exe checks the .ico in the exe
    endtoend_play_a_round       # the Linux program on X; windows_play_a_round plays diodes.exe
    without_a_display           # a Linux check: Windows always has its desktop
    screenreader_play_a_round   # AT-SPI is Linux's; Windows' UI Automation cannot be reached under Wine
    package_check               # the Debian package; windows_installer and windows_msi check the Windows ones
)

# Qt is static: the offscreen platform the tests draw on must be linked in.
function(diodes_on_windows test)
    qt_import_plugins(${test} INCLUDE Qt6::QOffscreenIntegrationPlugin)
endfunction()

# The program as a school gets it, under Wine on the X server scripts/windows.sh starts.
set(windows_tests ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME windows_exe
    COMMAND bash ${windows_tests}/check_exe.sh $<TARGET_FILE:diodes> ${DIODES_HOST_BUILD}/icons/diodes.ico ${PROJECT_VERSION})
add_test(NAME windows_play_a_round
    COMMAND bash ${windows_tests}/looks_like_linux.sh ${DIODES_HOST_BUILD}/diodes $<TARGET_FILE:diodes>
            ${CMAKE_BINARY_DIR}/screenshots)
add_test(NAME windows_zip
    COMMAND bash ${windows_tests}/check_zip.sh ${CMAKE_BINARY_DIR}/diodes-${PROJECT_VERSION}-windows.zip
            $<TARGET_FILE:diodes> ${PROJECT_SOURCE_DIR}/LICENSE)
add_test(NAME windows_installer
    COMMAND bash ${windows_tests}/check_installer.sh ${CMAKE_BINARY_DIR}/diodes-${PROJECT_VERSION}-setup.exe
            $<TARGET_FILE:diodes> ${PROJECT_VERSION})
add_test(NAME windows_msi
    COMMAND bash ${windows_tests}/check_msi.sh ${CMAKE_BINARY_DIR}/diodes-${PROJECT_VERSION}.msi
            $<TARGET_FILE:diodes> ${DIODES_HOST_BUILD}/icons/diodes.ico ${CMAKE_BINARY_DIR}/licences ${PROJECT_VERSION})
# Guards against a hang only: a round took up to 116 s with the machine's load
# around 10, and Wine's first start in a new prefix takes longer still.
set_tests_properties(windows_play_a_round windows_installer windows_msi windows_zip PROPERTIES TIMEOUT 900)

# run_under_wine.sh itself: it must end with a Windows program's exit code.
add_executable(exit_with ${windows_tests}/exit_with.cpp)
add_test(NAME windows_exit_status
    COMMAND bash ${windows_tests}/check_exit_status.sh $<TARGET_FILE:exit_with>)

# The window's frame and its picked rows as Windows shows them, on Windows' own platform: the
# offscreen one has no Windows window to read.
diodes_add_test(NAME tst_nativelook_windows SOURCES ${windows_tests}/tst_nativelook_windows.cpp LIBS window user32)
target_include_directories(tst_nativelook_windows PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(tst_nativelook_windows PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=windows;LC_ALL=C.UTF-8")
