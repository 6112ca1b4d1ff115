// The per-user alias table: opening its registry key, reading an alias, and replacing an aliased
// command word.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "platform/Reg.h"

// One string value per alias: the value name is the alias name, the data its replacement text.
inline constexpr const char* kAliasKeyPath = "Software\\Quenlow\\Tarvik\\Alias";

// The registry's limit on a value name: a longer name would be stored, looked up or removed under a
// wrapped one (Wine wraps its lengths at 16 bits), so it names no alias.
inline constexpr std::size_t kAliasNameMax = 16383;

// Opens the alias key, creating it when it does not exist yet. Opened afresh by every command, so
// a change made by another shell is seen at once.
CReg OpenAliasKey();

// What the alias key holds under a name. Any program can write into the key, so only a named string
// value (REG_SZ, or REG_EXPAND_SZ) is an alias: the key's unnamed value and values of other types
// (numbers, bytes, lists) are none. A string too long for the value buffer is an alias that cannot be
// read.
struct StoredAlias {
    enum class State { None, Text, TooLong };
    State state = State::None;
    std::string text;
};
StoredAlias ReadAlias(CReg& key, const std::string& name);

// "Alias text of '<name>' too long - at most 1023 characters", then a line end.
void WriteAliasTooLong(HANDLE error, const std::string& name);

// The command text to launch for a stage's text: when its first word (quotes removed) names an
// alias, the replacement with its %NAME% references expanded now, followed by the rest of the text
// as typed; otherwise the text unchanged. Goes one level only: the replacement is not looked up again.
// An empty first word is never looked up, and a key that cannot be opened holds no aliases, so a
// program start never depends on it. Nothing, after saying why, when the command cannot be run: the
// alias's text is too long to read (on the error handle), or the expansion is longer than the
// platform can give whole, and so than a command line (on the shell's error output).
std::optional<std::string> AliasedCommand(const std::string& text, HANDLE error);
