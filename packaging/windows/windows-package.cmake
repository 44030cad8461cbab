# The program for Windows: one self-contained diodes.exe (static Qt, GUI
# subsystem, the hamburger as its icon, version information), the installer
# diodes-VERSION-setup.exe made with NSIS, the MSI diodes-VERSION.msi made
# with wixl for deploying to a whole room, and a portable zip, all with the
# licence and the third-party notice beside the program.
#     cmake --build build-windows --target installer msi zip

set(DIODES_ICO ${DIODES_HOST_BUILD}/icons/diodes.ico)
configure_file(${CMAKE_CURRENT_LIST_DIR}/diodes.rc.in ${CMAKE_BINARY_DIR}/diodes.rc @ONLY)
target_sources(diodes PRIVATE ${CMAKE_BINARY_DIR}/diodes.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/diodes.rc PROPERTIES OBJECT_DEPENDS ${DIODES_ICO})
set_target_properties(diodes PROPERTIES WIN32_EXECUTABLE ON)

# The licence texts, with Windows line endings so that Notepad shows their
# lines. Statically linked Qt asks for its LGPL to go with the program:
# Debian keeps that text among its common licences.
set(licences ${CMAKE_BINARY_DIR}/licences)
set(qt_licence /usr/share/common-licenses/LGPL-3)
if(NOT EXISTS ${qt_licence})
    message(FATAL_ERROR "${qt_licence} is missing; it comes with Debian's base-files")
endif()
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${licences}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
# The notice, with the LGPL's text put in first, so that every line of it
# gets the same line ending.
file(READ ${qt_licence} qt_licence_text)
file(READ ${CMAKE_CURRENT_LIST_DIR}/third-party.txt.in notice)
string(CONFIGURE "${notice}" notice @ONLY)
file(CONFIGURE OUTPUT ${licences}/THIRD-PARTY.txt CONTENT "${notice}" @ONLY NEWLINE_STYLE CRLF)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/third-party.txt.in)

set(installer ${CMAKE_BINARY_DIR}/diodes-${PROJECT_VERSION}-setup.exe)
add_custom_command(
    OUTPUT ${installer}
    COMMAND makensis -V2 -INPUTCHARSET UTF8
            -DVERSION=${PROJECT_VERSION}
            -DPROGRAM=$<TARGET_FILE:diodes>
            -DLICENCES=${licences}
            -DOUTFILE=${installer}
            ${CMAKE_CURRENT_LIST_DIR}/installer.nsi
    DEPENDS diodes ${CMAKE_CURRENT_LIST_DIR}/installer.nsi ${licences}/LICENSE.txt ${licences}/THIRD-PARTY.txt
    COMMENT "Making the installer with NSIS"
    VERBATIM)
add_custom_target(installer DEPENDS ${installer})

set(msi ${CMAKE_BINARY_DIR}/diodes-${PROJECT_VERSION}.msi)
add_custom_command(
    OUTPUT ${msi}
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/make-msi.sh
            ${msi} ${PROJECT_VERSION} $<TARGET_FILE:diodes> ${licences} ${DIODES_ICO}
    DEPENDS diodes ${CMAKE_CURRENT_LIST_DIR}/make-msi.sh ${CMAKE_CURRENT_LIST_DIR}/diodes.wxs
            ${licences}/LICENSE.txt ${licences}/THIRD-PARTY.txt ${DIODES_ICO}
    COMMENT "Making the MSI with wixl"
    VERBATIM)
add_custom_target(msi DEPENDS ${msi})

# The zip holds the three files side by side, with no folder around them.
set(portable ${CMAKE_BINARY_DIR}/diodes-${PROJECT_VERSION}-windows.zip)
set(portable_files ${CMAKE_BINARY_DIR}/portable)
add_custom_command(
    OUTPUT ${portable}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${portable_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${portable_files}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:diodes> ${portable_files}/diodes.exe
    COMMAND ${CMAKE_COMMAND} -E copy ${licences}/LICENSE.txt ${licences}/THIRD-PARTY.txt ${portable_files}
    COMMAND ${CMAKE_COMMAND} -E chdir ${portable_files}
            ${CMAKE_COMMAND} -E tar cf ${portable} --format=zip diodes.exe LICENSE.txt THIRD-PARTY.txt
    DEPENDS diodes ${licences}/LICENSE.txt ${licences}/THIRD-PARTY.txt
    COMMENT "Making the portable zip"
    VERBATIM)
add_custom_target(zip DEPENDS ${portable})
