// Batch files run by the command processor of the system folder, named by the full path the search found.
#include "launch/BatchFile.h"

#include <windows.h>

#include "launch/ProgramSearch.h"
#include "platform/CodePage.h"
#include "platform/GrowingBuffer.h"

namespace {

std::string SystemFolder() {
    return ReadGrowing([](char* buffer, std::uint32_t size) { return GetSystemDirectoryA(buffer, size); });
}

}  // namespace

bool IsBatchFile(const std::string& path) {
    const std::string extension = ToUpperCase(FileExtension(path));
    return extension == ".BAT" || extension == ".CMD";
}

// Started by the system, a batch file gets the processor with the typed line, and the processor looks
// the first word up again by its own rules: a shortcut's name, a batch file beside the shell, or one
// found on PATH while another of the name lies in the current folder would run something else or
// nothing. Named by its full path it cannot be missed. "/s" makes the processor drop exactly the outer
// pair of quotes put around the whole line, whatever quotes the arguments hold; without it a line that
// starts with a quote and holds more than two would lose its first and its last.
ChildStart BatchStart(const std::string& path, std::string_view arguments) {
    const std::string processor = SystemFolder() + "\\cmd.exe";
    std::string line = "\"" + processor + "\" /s /c \"\"" + path + "\"";
    // A first word ended by "=" is followed by no blank; the processor needs one after the quoted path.
    if (!arguments.empty() && arguments.front() != ' ' && arguments.front() != '\t')
        line += ' ';
    line.append(arguments);
    line += '"';
    return {processor, line};
}
