// Completion: splitting the word, searching the file system once per cycle, replacing the word.
#include "editor/Completion.h"

#include <optional>

#include "editor/LineEditor.h"
#include "platform/CodePage.h"
#include "platform/FindFile.h"

namespace {

// How much of the word is drive and folder: up to and including its last "\" or "/", or its "x:"
// when it has no separator. A separator byte that is the second byte of a two-byte character is
// part of that character. The folder part is kept however long it is, so the search and the
// replacement always name the same folder.
std::size_t FolderPartLength(std::string_view word) {
    std::size_t length = word.size() >= 2 && word[1] == ':' ? 2 : 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (IsLeadByte(word[i]))
            ++i;
        else if (word[i] == '\\' || word[i] == '/')
            length = i + 1;
    }
    return length;
}

// A pattern that names what no file name can hold finds nothing, and the file system is not asked:
// some take '"', "<" and ">" as the DOS wildcards (Wine 10 does, Wine 8 does not), and a ":" in the
// name part as a stream's (Wine 10 lists the folder for "al:*").
bool CannotMatch(std::string_view word, std::size_t folderLength) {
    return word.find_first_of("\"<>") != std::string_view::npos ||
           word.find(':', folderLength) != std::string_view::npos;
}

// The word as the line means it: "%%" stands for one "%" there. A lone "%" is taken as it is, so
// the name it begins can still be found.
std::string MeantByLine(std::string_view word) {
    std::string meant;
    for (std::size_t i = 0; i < word.size(); ++i) {
        meant += word[i];
        if (word.substr(i, 2) == "%%")
            ++i;
    }
    return meant;
}

// The name to put on the line. A back-quote there starts a command and cannot be written as a plain
// character, so a name holding one is given as its short name; the caller drops a text that still
// holds one. A name the code page cannot spell would not open; its short name does.
std::optional<std::string> WritableName(const FoundEntry& entry) {
    const std::optional<std::string> name = entry.OpenableName();
    if (name && name->find('`') != std::string::npos && !entry.shortName.empty())
        return entry.shortName;
    return name;
}

// The text the line's expansion and word scanner turn back into exactly this path: each "%" doubled,
// and the whole in double quotes when it holds a word delimiter, or a character a batch file's command
// processor takes as syntax (a completed name is often handed to one).
std::string WrittenOnLine(std::string_view path) {
    std::string text;
    for (const char character : path) {
        text += character;
        if (character == '%')
            text += '%';
    }
    if (path.find_first_of(" \t=&^;,()") != std::string_view::npos)
        text = '"' + text + '"';
    return text;
}

}  // namespace

CompletionList FindCompletions(std::string_view typed) {
    CompletionList list;
    if (typed.empty())
        return list;
    if (typed.front() == '"')
        typed.remove_prefix(1);
    const std::string word = MeantByLine(typed);
    const std::size_t folderLength = FolderPartLength(word);
    if (CannotMatch(word, folderLength))
        return list;
    for (const FoundEntry& entry : FindAllMatches(word + "*")) {
        const std::optional<std::string> name = WritableName(entry);
        if (!name)
            continue;
        std::string path = word.substr(0, folderLength) + *name;
        if (entry.isFolder)
            path += '\\';
        if (path.find('`') == std::string::npos)
            list.entries.push_back(WrittenOnLine(path));
    }
    return list;
}

void CompleteWord(LineEditor& editor, CompletionList& list) {
    // The bounds are found on every press: the word on the line is the previous replacement.
    const WordBounds word = editor.FindWordBounds();
    if (!list.entries.empty())
        list.current = (list.current + 1) % list.entries.size();
    else
        list = FindCompletions(editor.Grid().Text(word.a, word.b));
    if (list.entries.empty() || !editor.ReplaceWord(word.a, word.b, list.entries[list.current]))
        editor.Beep();
}
