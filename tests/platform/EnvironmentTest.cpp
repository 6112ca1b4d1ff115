// Environment variables: whole values of any length, setting, removing.
#include <gtest/gtest.h>

#include <windows.h>

#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/WindowsError.h"

namespace {

constexpr const char* kName = "TARVIK_TEST_VARIABLE";

class Environment : public ::testing::Test {
protected:
    void TearDown() override { SetEnvironmentVariableA(kName, nullptr); }
};

TEST_F(Environment, ValuesComeBackWholeWhateverTheirLength) {
    // 1023 characters fit the first buffer exactly; longer values (a long PATH) must not come back
    // empty or cut.
    // The run in a double-byte code page says which it expects, so it cannot pass in another.
    const std::string codePage = GetEnvVar("TARVIK_EXPECT_ACP");
    if (!codePage.empty()) {
        ASSERT_EQ(std::to_string(AnsiCodePage()), codePage);
        // A value of 32,767 characters, one more than the setter keeps, handed down by the parent:
        // Wine's ...A call reports a size for it that it then does not fill.
        EXPECT_EQ(GetEnvVar("TARVIK_LONGEST"), std::string(32767, 'v'));
    }
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{1022}, std::size_t{1023}, std::size_t{1024}, std::size_t{1025}, std::size_t{5000}, kEnvVarMax}) {
        SCOPED_TRACE(length);
        std::string value(length, 'v');
        if (length > 0)
            value.back() = 'E';
        SetEnvVar(kName, value);
        EXPECT_EQ(GetEnvVar(kName), value);
        EXPECT_EQ(GetEnvVar(std::string(kName)), value);
    }
    // More bytes than UTF-16 units, in a double-byte or UTF-8 code page: read back whole, and expanded.
    for (const std::wstring& wide : {std::wstring(L"\u3042\u3044\u3046"), std::wstring(L"a\u3042"), std::wstring(600, L'\u3042')}) {
        const std::optional<std::string> text = FromWide(CP_ACP, wide);
        if (!text)
            continue;
        SetEnvVar(kName, *text);
        EXPECT_EQ(GetEnvVar(kName), *text);
        EXPECT_EQ(ExpandEnvVars(std::string("<%") + kName + "%>"), "<" + *text + ">");
    }
}

TEST_F(Environment, MissingVariableReadsAsEmpty) {
    EXPECT_EQ(GetEnvVar(kName), "");
}


TEST_F(Environment, ExtendingALongPathKeepsIt) {
    const std::string path = std::string(3000, 'p') + ";C:\\bin";
    SetEnvVar(kName, path);
    SetEnvVar(kName, GetEnvVar(kName) + ";C:\\tools");
    EXPECT_EQ(GetEnvVar(kName), path + ";C:\\tools");
}

TEST_F(Environment, DeleteRemovesAndToleratesAMissingVariable) {
    SetEnvVarUnchecked(kName, "value");
    EXPECT_EQ(GetEnvVar(kName), "value");
    DeleteEnvVar(kName);
    EXPECT_EQ(GetEnvVar(kName), "");
    EXPECT_NO_THROW(DeleteEnvVar(std::string(kName)));
}


}  // namespace
