// Console calls of the shell's core.
#include "platform/Console.h"

#include "platform/CodePage.h"

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

bool IsConsoleOutput(HANDLE handle) {
    if (GetFileType(handle) != FILE_TYPE_CHAR)
        return false;
    // The mode needs read access; writing nothing needs only the write access every output handle
    // has, and fails for any other character device (the null device, a serial port).
    DWORD written = 0;
    return IsConsole(handle) || WriteConsoleW(handle, L"", 0, &written, nullptr) != 0;
}

void SetConsoleTitleText(const std::string& title) {
    // The byte call reads the title in the console's code page; the shell's text is ANSI.
    if (const std::optional<std::wstring> wide = ToWide(CP_ACP, 0, title))
        SetConsoleTitleW(wide->c_str());
    else
        SetConsoleTitleA(title.c_str());
}

void InstallConsoleCtrlHandler(PHANDLER_ROUTINE handler) {
    SetConsoleCtrlHandler(handler, TRUE);
}
