; The setup program of Mapownik for Windows, made by scripts/build-windows.sh:
;   makensis -DVERSION=0.1.0 -DPROGRAM=mapownik.exe -DBUNDLED=Files -DICON=mapownik.ico -DOUTFILE=setup.exe mapownik.nsi
; It installs for all users into Program Files (asking for elevation) or, when chosen or not allowed, for
; the current user into their own programs folder; /S installs silently (for all users when run elevated,
; /CurrentUser or /AllUsers choose; /DesktopShortcut adds the desktop shortcut, which a silent install
; otherwise leaves out). The bundled library goes read-only into Bundled\ beside the program,
; which makes each user's own library from it in %APPDATA%\Mapownik at its first start. The uninstaller
; removes the program and leaves every user's library.

; A 64-bit setup program for the 64-bit program: it runs where a 32-bit one may not (a Windows or Wine
; without 32-bit support), and sees the 64-bit Program Files and registry.
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Mapownik"
!define PUBLISHER "Mapownik developers"
!define HOMEPAGE "https://github.com/mapownik/mapownik"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
; A second setup program run later finds the first one's mode and folder.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "2026 ${PUBLISHER}, GPL-3+"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\mapownik.exe"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The pages speak the language of Windows when it is one of these, else the first one.
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "English"

LangString SectionProgram ${LANG_POLISH} "Mapownik"
LangString SectionProgram ${LANG_ENGLISH} "Mapownik"
LangString SectionDesktop ${LANG_POLISH} "Skrot na pulpicie"
LangString SectionDesktop ${LANG_ENGLISH} "Desktop shortcut"
LangString DescriptionProgram ${LANG_POLISH} "Program i mapy, z ktorymi przychodzi. Twoje mapy beda w %APPDATA%\Mapownik."
LangString DescriptionProgram ${LANG_ENGLISH} "The program and the maps it comes with. Your maps will live in %APPDATA%\Mapownik."
LangString DescriptionDesktop ${LANG_POLISH} "Skrot do programu Mapownik na pulpicie."
LangString DescriptionDesktop ${LANG_ENGLISH} "A shortcut to Mapownik on the desktop."

Section "!$(SectionProgram)" SectionProgramId
    SectionIn RO
    SetOutPath "$INSTDIR"
    File "/oname=mapownik.exe" "${PROGRAM}"
    RMDir /r "$INSTDIR\Bundled"
    SetOutPath "$INSTDIR\Bundled"
    File /r "${BUNDLED}\*.*"
    SetOutPath "$INSTDIR"
    ; The bundled library is only ever read: each user's own copy is the one that changes.
    nsExec::Exec 'attrib +R "$INSTDIR\Bundled\*" /S'
    Pop $0
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; Started in the program's folder, whose Bundled\ the program finds beside itself.
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\mapownik.exe" "" "$INSTDIR\mapownik.exe" 0

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\mapownik.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section /o "$(SectionDesktop)" SectionDesktopId
    CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\mapownik.exe" "" "$INSTDIR\mapownik.exe" 0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgramId} $(DescriptionProgram)
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktopId} $(DescriptionDesktop)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
    !insertmacro MULTIUSER_INIT
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/DesktopShortcut" $1
    ${IfNot} ${Errors}
        SectionSetFlags ${SectionDesktopId} ${SF_SELECTED}
    ${EndIf}
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

; Every user's library in %APPDATA%\Mapownik stays: it holds their own maps and results.
Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$DESKTOP\${PRODUCT}.lnk"
    RMDir /r "$INSTDIR\Bundled"
    Delete "$INSTDIR\mapownik.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
