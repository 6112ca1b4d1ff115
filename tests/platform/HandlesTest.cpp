// Releasing handles: owned handles close exactly once, and the shell's standard handles survive.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/Handles.h"
#include "platform/StageHandles.h"
#include "platform/WindowsError.h"

namespace {

// GetHandleInformation succeeds only for a handle value the process holds open, so a false result
// is how the tests see that a close took effect.
bool IsOpen(HANDLE handle) {
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags) != 0;
}

// A handle of our own to close: a fresh event object.
HANDLE NewHandle() {
    // A manual-reset, unsignalled, unnamed event; the tests only open, close and probe it, so any
    // closable kernel object would serve.
    return CreateEventA(nullptr, TRUE, FALSE, nullptr);
}

// Each row gets a fresh handle of its own, acts on it and says whether it must still be open after.
TEST(Handles, OwnerOperations) {
    // After act runs, the loop checks the row's handle against stillOpen and closes it itself when
    // the row expects it to be left open, so no row leaks its handle.
    struct Case {
        const char* name;
        std::function<void(HANDLE)> act;
        bool stillOpen;
    };
    const Case cases[] = {
        {"CloseUnlessStd spares null and the standard handles",
         [](HANDLE) {
             // Null and the three shell standard handles must each count as spared and pass
             // through CloseUnlessStd without raising.
             for (HANDLE spared : {HANDLE(nullptr), ShellStdIn, ShellStdOut, ShellStdErr}) {
                 EXPECT_TRUE(IsStdHandleOrNull(spared));
                 EXPECT_NO_THROW(CloseUnlessStd(spared));
             }
             EXPECT_TRUE(IsOpen(ShellStdOut));
             EXPECT_TRUE(IsOpen(ShellStdErr));
         },
         true},
        {"CloseUnlessStd closes any other handle",
         [](HANDLE handle) {
             EXPECT_FALSE(IsStdHandleOrNull(handle));
             CloseUnlessStd(handle);
         },
         false},
        {"CloseOwned of null does nothing", [](HANDLE) { EXPECT_NO_THROW(CloseOwned(nullptr)); }, true},
        // A closed handle's value may soon name another object: the row closes one of its own.
        {"a failed close raises with the system code",
         [](HANDLE) {
             // This row leaves the loop's handle alone (stillOpen is true) and double-closes a
             // handle made here instead.
             HANDLE handle = NewHandle();
             CloseOwned(handle);
             try {
                 CloseOwned(handle);
                 ADD_FAILURE() << "closing a closed handle raised nothing";
             } catch (const CWindowsError& error) {
                 // The second close fails with ERROR_INVALID_HANDLE, and CloseOwned reports it
                 // under the default context rather than one of its own.
                 EXPECT_EQ(error.code, static_cast<std::uint32_t>(ERROR_INVALID_HANDLE));
                 EXPECT_EQ(error.context, "Windows Error : ");
             }
         },
         true},
        {"an owner closes its handle when it ends", [](HANDLE handle) { OwnedHandle owner(handle); }, false},
        {"a moved owner closes nothing",
         [](HANDLE handle) {
             // A default-constructed owner holds nothing, so the move assignment into it has
             // nothing to close first.
             OwnedHandle target;
             {
                 OwnedHandle source(handle);
                 target = std::move(source);
                 // The moved-from source now holds null, so its destructor at the next brace must
                 // close nothing; the IsOpen check just after proves it did not, and target closes
                 // the handle when the lambda ends.
                 EXPECT_EQ(source.Get(), nullptr);
             }
             EXPECT_TRUE(IsOpen(handle));
             EXPECT_EQ(target.Get(), handle);
         },
         false},
        {"assigning over an owner closes what it held",
         [](HANDLE handle) {
             HANDLE second = NewHandle();
             OwnedHandle owner(handle);
             // Assigning a new owner closes the handle held before at once; second stays open
             // until owner ends with the lambda.
             owner = OwnedHandle(second);
             EXPECT_FALSE(IsOpen(handle));
             EXPECT_TRUE(IsOpen(second));
         },
         false},
        {"Close detaches before closing",
         [](HANDLE handle) {
             OwnedHandle owner(handle);
             // Close clears the owner before closing, so a second Close finds null and does
             // nothing instead of closing the same value twice.
             owner.Close();
             EXPECT_EQ(owner.Get(), nullptr);
             EXPECT_FALSE(IsOpen(handle));
             EXPECT_NO_THROW(owner.Close());
         },
         false},
        {"an owner still closes while an error passes",
         [](HANDLE handle) {
             try {
                 OwnedHandle owner(handle);
                 // The owner's destructor runs while the exception unwinds, before the catch, so
                 // the handle is closed even though the block never ends normally.
                 throw CWindowsError(5, kWindowsErrorContext);
             } catch (const CWindowsError&) {
             }
         },
         false},
    };
    // Every row starts from a fresh handle, so one row's closing cannot disturb another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HANDLE handle = NewHandle();
        c.act(handle);
        EXPECT_EQ(IsOpen(handle), c.stillOpen);
        if (c.stillOpen)
            CloseHandle(handle);
    }
}

}  // namespace

namespace {

TEST(StageHandles, ReleasesEachOwnHandleOnceAndSparesTheStandardOnes) {
    HANDLE input = NewHandle();
    HANDLE first = NewHandle();
    HANDLE second = NewHandle();
    {
        // The stage owns input and first; ShellStdErr stands as its error handle and must never be
        // closed by it.
        StageHandles stage(input, first, ShellStdErr);
        // Replace closes the output it held (first) and takes ownership of second.
        stage.Replace(StdStream::Output, OwnedHandle(second));
        EXPECT_FALSE(IsOpen(first));
        // Moving empties stage, so its destructor at the block's end closes nothing.
        StageHandles moved(std::move(stage));
        EXPECT_EQ(stage.Input(), nullptr);
        EXPECT_EQ(moved.Output(), second);
        // Release closes input and second and clears them, so moved's destructor at the brace does
        // not close them a second time; ShellStdErr is left open.
        moved.Release();
        EXPECT_EQ(moved.Input(), nullptr);
        EXPECT_FALSE(IsOpen(input));
        EXPECT_FALSE(IsOpen(second));
    }
    EXPECT_TRUE(IsOpen(ShellStdErr));
    HANDLE kept = NewHandle();
    { StageHandles stage(kept, nullptr, nullptr); }
    EXPECT_FALSE(IsOpen(kept));
    // A replaced handle that fails to close leaves the new one with its owner, which closes it.
    HANDLE fresh = NewHandle();
    HANDLE stale = NewHandle();
    // stale is already closed, so Replace's attempt to close it fails and raises.
    CloseHandle(stale);
    {
        StageHandles stage(nullptr, stale, nullptr);
        // Even though Replace throws, fresh must already belong to the stage, whose destructor
        // closes it, as the check after the block shows.
        EXPECT_THROW(stage.Replace(StdStream::Output, OwnedHandle(fresh)), CWindowsError);
    }
    EXPECT_FALSE(IsOpen(fresh));
}

}  // namespace
