// Building a script's transcript from typed lines, and holding a run of the shell against it.
#include "support/Transcript.h"

#include <gtest/gtest.h>

#include "support/ProcessRun.h"

// For each step the line goes into the script and the prompt echo plus the step's output into out;
// for example, folder "C:\t" and step {"ver", "X\r\n"} give script "ver\r\n" and out
// "C:\t>ver\r\nX\r\n".
ScriptTranscript TranscriptOf(const std::string& folder, const std::vector<TypedStep>& steps, bool lastLineExits) {
    ScriptTranscript transcript;
    for (const TypedStep& step : steps) {
        transcript.script += step.line + "\r\n";
        transcript.out += Typed(folder, step.line) + step.out;
    }
    if (lastLineExits) {
        // Nothing is expected for this line, so if the shell read it, its echo would show in the
        // output and the comparison would fail.
        transcript.script += "never\r\n";
    } else {
        transcript.script += "exit\r\n";
        // The shell echoes exit and writes one more line end.
        transcript.out += Typed(folder, "exit") + "\r\n";
    }
    return transcript;
}

void ExpectShellRun(const std::string& folder, const std::string& script, const std::string& out, const std::string& err,
                    std::uint32_t exitCode, const std::string& launcher) {
    const ProcessResult run = RunShell(script, folder, launcher);
    // The banner is expected before the transcript, so callers pass only what follows it.
    EXPECT_EQ(run.out, kBanner + out);
    EXPECT_EQ(run.err, err);
    EXPECT_EQ(run.exitCode, exitCode);
}
