// The whole process environment, entry by entry, and the block a child is started with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every entry of the environment block as the system holds it ("name=value"), in block order: not
// sorted, not filtered, entries whose name starts with "=" included. Throws CWindowsError when the
// system cannot give the block.
std::vector<std::string> EnvironmentEntries();

// The environment block in UTF-16 (for CREATE_UNICODE_ENVIRONMENT) without the variable of that name,
// in any letter case: every other entry as the system holds it, characters the ANSI code page lacks
// included. Throws CWindowsError when the system cannot give the block.
std::wstring EnvironmentBlockWithout(std::wstring_view name);
