// The alias built-in and alias replacement, against the per-user alias key of the build's prefix.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "builtins/Alias.h"
#include "builtins/AliasTable.h"
#include "platform/Environment.h"
#include "platform/WindowsError.h"
#include "platform/Handles.h"
#include "platform/RedirectFile.h"
#include "support/BuiltinRun.h"
#include "support/TestPaths.h"

namespace {

BuiltinOutput Alias(const std::string& line) {
    return RunBuiltin(AliasCommand, line);
}

// Tests run side by side on one alias key: each uses names of its own and removes them after.
class AliasTable : public ::testing::Test {
protected:
    void TearDown() override {
        if (names_.empty())
            return;
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, kAliasKeyPath, &key), ERROR_SUCCESS);
        for (const std::string& name : names_)
            RegDeleteValueA(key, name.c_str());
        RegCloseKey(key);
    }
    // Names this test defines (their removal is what cleans up).
    void Uses(std::initializer_list<std::string> names) { names_.insert(names_.end(), names); }

    std::vector<std::string> names_;
};

// This process's HKEY_CURRENT_USER replaced by a scratch key of the test's own, so the alias key can
// hold what other programs may leave there (an unnamed value, numbers, a volatile parent) without
// reaching the shells and tests that run beside it.
class PrivateUserKey {
public:
    PrivateUserKey()
        : path_(std::string("Software\\Quenlow\\TarvikTest\\") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
        RegCreateKeyA(HKEY_CURRENT_USER, path_.c_str(), &root_);
        RegOverridePredefKey(HKEY_CURRENT_USER, root_);
        RegCreateKeyA(HKEY_CURRENT_USER, kAliasKeyPath, &alias_);
    }
    ~PrivateUserKey() {
        RegCloseKey(alias_);
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(root_);
        RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
    }
    // Stores raw data, as any program may; a null name is the key's unnamed value.
    void Set(const char* name, DWORD type, const std::string& data) const {
        RegSetValueExA(alias_, name, 0, type, reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size()));
    }
    // Every kind of value another program may leave in the key, besides real aliases.
    void SetStrangers() const {
        Set(nullptr, REG_SZ, std::string("tvkzqm", 7));
        Set("tvkdword", REG_DWORD, std::string("zqm", 4));
        Set("tvkqword", REG_QWORD, std::string("zqm\0\0\0\0\0", 8));
        Set("tvkbinary", REG_BINARY, "zqm");
        Set("tvkmulti", REG_MULTI_SZ, std::string("zqm\0", 5));
        Set("tvknone", REG_NONE, "zqm");
        Set("tvkbig", REG_SZ, std::string(2000, 'b') + '\0');
        Set("tvkbigbinary", REG_BINARY, std::string(2000, 'b'));
    }
    // Another program made the key above the alias key volatile, and the alias key cannot be made.
    void MakeAliasKeyUnavailable() {
        RegCloseKey(alias_);
        alias_ = nullptr;
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Quenlow\\Tarvik");
        HKEY volatileKey = nullptr;
        RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Quenlow\\Tarvik", 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &volatileKey, nullptr);
        RegCloseKey(volatileKey);
    }

private:
    std::string path_;
    HKEY root_ = nullptr;
    HKEY alias_ = nullptr;
};

TEST_F(AliasTable, DefineShowRemove) {
    const std::string longestName = "tvk" + std::string(16380, 'n');
    Uses({"tvkll", "tvkeq", "tvkx", "tvkraw ", "tvklong", "tvkbig", "tvkdword", longestName});
    // Stored by other means: too long to read, and not text.
    const std::string big(2000, 'b');
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kAliasKeyPath, "tvkbig", REG_SZ, big.c_str(), 2001), ERROR_SUCCESS);
    const DWORD number = 0x006d717a;
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kAliasKeyPath, "tvkdword", REG_DWORD, &number, 4), ERROR_SUCCESS);
    const std::string longest(1023, 'L');
    const std::string nameTooLong = "Alias name too long - at most 16383 characters\r\n";
    struct Case {
        std::string line;
        std::string out;
        std::string err;
    };
    const Case steps[] = {
        {"alias tvkll=dir /w", "", ""},
        {"alias tvkll", "tvkll=dir /w\r\n", ""},
        {"alias   TVKLL", "TVKLL=dir /w\r\n", ""},
        {"alias tvknosuch", "tvknosuch=\r\n", ""},
        {"alias=tvkeq=dir", "", ""},
        {"alias tvkeq", "tvkeq=dir\r\n", ""},
        {"alias tvkx=a=b", "", "Syntax error\r\n"},
        {"alias tvkx", "tvkx=\r\n", ""},
        {"alias tvkraw = \"q\"\t", "", ""},
        {"alias tvkraw ", "tvkraw = \"q\"\t\r\n", ""},
        {"alias tvkraw", "tvkraw=\r\n", ""},
        {"alias tvklong=" + longest, "", ""},
        {"alias tvklong", "tvklong=" + longest + "\r\n", ""},
        {"alias tvklong=" + longest + "+", "", "Alias text too long - at most 1023 characters\r\n"},
        {"alias tvklong", "tvklong=" + longest + "\r\n", ""},
        {"alias " + longestName + "=x", "", ""},
        {"alias " + longestName, longestName + "=x\r\n", ""},
        {"alias " + longestName + "n=x", "", nameTooLong},
        {"alias " + longestName + "n", "", nameTooLong},
        {"alias " + longestName + "n=", "", nameTooLong},
        {"alias tvkll=", "", ""},
        {"alias tvkll", "tvkll=\r\n", ""},
        {"alias tvkbig", "", "Alias text of 'tvkbig' too long - at most 1023 characters\r\n"},
        {"alias tvkdword", "tvkdword=\r\n", ""},
        {"alias tvkdword=", "", ""},
    };
    for (const Case& step : steps) {
        SCOPED_TRACE(step.line.substr(0, 40));
        const BuiltinOutput written = Alias(step.line);
        EXPECT_EQ(written.out, step.out);
        EXPECT_EQ(written.err, step.err);
    }
    try {
        Alias("alias tvkll=");
        ADD_FAILURE() << "removing a missing alias raised nothing";
    } catch (const CWindowsError& error) {
        EXPECT_EQ(error.context, "CReg::DeleteValue: ");
        EXPECT_EQ(error.code, static_cast<std::uint32_t>(ERROR_FILE_NOT_FOUND));
    }
}

TEST_F(AliasTable, ListingShowsEveryAliasOnItsOwnLine) {
    PrivateUserKey user;
    user.SetStrangers();
    const std::string longName = "tvk" + std::string(2000, 'n');
    Alias("alias tvklistb=two");
    Alias("alias tvklista=one words");
    Alias("alias " + longName + "=long");
    user.Set("tvkexpand", REG_EXPAND_SZ, std::string("%x%", 4));
    // In the registry's order; a value too long to show is named, and the rest still listed.
    const BuiltinOutput written = Alias("alias");
    const std::string listed = "\r\n" + written.out;
    for (const std::string& line : {std::string("tvklista=one words"), std::string("tvklistb=two"), longName + "=long",
                                    std::string("tvkexpand=%x%")}) {
        SCOPED_TRACE(line.substr(0, 20));
        const std::size_t at = listed.find("\r\n" + line + "\r\n");
        ASSERT_NE(at, std::string::npos) << listed.substr(0, 500);
        EXPECT_EQ(listed.find("\r\n" + line + "\r\n", at + 1), std::string::npos);
    }
    EXPECT_EQ(listed.size(), 2 + 4 * 2 + 18 + 12 + longName.size() + 5 + 13) << "values that are no alias are left out";
    EXPECT_EQ(written.err, "Alias text of 'tvkbig' too long - at most 1023 characters\r\n");
}

TEST_F(AliasTable, FirstWordReplacedOneLevelDeep) {
    PrivateUserKey user;
    user.SetStrangers();
    user.Set("tvkexpand", REG_EXPAND_SZ, std::string("show %TVK_ALIAS_VAR%", 21));
    Alias("alias tvkdw=dir /w");
    Alias("alias tvkls =dir");
    Alias("alias tvkouter=tvkdw -a");
    Alias("alias tvkenv=show %TVK_ALIAS_VAR%!");
    Alias("alias tvkwide=%TVK_ALIAS_VAR%");
    Alias("alias tvkthrice=%TVK_ALIAS_VAR%%TVK_ALIAS_VAR%%TVK_ALIAS_VAR%");
    struct Case {
        std::string variable;  // value of TVK_ALIAS_VAR, unset when empty
        std::string typed;
        std::optional<std::string> launched;  // nothing: more than the platform expands whole
    };
    const std::string overlong(16384, 'o');
    const std::string wide(3000, 'w');
    const Case cases[] = {
        {"", "tvkdw *.txt", "dir /w *.txt"},
        {"", "TVKDW", "dir /w"},
        {"", "  \"tvkdw\"  x", "dir /w  x"},
        {"", "tvkdw=x|y", "dir /w=x|y"},
        {"", "tvkls", "tvkls"},
        {"", "tvkouter b", "tvkdw -a b"},
        {"", "tvknone a  b", "tvknone a  b"},
        // An empty first word is never looked up: the key's unnamed value is no alias.
        {"", "   ", "   "},
        {"", "=", "="},
        {"", "\"\" x", "\"\" x"},
        // Only text is an alias: what other programs store as numbers or bytes is not run.
        {"", "tvkdword a", "tvkdword a"},
        {"", "tvkqword a", "tvkqword a"},
        {"", "tvkbinary a", "tvkbinary a"},
        {"", "tvkmulti a", "tvkmulti a"},
        {"", "tvknone a", "tvknone a"},
        {"", "tvkbigbinary a", "tvkbigbinary a"},
        {"one", "tvkexpand a", "show one a"},
        {"", "tvkbig a", std::nullopt},
        {"", "tvkenv", "show %TVK_ALIAS_VAR%!"},
        {"one", "tvkenv x", "show one! x"},
        {"two", "tvkenv x", "show two! x"},
        {std::string(1023, 'w'), "tvkwide", std::string(1023, 'w')},
        {std::string(1024, 'w'), "tvkwide", std::string(1024, 'w')},
        {wide, "tvkwide end", wide + " end"},
        {wide, "tvkthrice end", wide + wide + wide + " end"},
        {std::string(20000, 'w'), "tvkthrice end", std::nullopt},
        {"", overlong + " x", overlong + " x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.substr(0, 20) + " with " + c.variable.substr(0, 8));
        if (c.variable.empty())
            DeleteEnvVar("TVK_ALIAS_VAR");
        else
            SetEnvVar("TVK_ALIAS_VAR", c.variable);
        EXPECT_EQ(AliasedCommand(c.typed, nullptr), c.launched);
    }
    // A key that cannot be opened holds no aliases for a command; only the built-in reports it.
    user.MakeAliasKeyUnavailable();
    EXPECT_EQ(AliasedCommand("tvkdw x", nullptr), "tvkdw x");
    try {
        Alias("alias");
        ADD_FAILURE() << "an alias key that cannot be opened raised nothing";
    } catch (const CWindowsError& error) {
        EXPECT_EQ(error.context, "CReg::CreateKey: ");
    }
}

TEST_F(AliasTable, ExpandAliasLaunchesTheReplacementWithTheHandles) {
    Uses({"tvkpa"});
    const std::string printargs = QuotedBinPath("printargs.exe");
    Alias("alias tvkpa=" + printargs + " first");
    TempDir temp;
    StageHandles handles(nullptr, OpenRedirectFile(temp.File("out"), RedirectMode::Truncate).Release(), ShellStdErr);
    ExpandAlias(handles, "\"tvkpa\" *.txt", true);
    EXPECT_EQ(handles.Output(), nullptr) << "the launcher took the handles over";
    const std::string out = temp.Read("out");
    EXPECT_EQ(out.substr(0, out.find("\r\n")), "[" + printargs + " first *.txt]");

    // An alias too long to read runs nothing, and says so on the stage's error output.
    Uses({"tvkpabig"});
    const std::string big(2000, 'b');
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kAliasKeyPath, "tvkpabig", REG_SZ, big.c_str(), 2001), ERROR_SUCCESS);
    StageHandles refused(nullptr, nullptr, OpenRedirectFile(temp.File("err"), RedirectMode::Truncate).Release());
    ExpandAlias(refused, "tvkpabig x", true);
    EXPECT_EQ(refused.Error(), nullptr);
    EXPECT_EQ(temp.Read("err"), "Alias text of 'tvkpabig' too long - at most 1023 characters\r\n");
}

}  // namespace
