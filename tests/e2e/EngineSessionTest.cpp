// Typed lines run end to end by the real tarvik.exe: pipes, redirections, dispatch and expansion.
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "builtins/Alias.h"
#include "platform/Environment.h"
#include "platform/RedirectFile.h"
#include "platform/WindowsError.h"
#include "support/BuiltinRun.h"
#include "support/FullDevice.h"
#include "support/ProcessRun.h"
#include "support/TestPaths.h"
#include "support/TempDir.h"
#include "support/Transcript.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// What printargs prints for the command line it received and its arguments after its own name.
std::string Args(const std::string& commandLine, const std::vector<std::string>& arguments) {
    // Builds the exact echo of printargs: the bracketed command line, the program name as argument
    // 0, then each argument numbered from 1. For example, Args("printargs a|b", {"a|b"}) gives
    // "[printargs a|b]\r\n0:[printargs]\r\n1:[a|b]\r\n".
    std::string text = "[" + commandLine + "]\r\n0:[printargs]\r\n";
    for (std::size_t index = 0; index < arguments.size(); ++index)
        text += std::to_string(index + 1) + ":[" + arguments[index] + "]\r\n";
    return text;
}

// Formats the code through CWindowsError with kWindowsErrorContext, so expectations follow
// whatever message text the system supplies instead of hard-coding it.
std::string ErrorText(DWORD code) {
    return CWindowsError(code, kWindowsErrorContext).Text();
}

// The text of the error raised when a redirection names no file.
std::string EmptyNameError() {
    // Asks the real redirection opener to fail on an empty name and keeps the text it throws; if
    // it does not throw, "no error" is returned, which then cannot match the error file's
    // contents.
    try {
        OpenRedirectFile("", RedirectMode::Truncate);
    } catch (const CWindowsError& error) {
        return error.Text();
    }
    return "no error";
}

// The short name Windows or Wine gives a file of that name (Wine's are made from the name alone, such as
// ALON~LFQ.TXT); the name itself where the file system makes none.
std::string ShortNameOf(const std::string& name) {
    // The short name is asked of a real file in a throwaway folder, so the answer comes from the
    // file system the tests actually run on.
    TempDir temp;
    const std::string path = temp.Write(name, "");
    char shortPath[MAX_PATH] = {};
    // GetShortPathNameA returns the length without the terminator on success, the needed size when
    // the buffer is too small, and 0 on failure.
    const DWORD length = GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
    // Both failure cases give an empty text, which then falls back to the long name.
    const std::string text(shortPath, length > 0 && length < MAX_PATH ? length : 0);
    // Only the last path component is kept; with no backslash, rfind gives npos and npos + 1 wraps
    // to 0, so the whole text is kept.
    return text.empty() ? name : text.substr(text.rfind('\\') + 1);
}

// Makes name in the folder a symbolic link to target. Windows makes one for a user allowed to; Wine's
// CreateSymbolicLinkA says it did and makes nothing, so there the system's ln makes it, started without a
// handle to wait on: the link is there once the target, made for the look and removed after, is reached.
bool MakeSymbolicLink(const TempDir& temp, const std::string& name, const std::string& target) {
    // Remembers whether the target was already there, so only a placeholder made here is removed
    // at the end.
    const bool targetExisted = GetFileAttributesA(temp.File(target).c_str()) != INVALID_FILE_ATTRIBUTES;
    if (!targetExisted)
        temp.Write(target, "");
    // The link counts as made only when its name answers GetFileAttributesA; a true return from
    // CreateSymbolicLinkA alone is not trusted.
    const auto made = [&temp, &name] { return GetFileAttributesA(temp.File(name).c_str()) != INVALID_FILE_ATTRIBUTES; };
    // The ln fallback runs when the call fails, or when it reports success but no link can be
    // seen.
    if (!CreateSymbolicLinkA(temp.File(name).c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
        !made()) {
        std::string command = "Z:\\bin\\ln -s " + target + " " + name;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        // The child starts in the test folder, so the relative names given to ln resolve there.
        if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, temp.Path().c_str(), &startup,
                           &process)) {
            const OwnedHandle owned[] = {OwnedHandle(process.hThread), OwnedHandle(process.hProcess)};
            // Polls instead of waiting on the process: at most 500 tries of 10 ms, about five
            // seconds, before giving up.
            for (int tries = 0; tries < 500 && !made(); ++tries)
                Sleep(10);
        }
    }
    // The look happens before the placeholder is deleted, because the look needs the target to be
    // reached.
    const bool linked = made();
    if (!targetExisted)
        DeleteFileA(temp.File(target).c_str());
    return linked;
}

class EngineSession : public ::testing::Test {
protected:
    // One scripted session: typed lines with the echo each should produce, the whole standard
    // error expected, files expected afterwards, and files seeded beforehand.
    struct Case {
        const char* name;
        std::vector<TypedStep> steps;
        std::string err;
        Files results;
        Files inputs = {};
        // Set when the last typed line ends the shell, so the transcript must show nothing read
        // after it.
        bool lastLineExits = false;
        // Names that must not exist once the session ends, such as files that a failed line
        // created and then had to remove.
        std::vector<std::string> absent = {};
        // Run in the folder before the shell: links, file attributes.
        std::function<void(const TempDir&)> prepare = {};
        // A file the helper holdmapped keeps mapped into memory while the shell runs.
        std::string mapped = {};
    };

    // Runs the steps in a fresh folder, then exit; when the last step ends the shell, a line after it
    // must not be read.
    void Run(const Case& c) {
        // Labels every failure in this run with the case name, because several cases share one
        // TEST_F.
        SCOPED_TRACE(c.name);
        TempDir temp;
        // Inputs are written before prepare runs, so prepare can set attributes on them or link to
        // them.
        for (const auto& [name, bytes] : c.inputs)
            temp.Write(name, bytes);
        if (c.prepare)
            c.prepare(temp);
        const ScriptTranscript transcript = TranscriptOf(temp.Path(), c.steps, c.lastLineExits);
        // An empty launcher starts the shell directly; otherwise holdmapped.exe starts it with the
        // named file mapped.
        const std::string launcher = c.mapped.empty() ? "" : QuotedBinPath("holdmapped.exe") + " " + c.mapped;
        // Each session must end with exit code 0, even when its lines failed.
        ExpectShellRun(temp.Path(), transcript.script, transcript.out, c.err, 0, launcher);
        for (const auto& [name, bytes] : c.results)
            EXPECT_EQ(temp.Read(name), bytes) << name;
        for (const std::string& name : c.absent)
            EXPECT_EQ(GetFileAttributesA(temp.File(name).c_str()), INVALID_FILE_ATTRIBUTES) << name << " exists";
    }
};

TEST_F(EngineSession, Pipes) {
    // A 30,000-character value, so the listing that set relays is large; it is set in this process
    // so that the shell's set can print it.
    const std::string relayed(30000, 'r');
    SetEnvVar("ZQ_RELAYED", relayed);
    const Case cases[] = {
        {"two pipes join three programs", {{"writen 3 a | copyin | copyin", "\r\n\r\naaa\r\n"}}, "", {}},
        {"a leading pipe gives the next stage the end of data", {{"| copyin", "\r\n"}}, "", {}},
        {"a trailing pipe runs nothing after it", {{"writen 3 |", "\r\n"}}, "", {}},
        {"equals signs delimit the pipe", {{"writen 2 q=|=copyin", "\r\nqq\r\n"}}, "", {}},
        {"a quoted pipe is a pipe", {{"writen 2 k \"|\" copyin", "\r\nkk\r\n"}}, "", {}},
        {"a pipe inside a word is none", {{"printargs a|b", Args("printargs a|b", {"a|b"}) + "\r\n"}}, "", {}},
        {"a reader that ends early ends a back-quoted pipeline",
         {{"printargs `writen 100000 | exitwith 0`", "\r\n\r\n" + Args("printargs ", {}) + "\r\n"}}, "", {}},
        {"exit in a pipeline ends the shell after the line", {{"exit | copyin", "\r\n\r\n"}}, "", {}, {}, true},
        {"a built-in's relayed output reaches a reader left running at exit",
         {{"set ZQ_RELAYED | copyin > r.txt |", "\r\n\r\n"}, {"set ZQ_RELAYED | copyin > s.txt | exit", "\r\n\r\n\r\n"}},
         "", {{"r.txt", "ZQ_RELAYED=" + relayed + "\r\n"}, {"s.txt", "ZQ_RELAYED=" + relayed + "\r\n"}}, {}, true},
    };
    // Each case gets a fresh folder, so files left by one case cannot satisfy another.
    for (const Case& c : cases)
        Run(c);
    // The end of the script ends the shell as exit does.
    TempDir temp;
    // This script has no exit line: the trailing pipe is the last thing read, and r.txt must still
    // receive the whole listing.
    EXPECT_EQ(RunShell("set ZQ_RELAYED | copyin > r.txt |\r\n", temp.Path()).exitCode, 0u);
    EXPECT_EQ(temp.Read("r.txt"), "ZQ_RELAYED=" + relayed + "\r\n");
    // Removed so that later tests' set listings do not carry 30,000 extra characters.
    DeleteEnvVar("ZQ_RELAYED");
}

TEST_F(EngineSession, Redirections) {
    const std::string notRecognized = NotRecognized("zqnone");
    // Each mapped-file failure reports one line, so the line end is part of the unit repeated
    // below.
    const std::string mappedError = ErrorText(ERROR_USER_MAPPED_FILE) + "\r\n";
    // Marks the seeded files hidden and system; it runs as prepare, after the inputs exist.
    const auto hide = [](const TempDir& temp) {
        SetFileAttributesA(temp.File("h.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
        SetFileAttributesA(temp.File("s.txt").c_str(), FILE_ATTRIBUTE_SYSTEM);
    };
    // A vector, not an array, so the symbolic-link case can be appended only where links can be
    // made.
    std::vector<Case> cases = {
        {"words after the file name are dropped", {{"writen 3 > out.txt extra", "\r\n"}}, "", {{"out.txt", "xxx"}}},
        {"input and output from files", {{"copyin < in.txt > out.txt", "\r\n"}}, "", {{"out.txt", "one\r\ntwo\r\n"}},
         {{"in.txt", "one\r\ntwo\r\n"}}},
        {"a missing input file starts nothing", {{"copyin < missing.txt", ""}}, ErrorText(ERROR_FILE_NOT_FOUND) + "\r\n", {}},
        {"appending creates, then appends",
         {{"writen 2 a >> log.txt", "\r\n"}, {"writen 2 b >> log.txt", "\r\n"}, {"zqnone 2>> err.txt", "\r\n"},
          {"zqnone 2>> err.txt", "\r\n"}},
         "",
         {{"log.txt", "aabb"}, {"err.txt", notRecognized + notRecognized}}},
        {"a redirection alone empties the file and runs nothing", {{"> out.txt", ""}}, "", {{"out.txt", ""}},
         {{"out.txt", "old"}}},
        {"a quoted operator redirects", {{"writen 2 \">\" q.txt", "\r\n"}}, "", {{"q.txt", "xx"}}},
        {"operators inside words are arguments",
         {{"printargs x>out.txt 2>&1", Args("printargs x>out.txt 2>&1", {"x>out.txt", "2>&1"}) + "\r\n"}}, "", {}},
        {"the same file named twice", {{"writen 2 > f.txt > f.txt", "\r\n"}}, "", {{"f.txt", "xx"}}},
        {"a failing second error redirection reports into the first", {{"zqnone 2> e1.txt 2> \"\"", ""}}, "",
         {{"e1.txt", EmptyNameError() + "\r\n"}}},
        {"a failed redirection leaves the files before it whole and removes those it created",
         {{"copyin > x.txt < x.txt", ""}, {"zqnone > f.txt 2> f.txt", ""}, {"copyin > x.txt > new.txt < zqmissing", ""},
          {"set > new2.txt < zqmissing", ""}, {"writen 1 >> new3.txt > nodir\\f.txt", ""}},
         ErrorText(ERROR_SHARING_VIOLATION) + "\r\n" + ErrorText(ERROR_SHARING_VIOLATION) + "\r\n" +
             ErrorText(ERROR_FILE_NOT_FOUND) + "\r\n" + ErrorText(ERROR_FILE_NOT_FOUND) + "\r\n" +
             ErrorText(ERROR_PATH_NOT_FOUND) + "\r\n",
         {{"x.txt", "precious"}, {"f.txt", "precious"}},
         {{"x.txt", "precious"}, {"f.txt", "precious"}},
         false,
         {"new.txt", "new2.txt", "new3.txt"}},
        {"a failed redirection's text goes to the error file before it",
         {{"zqnone 2>> log.txt < zqmissing", ""}, {"zqnone 2> e.txt < zqmissing", ""},
          {"zqnone 2> fresh.txt < zqmissing > nodir\\f.txt", ""}, {"zqnone < zqmissing 2> late.txt", ""}},
         ErrorText(ERROR_FILE_NOT_FOUND) + "\r\n",
         {{"log.txt", "old\r\n" + ErrorText(ERROR_FILE_NOT_FOUND) + "\r\n"},
          {"e.txt", ErrorText(ERROR_FILE_NOT_FOUND) + "\r\n"},
          {"fresh.txt", ErrorText(ERROR_FILE_NOT_FOUND) + "\r\n"}},
         {{"log.txt", "old\r\n"}, {"e.txt", "stale"}},
         false,
         {"late.txt"}},
        {"one file under two names for one stream", {{"writen 2 > m.txt >> .\\M.TXT", "\r\n"}}, "", {{"m.txt", "xx"}},
         {{"m.txt", "old"}}},
        {"a file replaced by a later redirection is still emptied", {{"writen 2 > a.txt > b.txt", "\r\n"}}, "",
         {{"a.txt", ""}, {"b.txt", "xx"}}, {{"a.txt", "old"}}},
        {"a short name and a hard link name the file once more",
         {{"zqnone 2> " + ShortNameOf("alongfilename.txt") + " 2> alongfilename.txt", "\r\n"},
          {"writen 2 > f.txt >> hard.txt", "\r\n"}},
         "", {{"alongfilename.txt", notRecognized}, {"f.txt", "xx"}}, {{"alongfilename.txt", "old"}, {"f.txt", "old"}},
         false, {}, [](const TempDir& temp) {
             // hard.txt becomes a second name for f.txt, which was seeded with "old"; "> f.txt >>
             // hard.txt" must then leave just "xx", as one stream on one file.
             CreateHardLinkA(temp.File("hard.txt").c_str(), temp.File("f.txt").c_str(), nullptr);
         }},
        {"a hidden or system file is not emptied, but appended to",
         {{"writen 2 > h.txt", ""}, {"zqnone 2> s.txt", ""}, {"writen 2 >> s.txt > S.TXT", ""}, {"writen 2 >> h.txt", "\r\n"}},
         ErrorText(ERROR_ACCESS_DENIED) + "\r\n" + ErrorText(ERROR_ACCESS_DENIED) + "\r\n" + ErrorText(ERROR_ACCESS_DENIED) +
             "\r\n",
         {{"h.txt", "oldxx"}, {"s.txt", "old"}}, {{"h.txt", "old"}, {"s.txt", "old"}}, false, {}, hide},
        {"a file held mapped cannot be emptied: the error file goes first, a file the line made is removed",
         {{"set A > old.txt 2> mapped.txt", ""}, {"set A > new.txt 2> mapped.txt", ""}, {"set A 2> e.txt > mapped.txt", ""}},
         mappedError + mappedError, {{"old.txt", "keep me"}, {"mapped.txt", "mapped"}, {"e.txt", mappedError}},
         {{"old.txt", "keep me"}, {"mapped.txt", "mapped"}, {"e.txt", "stale"}}, false, {"new.txt"}, {}, "mapped.txt"},
    };
    // A probe folder separate from the cases: if a link cannot be made here, the link case is left
    // out.
    TempDir scratch;
    if (MakeSymbolicLink(scratch, "link.txt", "target.txt")) {
        cases.push_back({"a symbolic link names its file; a failed line makes nothing through a link to a missing file",
                         {{"writen 2 > f.txt >> sym.txt", "\r\n"}, {"set A > link.txt < zqmissing", ""}},
                         ErrorText(ERROR_FILE_NOT_FOUND) + "\r\n", {{"f.txt", "xx"}}, {{"f.txt", "old"}}, false,
                         {"target.txt"}, [](const TempDir& temp) {
                             // sym.txt points at the seeded f.txt, so writing through both names
                             // must treat them as one file.
                             MakeSymbolicLink(temp, "sym.txt", "f.txt");
                             // MakeSymbolicLink creates target.txt only while it checks, then
                             // removes it, so link.txt dangles; target.txt is listed absent to
                             // show the failed line created nothing through the link.
                             MakeSymbolicLink(temp, "link.txt", "target.txt");
                         }});
    }
    for (const Case& c : cases)
        Run(c);
    // Skipping only after the other cases have run keeps their results when no full device exists.
    if (!OpenFullDevice().Get())
        GTEST_SKIP() << kNoFullDevice;
    // The two disk-full messages are expected back to back with no line end between them.
    Run({"a built-in's output that the disk refuses is reported",
         {{"set > Z:\\dev\\full", "\r\n"}, {"cd >> Z:\\dev\\full", "\r\n"}},
         ErrorText(ERROR_DISK_FULL) + ErrorText(ERROR_DISK_FULL), {}});
}

// A named pipe's server sees every open as a connection: what a stage writes must arrive in the one
// connection its redirection makes.
TEST_F(EngineSession, RedirectionToANamedPipe) {
    // The process id in the name keeps runs in parallel from sharing one pipe.
    const std::string pipe = "\\\\.\\pipe\\zqtarvik" + std::to_string(GetCurrentProcessId());
    const std::pair<std::string, std::string> cases[] = {
        {"writen 3 > " + pipe, "xxx"},
        {"writen 2 >> " + pipe, "xx"},
        {"zqnone 2> " + pipe, NotRecognized("zqnone")},
    };
    for (const auto& [line, served] : cases) {
        SCOPED_TRACE(line);
        ProcessResult server;
        // RunProcess blocks until pipeserver.exe ends, so it runs on its own thread; the server's
        // output is what it received.
        std::thread serving([&server, &pipe] { server = RunProcess(QuotedBinPath("pipeserver.exe") + " " + pipe, ""); });
        // WaitNamedPipeA fails at once while no instance exists yet, so it is retried up to 1000
        // times, 10 ms apart.
        for (int tries = 0; tries < 1000 && !WaitNamedPipeA(pipe.c_str(), NMPWAIT_USE_DEFAULT_WAIT); ++tries)
            Sleep(10);
        const ProcessResult run = RunShell(line + "\r\nexit\r\n");
        // Joined before server.out is read, because the thread writes it.
        serving.join();
        EXPECT_EQ(server.out, served);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(EngineSession, BuiltinsWithRedirections) {
    TempDir temp;
    const ProcessResult run = RunShell("cd > d.txt\r\ncd zqmissing 2> e.txt\r\nexit\r\n", temp.Path());
    EXPECT_EQ(run.out, kBanner + Typed(temp.Path(), "cd > d.txt") + "\r\n" + Typed(temp.Path(), "cd zqmissing 2> e.txt") +
                           "\r\n" + Typed(temp.Path(), "exit") + "\r\n");
    // cd prints the current folder, so d.txt holds the folder path followed by a line end.
    EXPECT_EQ(temp.Read("d.txt"), temp.Path() + "\r\n");
    // A built-in's own failure goes to the shell's standard error, whatever the stage redirected.
    EXPECT_EQ(run.err, ErrorText(ERROR_FILE_NOT_FOUND));
    // e.txt is still created by the redirection, but it stays empty.
    EXPECT_EQ(temp.Read("e.txt"), "");
}

TEST_F(EngineSession, Dispatch) {
    const Case cases[] = {
        {"command words are exact and case-sensitive", {{"Cd", "\r\n"}, {"cd..", "\r\n"}},
         NotRecognized("Cd") + NotRecognized("cd.."), {}},
        {"a quoted exit ends the shell", {{"\"exit\"", "\r\n"}}, "", {}, {}, true},
    };
    for (const Case& c : cases)
        Run(c);
}

TEST_F(EngineSession, Expansion) {
    // A variable whose whole value is a pipe character, to show that a pipe can come from
    // expansion.
    SetEnvVar("ZQ_PIPE", "|");
    // A value holding both %...% and back-quotes, to show that inserted text is not expanded a
    // second time.
    SetEnvVar("ZQ_INSERTED", "%PATH%`cd`");
    // Three of these make more than the platform expands (32,766 characters) or a child is given.
    SetEnvVar("ZQ_THIRD", std::string(30000, 't'));
    // The alias is stored through the built-in in this process before any shell starts; three
    // 30,000-character copies make 90,000 characters.
    RunBuiltin(AliasCommand, "alias zqbig=printargs %ZQ_THIRD%%ZQ_THIRD%%ZQ_THIRD%");
    // "printargs " is 10 characters, so adding 32,757 'a's makes 32,767: one more than the limit,
    // which is what the first too-long line uses.
    const std::string tooLong = "Command line too long - at most 32766 characters\r\n";
    const Case cases[] = {
        {"inserted text is not expanded again",
         {{"printargs %ZQ_INSERTED%", Args("printargs %PATH%`cd`", {"%PATH%`cd`"}) + "\r\n"}}, "", {}},
        {"a pipe from a variable joins stages", {{"writen 2 %ZQ_PIPE% copyin", "\r\nxx\r\n"}}, "", {}},
        {"empty and lone back-quotes insert nothing",
         {{"printargs ``", Args("printargs ", {}) + "\r\n"}, {"printargs x`", Args("printargs x", {"x"}) + "\r\n"}}, "", {}},
        {"output lines fold into one",
         {{"printargs `cmd /c echo a& echo b`", "\r\n" + Args("printargs a b", {"a", "b"}) + "\r\n"},
          {"printargs `cmd /c echo.& echo a`", "\r\n" + Args("printargs  a", {"a"}) + "\r\n"}},
         "", {}},
        {"a program not found inside back-quotes adds nothing", {{"printargs `zqnone`", "\r\n" + Args("printargs ", {}) + "\r\n"}},
         NotRecognized("zqnone"), {}},
        {"a value too long for a variable changes nothing",
         {{"set ZQ_LONG=`writen 40000`", "\r\n\r\n"}, {"set ZQ_LONG", "ZQ_LONG=\r\n\r\n"}},
         "Value too long - at most 32766 characters\r\n", {}},
        // The launcher's message is the shell's own: "2>" does not take it.
        {"a command line too long to carry starts nothing",
         {{"printargs " + std::string(32757, 'a'), "\r\n"}, {"printargs %ZQ_THIRD%%ZQ_THIRD%%ZQ_THIRD%", "\r\n"},
          {"zqbig x", "\r\n"}, {"printargs " + std::string(32757, 'a') + " 2> e.txt", "\r\n"},
          {"zqbig x 2> f.txt", "\r\n"}},
         tooLong + tooLong + tooLong + tooLong + tooLong, {{"e.txt", ""}, {"f.txt", ""}}},
    };
    for (const Case& c : cases)
        Run(c);
    // Resets the alias and removes the variables, so other tests start without them.
    RunBuiltin(AliasCommand, "alias zqbig=");
    DeleteEnvVar("ZQ_THIRD");
    DeleteEnvVar("ZQ_PIPE");
    DeleteEnvVar("ZQ_INSERTED");
}

TEST_F(EngineSession, BackQuotedCdInsertsTheDirectory) {
    TempDir temp;
    // A back-quoted cd must give the folder path as one argument, with the line end of cd's output
    // removed.
    const ProcessResult run = RunShell("printargs `cd`\r\nexit\r\n", temp.Path());
    EXPECT_EQ(run.out, kBanner + Typed(temp.Path(), "printargs `cd`") + "\r\n" +
                           Args("printargs " + temp.Path(), {temp.Path()}) + "\r\n" + Typed(temp.Path(), "exit") + "\r\n");
}

// A built-in's output larger than a pipe holds, into "|" and into back-quotes, with no reader yet.
TEST_F(EngineSession, LargeBuiltinOutputNeverBlocksTheShell) {
    const std::string value(30000, 'v');
    // 36 variables of 30,000 characters make 1,080,000 characters, more than the 1 << 20
    // (1,048,576) checked below.
    for (int index = 0; index < 36; ++index)
        SetEnvVar("ZQ_BIG" + std::to_string(index), value);
    SetEnvVar("ZQ_MARK", "found");
    TempDir temp;
    // The same large listing goes to a file, through a pipe to another program, to find, into
    // back-quotes with one variable, and into back-quotes for a program that does not exist.
    const ProcessResult run = RunShell(
        "set > direct.txt\r\nset | copyin > piped.txt\r\nset | find \"ZQ_MARK\"\r\nprintargs `set ZQ_BIG0`\r\nzqnone `set`\r\nexit\r\n",
        temp.Path());
    const std::string direct = temp.Read("direct.txt");
    EXPECT_GT(direct.size(), 1u << 20);
    // EXPECT_TRUE rather than EXPECT_EQ, so a mismatch reports one line instead of printing two
    // listings of a megabyte each.
    EXPECT_TRUE(temp.Read("piped.txt") == direct) << "the piped listing differs";
    EXPECT_NE(run.out.find("ZQ_MARK=found\r\n"), std::string::npos);
    EXPECT_NE(run.out.find("1:[ZQ_BIG0=" + value + "]\r\n"), std::string::npos);
    EXPECT_EQ(run.err, NotRecognized("zqnone"));
    EXPECT_EQ(run.exitCode, 0u);
}

// Aliases live in the registry: a definition serves the next shell too. A "|" or ">" in a stored
// value (set here directly: typed, it would split the line) reaches the program as an argument.
TEST_F(EngineSession, AliasesAcrossShells) {
    TempDir temp;
    // Each call starts a new shell in the same folder, so anything that survives between calls was
    // kept outside the shell process.
    const auto transcript = [&temp](const std::vector<TypedStep>& steps) {
        const ScriptTranscript expected = TranscriptOf(temp.Path(), steps);
        ExpectShellRun(temp.Path(), expected.script, expected.out, "");
    };
    // Stored directly, so the "|" and ">" stay inside the alias value instead of splitting a typed
    // line.
    RunBuiltin(AliasCommand, "alias zqbar=printargs | >");
    transcript({{"alias ll=printargs -l", "\r\n"},
                {"ll *.txt", Args("printargs -l *.txt", {"-l", "*.txt"}) + "\r\n"},
                {"zqbar x", Args("printargs | > x", {"|", ">", "x"}) + "\r\n"}});
    // The second shell uses ll, which only the first shell defined, then clears both aliases.
    transcript({{"ll a", Args("printargs -l a", {"-l", "a"}) + "\r\n"}, {"alias ll=", "\r\n"}, {"alias zqbar=", "\r\n"}});
}

}  // namespace
