; The installer for a school's Windows computers: for all users, into
; Program Files, with a Start-menu shortcut and an entry in "Apps & features"
; whose uninstaller leaves nothing behind. /S installs and uninstalls silently.
; Defined by the build: VERSION, PROGRAM (diodes.exe), LICENCES (the folder
; of LICENSE.txt and THIRD-PARTY.txt), OUTFILE.

Unicode true
; 64-bit like the program; without it makensis makes a 32-bit installer.
Target amd64-unicode
SetCompressor /SOLID lzma
; The file is meant to be known as an installer: its name says "setup".
!pragma warning disable 9000
RequestExecutionLevel admin

!define PRODUCT "Полупроводникови диоди"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\diodes"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"

!include "MUI2.nsh"
!define MUI_ICON "${NSISDIR}\Contrib\Graphics\Icons\modern-install.ico"
!define MUI_UNICON "${NSISDIR}\Contrib\Graphics\Icons\modern-uninstall.ico"
; The GPL is shown, not agreed to: it asks nothing of whoever only uses the
; program, so the page goes on with the ordinary Next button.
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Не е нужно да приемате лиценза, за да използвате програмата: той казва как тя може да се копира, променя и разпространява."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENCES}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Bulgarian"

Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File "/oname=diodes.exe" "${PROGRAM}"
    File "${LICENCES}\LICENSE.txt"
    File "${LICENCES}\THIRD-PARTY.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\diodes.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "diodi.example"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\diodes.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$INSTDIR\diodes.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\THIRD-PARTY.txt"
    ; The uninstaller runs from a copy of itself; the original it was started
    ; as may take a moment to end and let its file go. Try for five seconds.
    StrCpy $0 0
    deleteUninstaller:
    Delete "$INSTDIR\uninstall.exe"
    IfFileExists "$INSTDIR\uninstall.exe" 0 uninstallerDeleted
    IntOp $0 $0 + 1
    IntCmp $0 50 uninstallerDeleted
    Sleep 100
    Goto deleteUninstaller
    uninstallerDeleted:
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
