// Starting a batch file through the command processor, so that the file the shell found is the one that runs.
#pragma once

#include <string>
#include <string_view>

// What CreateProcessA is given: the program file and the command line it receives.
struct ChildStart {
    std::string application;
    std::string commandLine;
};

// Whether the system runs the file through the command processor: it ends in .BAT or .CMD, in any
// letter case.
bool IsBatchFile(const std::string& path);

// The command processor of the system folder, told to run the batch file by its full path, quoted,
// followed by the arguments (the typed line after its first word) exactly as typed.
ChildStart BatchStart(const std::string& path, std::string_view arguments);
