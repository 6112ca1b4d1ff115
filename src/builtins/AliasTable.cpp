// Reading an alias and building the command text it stands for.
#include "builtins/AliasTable.h"

#include "command/Scanner.h"
#include "launch/LaunchProgram.h"
#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/Messages.h"
#include "platform/WindowsError.h"

namespace {

bool IsText(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ;
}

// Another program may have made the key, or a key above it, volatile or closed to this user.
std::optional<CReg> OpenAliasKeyForLookup() {
    try {
        return OpenAliasKey();
    } catch (const CWindowsError&) {
        return std::nullopt;
    }
}

}  // namespace

CReg OpenAliasKey() {
    return CreateUserKey(kAliasKeyPath);
}

StoredAlias ReadAlias(CReg& key, const std::string& name) {
    if (name.empty())
        return {};
    RegValue value;
    try {
        if (!key.QueryValue(name.c_str(), value))
            return {};
    } catch (const CWindowsError& error) {
        // The registry names the stored type even when the data does not fit.
        if (error.code != ERROR_MORE_DATA)
            throw;
        return {IsText(value.type) ? StoredAlias::State::TooLong : StoredAlias::State::None, {}};
    }
    if (!IsText(value.type))
        return {};
    return {StoredAlias::State::Text, value.Text()};
}

void WriteAliasTooLong(HANDLE error, const std::string& name) {
    WriteTooLong(error, ("Alias text of '" + name + "'").c_str(), kRegTextMax);
}

std::optional<std::string> AliasedCommand(const std::string& text, HANDLE error) {
    std::size_t cursor = 0;
    // The registry compares value names without regard to case, so "LL" finds ll.
    const std::string word = NextToken(text, cursor);
    if (word.empty() || CharacterCount(CP_ACP, word) > kAliasNameMax)
        return text;
    std::optional<CReg> key = OpenAliasKeyForLookup();
    if (!key)
        return text;
    const StoredAlias alias = ReadAlias(*key, word);
    if (alias.state == StoredAlias::State::None)
        return text;
    if (alias.state == StoredAlias::State::TooLong) {
        WriteAliasTooLong(error, word);
        return std::nullopt;
    }
    std::optional<std::string> command = ExpandEnvVars(alias.text);
    if (!command) {
        WriteCommandLineTooLong();
        return std::nullopt;
    }
    command->append(text, cursor);
    return command;
}
