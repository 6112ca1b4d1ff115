// Releasing a stage's handles once each, in the order input, output, error.
#include "platform/StageHandles.h"

#include <utility>

#include "platform/Handles.h"

// The source is left all null, so its destructor closes nothing.
StageHandles::StageHandles(StageHandles&& other) noexcept : handles_(std::exchange(other.handles_, {})) {}

StageHandles& StageHandles::operator=(StageHandles&& other) noexcept {
    if (this != &other) {
        // The old handles go into a local whose destructor releases them without raising.
        StageHandles old(std::move(*this));
        handles_ = std::exchange(other.handles_, {});
    }
    return *this;
}

StageHandles::~StageHandles() {
    for (HANDLE& handle : handles_) {
        // Closing is done directly and its failure ignored, so the destructor never raises.
        if (!IsStdHandleOrNull(handle))
            CloseHandle(handle);
        handle = nullptr;
    }
}

void StageHandles::Replace(StdStream stream, OwnedHandle handle) {
    // Detaching first leaves the slot null when the close raises, so the old handle is never
    // closed twice.
    CloseUnlessStd(Detach(stream));
    handles_[static_cast<int>(stream)] = handle.Release();
}

HANDLE StageHandles::Detach(StdStream stream) {
    return std::exchange(handles_[static_cast<int>(stream)], nullptr);
}

void StageHandles::Release() {
    for (StdStream stream : {StdStream::Input, StdStream::Output, StdStream::Error})
        CloseUnlessStd(Detach(stream));
}
