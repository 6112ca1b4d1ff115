// File-name completion on Tab: the names that continue the word at the cursor, and the step that
// puts them on the line one after another.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class LineEditor;

// The replacement texts of one completion cycle, in the order the file system gave them, and the one
// on the line now. It lives as long as one read of a line; an empty list means no cycle is running.
struct CompletionList {
    std::vector<std::string> entries;
    std::size_t current = 0;
};

// Every entry whose name continues the word, each a whole replacement written so that the line runs
// it as that path: the word's drive and folder as typed, the stored name, a backslash behind a folder,
// each "%" doubled, double quotes around a text with a word delimiter or a batch file's syntax
// character. A leading double quote of the word is dropped and its "%%" read as "%"; wildcards in it
// take part in the search. A name holding a back-quote comes as its short name, or not at all. Empty
// for an empty word, a word no name can match ('"', "<", ">", or ":" past the drive), and when nothing
// matches or the system rejects the pattern.
CompletionList FindCompletions(std::string_view word);

// One Tab press: the first of a cycle searches, the next ones step through the list and wrap; the
// word at the cursor is replaced. No match, or a replacement the window cannot hold, beeps and
// changes nothing.
void CompleteWord(LineEditor& editor, CompletionList& list);
