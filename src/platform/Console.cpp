// Console calls of the shell's core.
#include "platform/Console.h"

#include "platform/CodePage.h"

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

bool IsConsoleOutput(HANDLE handle) {
    // The mode needs read access; writing nothing needs only the write access every output handle
    // has, and fails for any other character device (the null device, a serial port). A disk file or
    // a pipe is told by its type alone, which under Wine costs a fraction of a console call.
    DWORD written = 0;
    return GetFileType(handle) == FILE_TYPE_CHAR && WriteConsoleW(handle, L"", 0, &written, nullptr) != 0;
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
