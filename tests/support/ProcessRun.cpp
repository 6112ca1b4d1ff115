// Child processes for tests, with their standard streams on pipes or on given handles.
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "platform/Handles.h"
#include "support/TestPaths.h"

namespace {

// 30 seconds, after which WaitForExit fails the test and ends the program.
constexpr DWORD kTimeoutMs = 30000;

struct PipeEnds {
    OwnedHandle read;
    OwnedHandle write;
};

// A pipe whose child end is inheritable and whose parent end is not, so that the child holds the
// only copy that can reach end of data.
PipeEnds MakePipe(bool childReads) {
    // bInheritHandle makes both ends inheritable at first; MakePipe then removes inheritance from
    // the parent's end.
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (!CreatePipe(&read, &write, &attributes, 0))
        throw std::runtime_error("CreatePipe failed");
    PipeEnds ends{OwnedHandle(read), OwnedHandle(write)};
    // If the parent's end were inherited as well, the child would hold a copy of it, and the pipe
    // would never reach end of data while the child lived.
    SetHandleInformation(childReads ? write : read, HANDLE_FLAG_INHERIT, 0);
    return ends;
}

OwnedHandle Launch(const std::string& commandLine, HANDLE input, HANDLE output, HANDLE error,
                   const std::string& directory) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // STARTF_USESTDHANDLES makes the child take the three hStd handles; CreateProcessA's TRUE
    // inherit flag lets inheritable handles reach it.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION info{};
    // CreateProcessA may write into the command-line buffer, so it gets a writable copy.
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        directory.empty() ? nullptr : directory.c_str(), &startup, &info))
        throw std::runtime_error("cannot start " + commandLine + ": error " + std::to_string(GetLastError()));
    // Only the process handle is needed; wrapping the thread handle closes it on return.
    OwnedHandle thread(info.hThread);
    return OwnedHandle(info.hProcess);
}

std::uint32_t WaitForExit(HANDLE process, const std::string& commandLine) {
    // On a timeout the test fails, the process is terminated with 0xDEAD, and the second wait
    // makes sure it has ended before its exit code is read.
    if (WaitForSingleObject(process, kTimeoutMs) != WAIT_OBJECT_0) {
        ADD_FAILURE() << commandLine << " did not end within " << kTimeoutMs << " ms";
        TerminateProcess(process, 0xDEAD);
        WaitForSingleObject(process, INFINITE);
    }
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    return code;
}

}  // namespace

std::string ReadAll(HANDLE handle) {
    std::string text;
    char buffer[4096];
    DWORD count = 0;
    // Ends when ReadFile fails, as on a pipe with no writers left, or when it reads 0 bytes at the
    // end of a file.
    while (ReadFile(handle, buffer, sizeof buffer, &count, nullptr) && count > 0)
        text.append(buffer, count);
    return text;
}

ProcessResult RunProcess(const std::string& commandLine, const std::string& input, const std::string& directory) {
    // The child reads standard input and writes the other two, which decides which end of each
    // pipe is inheritable.
    PipeEnds in = MakePipe(true);
    PipeEnds out = MakePipe(false);
    PipeEnds err = MakePipe(false);
    OwnedHandle process = Launch(commandLine, in.read.Get(), out.write.Get(), err.write.Get(), directory);
    // The parent drops its copies of the child's ends, so output pipes end when the child exits
    // and input ends when the writer closes in.write.
    in.read.Close();
    out.write.Close();
    err.write.Close();

    // Writing and both reads run on their own threads, so a full input or output pipe cannot block
    // the child while the parent waits on another stream.
    std::thread writer([&in, &input] {
        DWORD written = 0;
        WriteFile(in.write.Get(), input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
        in.write.Close();
    });
    ProcessResult result;
    std::thread outputReader([&] { result.out = ReadAll(out.read.Get()); });
    std::thread errorReader([&] { result.err = ReadAll(err.read.Get()); });
    // The readers finish once the child has exited and its write ends are gone, so waiting first
    // and then joining cannot hang.
    result.exitCode = WaitForExit(process.Get(), commandLine);
    outputReader.join();
    errorReader.join();
    writer.join();
    return result;
}

ProcessResult RunShell(const std::string& script, const std::string& directory, const std::string& launcher) {
    const std::string shell = QuotedBinPath("tarvik.exe");
    // With a launcher the command line is "launcher shell"; the script always reaches the shell as
    // standard input.
    return RunProcess(launcher.empty() ? shell : launcher + " " + shell, script, directory);
}

std::uint32_t RunWithHandles(const std::string& commandLine, HANDLE input, HANDLE output, HANDLE error,
                             const std::string& directory) {
    // The handles go to the child exactly as given; it gets them only if they are inheritable.
    OwnedHandle process = Launch(commandLine, input, output, error, directory);
    return WaitForExit(process.Get(), commandLine);
}
