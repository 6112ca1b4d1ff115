// Opening the files that redirections name.
#pragma once

#include <windows.h>

#include <string>

#include "platform/Handles.h"

// How a redirection opens its file: "<" reads an existing file, ">" and "2>" create or empty it,
// ">>" and "2>>" create it or write at its end.
enum class RedirectMode { Input, Truncate, Append };

// Opens a file with an inheritable handle, so a started program can use it as a standard handle;
// throws CWindowsError when the file cannot be opened.
OwnedHandle OpenRedirectFile(const std::string& path, DWORD access, DWORD share, DWORD disposition);

// Opens a file in one of the redirection modes, ready to be written or read (see CRedirectTarget).
OwnedHandle OpenRedirectFile(const std::string& path, RedirectMode mode);

// A redirection's file, opened once with the access and sharing of its mode but not changed yet: an
// existing file keeps its bytes until Prepare. A disk file that the open made is deleted again when
// the target ends before it was taken or kept, so a stage that fails leaves the folder as it was.
// Opening only once matters for a named pipe, whose server sees every open as a connection.
class CRedirectTarget {
public:
    // Throws CWindowsError when the file cannot be opened, and "Access denied" when ">" names an
    // existing hidden or system file: the shell never empties one, as Windows refuses to replace it.
    CRedirectTarget(const std::string& path, RedirectMode mode);
    CRedirectTarget(CRedirectTarget&& other) noexcept;
    CRedirectTarget& operator=(CRedirectTarget&& other) noexcept;
    CRedirectTarget(const CRedirectTarget&) = delete;
    CRedirectTarget& operator=(const CRedirectTarget&) = delete;
    ~CRedirectTarget();

    HANDLE Get() const { return file_.Get(); }

    // True when the path names this target's disk file by any of its names: a short name, a hard
    // link, a symbolic link, the \\?\ form. Sharing does not stand in the way of the look.
    bool IsNamedBy(const std::string& path) const;

    // The mode of a later redirection of the same stream to the same file: either emptying empties,
    // and a hidden or system file is refused as the open would have refused it.
    void Merge(RedirectMode later);

    // Does what the mode asks of the file, once: ">" empties it, ">>" moves to its end (of any size).
    // A pipe or a device is never emptied and has no end to move to. Throws CWindowsError when a
    // disk file refuses (a program holds it mapped into memory).
    void Prepare();

    // The file stays whatever comes: a failure's text is written to it.
    void Keep() { made_.clear(); }

    // Hands the handle over; the file stays.
    OwnedHandle Take();

private:
    // Throws "Access denied" for an existing hidden or system file, which ">" does not empty.
    void RefuseHidden() const;

    // Closes the file, deleting it when this open made it and it was neither taken nor kept.
    void Discard() noexcept;

    OwnedHandle file_;
    RedirectMode mode_;
    // The full name of the disk file this open made, while it is to be deleted again.
    std::string made_;
    bool prepared_ = false;
};
