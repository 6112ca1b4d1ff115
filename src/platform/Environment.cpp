// Environment variables through the Win32 ANSI calls.
#include "platform/Environment.h"

#include <windows.h>

#include <cstring>

#include "platform/CodePage.h"
#include "platform/GrowingBuffer.h"
#include "platform/WindowsError.h"

std::string GetEnvVar(const char* name) {
    // Read as UTF-16 and converted here: under Wine GetEnvironmentVariableA writes its zero at the
    // UTF-16 count, inside a double-byte text, and cannot read a value of 32,767 characters at all.
    // A long value (a PATH of several kilobytes) is read whole rather than coming back empty.
    const std::optional<std::wstring> wideName = ToWide(CP_ACP, 0, name);
    if (!wideName)
        return {};
    return ToAnsi(ReadGrowing<wchar_t>([&wideName](wchar_t* buffer, std::uint32_t size) {
        return GetEnvironmentVariableW(wideName->c_str(), buffer, size);
    }));
}

std::string GetEnvVar(const std::string& name) {
    return GetEnvVar(name.c_str());
}

void SetEnvVar(const std::string& name, const std::string& value) {
    if (!SetEnvironmentVariableA(name.c_str(), value.c_str()))
        ThrowLastError();
}

void SetEnvVarUnchecked(const std::string& name, const std::string& value) {
    SetEnvironmentVariableA(name.c_str(), value.c_str());
}

std::optional<std::string> ExpandEnvVars(const std::string& text) {
    // Expanded as UTF-16 and converted here, as GetEnvVar reads: under Wine the ...A call counts UTF-16
    // units, and a double-byte result that does not fit its buffer comes back cut, yet terminated.
    const std::optional<std::wstring> wideText = ToWide(CP_ACP, 0, text);
    if (!wideText)
        return text;
    bool cut = false;
    const std::wstring expanded =
        ReadGrowing<wchar_t>([&wideText, &cut](wchar_t* buffer, std::uint32_t size) -> std::uint32_t {
            // The count includes the zero, both when the result fits and as the size it asks for.
            const DWORD count = ExpandEnvironmentStringsW(wideText->c_str(), buffer, size);
            if (count == 0)
                ThrowLastError();
            if (count > size)
                return count;
            // Wine reports the whole result's size but writes at most 32,766 characters of it.
            const std::size_t written = wcsnlen(buffer, count);
            cut = written + 1 < count;
            return static_cast<std::uint32_t>(written);
        });
    if (cut)
        return std::nullopt;
    return ToAnsi(expanded);
}

void DeleteEnvVar(const char* name) {
    if (!SetEnvironmentVariableA(name, nullptr))
        ThrowLastError();
}

void DeleteEnvVar(const std::string& name) {
    DeleteEnvVar(name.c_str());
}
