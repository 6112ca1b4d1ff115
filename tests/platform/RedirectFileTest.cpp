// The three open modes of redirection files, and the inheritance of what they open.
#include <gtest/gtest.h>

#include "platform/Output.h"
#include "platform/RedirectFile.h"
#include "platform/WindowsError.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace {

// Input mode must raise ERROR_FILE_NOT_FOUND for a missing file and must not create it, as the
// attribute check after the catch confirms.
TEST(RedirectFile, InputFromAMissingFileRaisesFileNotFound) {
    TempDir temp;
    try {
        OpenRedirectFile(temp.File("missing.txt"), RedirectMode::Input);
        FAIL() << "no error raised";
    } catch (const CWindowsError& error) {
        EXPECT_EQ(error.code, static_cast<std::uint32_t>(ERROR_FILE_NOT_FOUND));
        EXPECT_EQ(error.context, "Windows Error : ");
    }
    EXPECT_EQ(GetFileAttributesA(temp.File("missing.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

// An empty name raises in all three modes, the writing modes included.
TEST(RedirectFile, EmptyNameCannotBeOpened) {
    for (RedirectMode mode : {RedirectMode::Input, RedirectMode::Truncate, RedirectMode::Append})
        EXPECT_THROW(OpenRedirectFile("", mode), CWindowsError);
}

// In each mode "new" is written over an optional "old\r\n"; truncate leaves only "new", while
// append keeps "old\r\n" in front of it.
TEST(RedirectFile, WritingModesOnExistingAndMissingFiles) {
    struct Case {
        const char* name;
        RedirectMode mode;
        bool exists;
        std::string expected;
    };
    const Case cases[] = {
        {"truncate empties an existing file", RedirectMode::Truncate, true, "new"},
        {"truncate creates a missing file", RedirectMode::Truncate, false, "new"},
        {"append writes at the end", RedirectMode::Append, true, "old\r\nnew"},
        {"append creates a missing file", RedirectMode::Append, false, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh TempDir per case, so a file written for one case never counts as existing in the
        // next.
        TempDir temp;
        if (c.exists)
            temp.Write("out.txt", "old\r\n");
        {
            // The handle closes at the inner brace, so the data is in the file and the file is
            // free before temp.Read opens it.
            OwnedHandle file = OpenRedirectFile(temp.File("out.txt"), c.mode);
            WriteString(file.Get(), "new");
        }
        EXPECT_EQ(temp.Read("out.txt"), c.expected);
    }
}

// A sparse file costs no disk space. Windows' 32-bit file pointer call fails past 4 GiB, and an
// append that ignored it would write over the file's start.
TEST(RedirectFile, AppendGoesToTheEndOfAFileOfFourGibibytesOrMore) {
    TempDir temp;
    // 2^32 + 5 = 4294967301 bytes, five past the 4 GiB mark.
    const LONGLONG size = (1LL << 32) + 5;
    {
        OwnedHandle file = OpenRedirectFile(temp.File("big.log"), RedirectMode::Truncate);
        WriteString(file.Get(), "start");
        LARGE_INTEGER end{};
        end.QuadPart = size;
        // Moving the pointer and setting the end grows the file to size while "start" stays at
        // offset 0.
        ASSERT_TRUE(SetFilePointerEx(file.Get(), end, nullptr, FILE_BEGIN));
        ASSERT_TRUE(SetEndOfFile(file.Get()));
    }
    {
        OwnedHandle file = OpenRedirectFile(temp.File("big.log"), RedirectMode::Append);
        WriteString(file.Get(), "new");
    }
    OwnedHandle file = OpenRedirectFile(temp.File("big.log"), RedirectMode::Input);
    LARGE_INTEGER length{};
    ASSERT_TRUE(GetFileSizeEx(file.Get(), &length));
    // Appending the 3 bytes of "new" must give size + 3, so the write went to the end and did not
    // land inside the file.
    EXPECT_EQ(length.QuadPart, size + 3);
    char head[5] = {};
    DWORD count = 0;
    // The first 5 bytes must still read "start", so the append did not write at offset 0.
    ASSERT_TRUE(ReadFile(file.Get(), head, sizeof head, &count, nullptr));
    EXPECT_EQ(std::string(head, count), "start");
    LARGE_INTEGER tail{};
    tail.QuadPart = size;
    // From the old end only 3 bytes remain, so the 5-byte read returns count 3 and exactly "new".
    ASSERT_TRUE(SetFilePointerEx(file.Get(), tail, nullptr, FILE_BEGIN));
    ASSERT_TRUE(ReadFile(file.Get(), head, sizeof head, &count, nullptr));
    EXPECT_EQ(std::string(head, count), "new");
}

// Sharing does not stand in the way: the target holds its file with no sharing at all.
TEST(RedirectFile, EveryNameOfAFileNamesIt) {
    TempDir temp;
    const std::string path = temp.Write("alongfilename.txt", "");
    temp.Write("other.txt", "");
    ASSERT_TRUE(CreateHardLinkA(temp.File("hard.txt").c_str(), path.c_str(), nullptr));
    char shortPath[MAX_PATH] = {};
    // GetShortPathNameA returns the length copied, so 0 means no short name was given.
    ASSERT_GT(GetShortPathNameA(path.c_str(), shortPath, MAX_PATH), 0u);
    // The target is opened in Truncate mode and stays open while every name is compared against
    // it.
    const CRedirectTarget target(path, RedirectMode::Truncate);
    const std::pair<std::string, bool> names[] = {
        {path, true}, {temp.File("ALONGFILENAME.TXT"), true}, {shortPath, true}, {temp.File("hard.txt"), true},
        {"\\\\?\\" + path, true}, {temp.File("other.txt"), false}, {temp.File("missing.txt"), false},
    };
    for (const auto& [name, same] : names)
        EXPECT_EQ(target.IsNamedBy(name), same) << name;
}

TEST(RedirectFile, AStartedProgramInheritsTheHandles) {
    TempDir temp;
    temp.Write("in.txt", "through the input file");
    // All three modes at once; Append creates err.txt, which does not exist yet.
    OwnedHandle input = OpenRedirectFile(temp.File("in.txt"), RedirectMode::Input);
    OwnedHandle output = OpenRedirectFile(temp.File("out.txt"), RedirectMode::Truncate);
    OwnedHandle error = OpenRedirectFile(temp.File("err.txt"), RedirectMode::Append);
    // copyin.exe must get all three handles by inheritance, exit with 0 and leave the input file's
    // text in out.txt.
    EXPECT_EQ(RunWithHandles(QuotedBinPath("copyin.exe"), input.Get(), output.Get(), error.Get()), 0u);
    // Closing our copy of the output handle first, so the file is complete and released before it
    // is read.
    output.Close();
    EXPECT_EQ(temp.Read("out.txt"), "through the input file");
}


}  // namespace
