# The program for Windows: one self-contained diodes.exe (static Qt, GUI
# subsystem, the hamburger as its icon, version information), the installer
# diodes-VERSION-setup.exe made with NSIS and a portable zip.
#     cmake --build build-windows --target installer zip

set(DIODES_ICO ${DIODES_HOST_BUILD}/icons/diodes.ico)
configure_file(${CMAKE_CURRENT_LIST_DIR}/diodes.rc.in ${CMAKE_BINARY_DIR}/diodes.rc @ONLY)
target_sources(diodes PRIVATE ${CMAKE_BINARY_DIR}/diodes.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/diodes.rc PROPERTIES OBJECT_DEPENDS ${DIODES_ICO})
set_target_properties(diodes PROPERTIES WIN32_EXECUTABLE ON)

set(installer ${CMAKE_BINARY_DIR}/diodes-${PROJECT_VERSION}-setup.exe)
add_custom_command(
    OUTPUT ${installer}
    COMMAND makensis -V2 -INPUTCHARSET UTF8
            -DVERSION=${PROJECT_VERSION}
            -DPROGRAM=$<TARGET_FILE:diodes>
            -DOUTFILE=${installer}
            ${CMAKE_CURRENT_LIST_DIR}/installer.nsi
    DEPENDS diodes ${CMAKE_CURRENT_LIST_DIR}/installer.nsi
    COMMENT "Making the installer with NSIS"
    VERBATIM)
add_custom_target(installer DEPENDS ${installer})

set(portable ${CMAKE_BINARY_DIR}/diodes-${PROJECT_VERSION}-windows.zip)
add_custom_command(
    OUTPUT ${portable}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${portable} --format=zip diodes.exe
    WORKING_DIRECTORY $<TARGET_FILE_DIR:diodes>
    DEPENDS diodes
    COMMENT "Making the portable zip"
    VERBATIM)
add_custom_target(zip DEPENDS ${portable})
