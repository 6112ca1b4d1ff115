// Programs started from the shell: exit codes in ERRORLEVEL, names, and the line the child receives.
#include <gtest/gtest.h>

#include <windows.h>

#include <utility>
#include <vector>

#include "platform/Environment.h"
#include "platform/WindowsError.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/Transcript.h"

namespace {

class LaunchTranscript : public ::testing::Test {
protected:
    // The typed line that shows ERRORLEVEL, and what it prints.
    static TypedStep ErrorLevel(const std::string& value) { return {"set ERRORLEVEL", "ERRORLEVEL=" + value + "\r\n\r\n"}; }
    void Expect(const std::vector<TypedStep>& steps, const std::string& err = "") const {
        const ScriptTranscript transcript = TranscriptOf(temp.Path(), steps);
        ExpectShellRun(temp.Path(), transcript.script, transcript.out, err);
    }

    TempDir temp;
};

// Each line runs after a program that ended with 0. A child never sees the shell's ERRORLEVEL: a batch
// file's processor would read it in place of its own exit codes (batlevel ends with the code of the
// program it ran), and a pipeline's earlier stage still running leaves 259 there.
TEST_F(LaunchTranscript, ExitCodesBecomeSignedErrorLevels) {
    const std::pair<TypedStep, std::string> cases[] = {
        {{"exitwith 1", "\r\n"}, "1"},
        {{"exitwith 3221225477", "\r\n"}, "-1073741819"},
        {{"exitwith 4294967295", "\r\n"}, "-1"},
        {{"batlevel 7", "\r\n"}, "7"},
        {{"sleepms 300 | batlevel 7", "\r\n\r\n"}, "7"}};
    const TypedStep childSees = {"showenv ERRORLEVEL", "cd=" + temp.Path() + "\r\nERRORLEVEL=<unset>\r\n\r\n"};
    for (const auto& [step, level] : cases) {
        SCOPED_TRACE(step.line);
        Expect({{"exitwith 0", "\r\n"}, step, ErrorLevel(level), childSees});
    }
}

TEST_F(LaunchTranscript, AProgramNotFoundLeavesErrorLevelAlone) {
    Expect({{"exitwith 7", "\r\n"}, {"no-such-program", "\r\n"}, ErrorLevel("7")},
           "'no-such-program' is not recognized as an internal or external command,\r\n"
           "operable program or batch file.\r\n");
    // A file that is no program: the system's message names it where its text has a place for it.
    temp.Write("notes.txt", "text");
    Expect({{"exitwith 7", "\r\n"}, {"notes.txt", "\r\n"}, ErrorLevel("7")},
           "Windows Error : " + FormatSystemMessage(ERROR_BAD_EXE_FORMAT).replace(
                                    FormatSystemMessage(ERROR_BAD_EXE_FORMAT).find("%1"), 2, temp.File("notes.txt")));
}

TEST_F(LaunchTranscript, TheChildReceivesTheLineFromItsFirstWord) {
    ASSERT_TRUE(CopyFileA(BinPath("printargs.exe").c_str(), temp.File("my args.exe").c_str(), TRUE));
    ASSERT_TRUE(CopyFileA(BinPath("printargs.exe").c_str(), temp.File("name.exe").c_str(), TRUE));
    ASSERT_TRUE(CopyFileA(BinPath("printargs.exe").c_str(), temp.File("my.tool.exe").c_str(), TRUE));
    // The search takes tool.bat on PATH before tool.cmd here, as .BAT comes first in PATHEXT.
    temp.Write("tool.cmd", "@echo cmd [%*]\r\n");
    ASSERT_TRUE(CreateDirectoryA(temp.File("onpath").c_str(), nullptr));
    temp.Write("onpath\\tool.bat", "@echo bat [%*]\r\n");
    const std::string path = GetEnvVar("PATH");
    SetEnvVar("PATH", temp.File("onpath") + ";" + path);
    const std::string batargs = "\"" + BinPath("batargs.bat") + "\"";
    struct Case {
        std::string line;
        std::string output;
    };
    const Case cases[] = {
        // A quoted name with a blank is searched without its quotes and handed over with them.
        {"\"my args\" a \"b c\"", "[\"my args\" a \"b c\"]\r\n0:[my args]\r\n1:[a]\r\n2:[b c]\r\n"},
        {"name=x", "[name=x]\r\n0:[name=x]\r\n"},
        // A dotted name is found with an extension appended to the whole of it.
        {"my.tool a", "[my.tool a]\r\n0:[my.tool]\r\n1:[a]\r\n"},
        // Leading blanks, tabs and "=" would give the child an empty program name and shift its arguments.
        {" \t=printargs a  b", "[printargs a  b]\r\n0:[printargs]\r\n1:[a]\r\n2:[b]\r\n"},
        // A batch file runs by the path the search found (here beside tarvik.exe), quotes and all.
        {"batargs a \"b c\"", batargs + " [a \"b c\"]\r\n"},
        {"\"batargs\" \"a&b\" \"c\"", batargs + " [\"a&b\" \"c\"]\r\n"},
        {"tool x", "bat [x]\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Expect({{c.line, c.output + "\r\n"}});
    }
    SetEnvVar("PATH", path);
}

}  // namespace
