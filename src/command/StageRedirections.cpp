// Opening a stage's redirection files once each, and handing them to the stage only when all opened.
#include "command/StageRedirections.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/Handles.h"
#include "platform/WindowsError.h"

// A file this stage holds for a stream cannot be opened again while it is held (the opens share
// nothing): only then is it looked for among the stream's files, by identity rather than by name.
void StageRedirections::Open(const Redirection& redirection) {
    try {
        entries_.push_back({redirection.stream, CRedirectTarget(redirection.path, redirection.mode)});
    } catch (const CWindowsError& error) {
        if (error.code != ERROR_SHARING_VIOLATION)
            throw;
        const auto same = std::find_if(entries_.begin(), entries_.end(), [&redirection](const Entry& entry) {
            return entry.stream == redirection.stream && entry.target.IsNamedBy(redirection.path);
        });
        if (same == entries_.end())
            throw;
        same->target.Merge(redirection.mode);
        std::rotate(same, same + 1, entries_.end());
    }
}

std::vector<StageRedirections::Entry>::iterator StageRedirections::InEffect(StdStream stream) {
    const auto last = std::find_if(entries_.rbegin(), entries_.rend(), [stream](const Entry& entry) {
        return entry.stream == stream;
    });
    return last == entries_.rend() ? entries_.end() : std::prev(last.base());
}

// Emptying a file cannot be undone, and a file can still refuse it (a program holds it mapped into
// memory): the error file in effect goes first, as it takes the text of such a failure anyway.
void StageRedirections::Apply(StageHandles& handles) {
    if (const auto error = InEffect(StdStream::Error); error != entries_.end())
        error->target.Prepare();
    for (Entry& entry : entries_)
        entry.target.Prepare();
    for (Entry& entry : entries_)
        entry.target.Keep();
    for (const StdStream stream : {StdStream::Input, StdStream::Output, StdStream::Error}) {
        if (const auto last = InEffect(stream); last != entries_.end())
            handles.Replace(stream, last->target.Take());
    }
    entries_.clear();
}

HANDLE StageRedirections::ErrorTarget(const StageHandles& handles) {
    const auto error = InEffect(StdStream::Error);
    if (error != entries_.end() && error->target.Get() != nullptr) {
        try {
            error->target.Prepare();
            error->target.Keep();
            return error->target.Get();
        } catch (const CWindowsError&) {
            // A file that cannot be emptied cannot hold the text either: the stage's own handle takes it.
        }
    }
    return handles.Error() != nullptr ? handles.Error() : ShellStdErr;
}
