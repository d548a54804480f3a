; The Windows installer of 问问灵犀: puts lingxi.exe into a programs folder, adds a Start-menu
; shortcut with the program's icon and registers an uninstaller in the system's list of programs.
;
; Two ways to install: for all users (Program Files, the common Start menu, HKLM; needs an
; administrator) or for the current user alone without administrator rights (the user's own
; programs folder, the user's Start menu, HKCU). An administrator gets the first, anyone else the
; second; /AllUsers and /CurrentUser choose one. A second install goes into the folder of the first
; and leaves one entry. While lingxi.exe runs, neither the installer nor the uninstaller changes
; anything: interactively they ask the user to close it, with /S they end with exit code 3.
; /S installs and uninstalls without a word. The build passes in:
;   EXE       the built lingxi.exe
;   ICON      the program's icon, which the installer and the uninstaller carry too
;   VERSION   the program's version, such as 2.0, and its two parts VERSION_MAJOR and
;             VERSION_MINOR
;   HOME_PAGE the author's home page, the address the program's explanation opens
;   OUTFILE   the installer to write
Unicode true
SetCompressor /SOLID lzma
ManifestDPIAware true
; No dates of the build machine's files in the installer: the same source makes the same bytes.
SetDateSave off
; No line of the installer maker under the pages.
BrandingText " "

!include LogicLib.nsh
!include FileFunc.nsh

!define PRODUCT "问问灵犀"
!define PUBLISHER "Lingxi developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\AskLingxi"
!define FOLDER_NAME "AskLingxi"
; The class of the program's main window (win32/MainWindow.h), by which a running copy is found.
!define WINDOW_CLASS "LingxiMainWindow"
; The exit code when lingxi.exe runs and nothing was changed, and when /AllUsers lacks the rights.
!define EXIT_PROGRAM_RUNNING 3
!define EXIT_NOT_ADMINISTRATOR 4

; 1 when an earlier install was found, whose folder this one takes.
Var Reinstall

LoadLanguageFile "${NSISDIR}\Contrib\Language files\SimpChinese.nlf"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
; No InstallDir: the folder is chosen in .onInit, by the kind of install.
; Administrators are asked to elevate, for the install for all users; anyone else installs for
; themselves without being asked.
RequestExecutionLevel highest
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} 安装程序"
VIAddVersionKey "LegalCopyright" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"

; An earlier install's folder is taken as it is.
Page directory SkipWhenInstalled
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Ends the installer or uninstaller, changing nothing, while lingxi.exe runs: interactively after
; the user gives up closing it, silently at once.
!macro LINGXI_WAIT_FOR_PROGRAM_TO_CLOSE prefix
Function ${prefix}WaitForProgramToClose
    check:
        FindWindow $0 "${WINDOW_CLASS}"
        StrCmp $0 0 closed
        IfSilent give_up
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "${PRODUCT} 正在运行。请先关闭${PRODUCT}，再按“重试”继续。" IDRETRY check
    give_up:
        SetErrorLevel ${EXIT_PROGRAM_RUNNING}
        Quit
    closed:
FunctionEnd
!macroend
!insertmacro LINGXI_WAIT_FOR_PROGRAM_TO_CLOSE ""
!insertmacro LINGXI_WAIT_FOR_PROGRAM_TO_CLOSE "un."

; Sets up the install for all users or for the current user: the shell folders, the registry root
; (SHCTX follows the shell context) and the folder: an earlier install's of the same kind, else the
; one /D= names, else the default.
!macro LINGXI_CHOOSE_FOLDER root default
    ReadRegStr $0 ${root} "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        StrCpy $INSTDIR $0
        StrCpy $Reinstall 1
    ${ElseIf} $INSTDIR == ""
        StrCpy $INSTDIR "${default}"
    ${EndIf}
!macroend
Function UseAllUsers
    SetShellVarContext all
    !insertmacro LINGXI_CHOOSE_FOLDER HKLM "$PROGRAMFILES\${FOLDER_NAME}"
FunctionEnd
Function UseCurrentUser
    SetShellVarContext current
    ; The user's own programs folder, as Windows names it for programs installed per user.
    !insertmacro LINGXI_CHOOSE_FOLDER HKCU "$LOCALAPPDATA\Programs\${FOLDER_NAME}"
FunctionEnd

Function SkipWhenInstalled
    ${If} $Reinstall == 1
        Abort
    ${EndIf}
FunctionEnd

Function .onInit
    Call WaitForProgramToClose
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/CurrentUser" $R1
    ${IfNot} ${Errors}
        Call UseCurrentUser
        Return
    ${EndIf}
    UserInfo::GetAccountType
    Pop $R2
    ClearErrors
    ${GetOptions} $R0 "/AllUsers" $R1
    ${IfNot} ${Errors}
        ${If} $R2 != "Admin"
            MessageBox MB_OK|MB_ICONSTOP "为所有用户安装${PRODUCT}需要管理员权限。" /SD IDOK
            SetErrorLevel ${EXIT_NOT_ADMINISTRATOR}
            Quit
        ${EndIf}
        Call UseAllUsers
        Return
    ${EndIf}
    ; Without a choice: where it is installed already, else by the user's rights.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${OrIf} $R2 != "Admin"
        Call UseCurrentUser
    ${Else}
        Call UseAllUsers
    ${EndIf}
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File "/oname=lingxi.exe" "${EXE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\lingxi.exe" "" "$INSTDIR\lingxi.exe" 0

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "VersionMajor" ${VERSION_MAJOR}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "VersionMinor" ${VERSION_MINOR}
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lingxi.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${HOME_PAGE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, as the list of programs shows it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The uninstaller takes the kind of install whose entry names its folder.
Function un.onInit
    Call un.WaitForProgramToClose
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        SetShellVarContext current
    ${Else}
        SetShellVarContext all
    ${EndIf}
FunctionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$INSTDIR\lingxi.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
