// Redirection files: the three open modes and the inheritable handles they give.
#include "platform/RedirectFile.h"

#include <optional>
#include <tuple>
#include <utility>

#include "platform/GrowingBuffer.h"
#include "platform/WindowsError.h"

namespace {

bool IsDiskFile(HANDLE file) {
    return GetFileType(file) == FILE_TYPE_DISK;
}

void MoveFilePointer(HANDLE file, DWORD method) {
    if (!SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, method))
        ThrowLastError();
}

// A disk file's identity whatever name reached it: its volume and its index there.
using FileIdentity = std::tuple<DWORD, DWORD, DWORD>;

std::optional<BY_HANDLE_FILE_INFORMATION> FileInformation(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file, &information))
        return std::nullopt;
    return information;
}

std::optional<FileIdentity> IdentityOf(HANDLE file) {
    const std::optional<BY_HANDLE_FILE_INFORMATION> information = FileInformation(file);
    if (!information)
        return std::nullopt;
    return FileIdentity{information->dwVolumeSerialNumber, information->nFileIndexHigh, information->nFileIndexLow};
}

// The full name of the file the handle holds, past every link; the name given when the system has none.
std::string FinalPath(HANDLE file, const std::string& given) {
    std::string path = ReadGrowing([file](char* buffer, DWORD size) {
        return GetFinalPathNameByHandleA(file, buffer, size, FILE_NAME_NORMALIZED);
    });
    return path.empty() ? given : path;
}

}  // namespace

OwnedHandle OpenRedirectFile(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE file = CreateFileA(path.c_str(), access, share, &attributes, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        ThrowLastError();
    return OwnedHandle(file);
}

OwnedHandle OpenRedirectFile(const std::string& path, RedirectMode mode) {
    CRedirectTarget target(path, mode);
    target.Prepare();
    return target.Take();
}

// ">" opens an existing file rather than replacing it: the file is emptied only in Prepare, once the
// whole stage has opened. A missing file is made by a second open, so that what the open made is
// known also through a symbolic link to a missing file, where Wine says the name was already there.
// The disk file made is remembered by its full name past links: deleting the name typed would
// delete the link and keep the file.
CRedirectTarget::CRedirectTarget(const std::string& path, RedirectMode mode) : mode_(mode) {
    if (mode == RedirectMode::Input) {
        file_ = OpenRedirectFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
        return;
    }
    try {
        file_ = OpenRedirectFile(path, GENERIC_WRITE, 0, OPEN_EXISTING);
    } catch (const CWindowsError& error) {
        if (error.code != ERROR_FILE_NOT_FOUND)
            throw;
        file_ = OpenRedirectFile(path, GENERIC_WRITE, 0, OPEN_ALWAYS);
        if (IsDiskFile(file_.Get()))
            made_ = FinalPath(file_.Get(), path);
        return;
    }
    if (mode == RedirectMode::Truncate)
        RefuseHidden();
}

CRedirectTarget::CRedirectTarget(CRedirectTarget&& other) noexcept
    : file_(std::move(other.file_)), mode_(other.mode_), made_(std::exchange(other.made_, {})),
      prepared_(other.prepared_) {}

CRedirectTarget& CRedirectTarget::operator=(CRedirectTarget&& other) noexcept {
    if (this != &other) {
        Discard();
        file_ = std::move(other.file_);
        mode_ = other.mode_;
        made_ = std::exchange(other.made_, {});
        prepared_ = other.prepared_;
    }
    return *this;
}

CRedirectTarget::~CRedirectTarget() {
    Discard();
}

void CRedirectTarget::Discard() noexcept {
    file_ = OwnedHandle();
    if (!made_.empty())
        DeleteFileA(std::exchange(made_, {}).c_str());
}

// Windows' own replacing open (CREATE_ALWAYS) refuses such a file with "Access denied"; Wine's does
// not, so the shell looks itself.
void CRedirectTarget::RefuseHidden() const {
    if (!IsDiskFile(file_.Get()))
        return;
    const std::optional<BY_HANDLE_FILE_INFORMATION> information = FileInformation(file_.Get());
    if (information && (information->dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0)
        throw CWindowsError(ERROR_ACCESS_DENIED, kWindowsErrorContext);
}

bool CRedirectTarget::IsNamedBy(const std::string& path) const {
    if (!IsDiskFile(file_.Get()))
        return false;
    // No access asked: the open is not refused for the sharing of the file's other opens (ours).
    HANDLE named = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    const OwnedHandle look(named);
    const std::optional<FileIdentity> identity = IdentityOf(file_.Get());
    return identity && identity == IdentityOf(look.Get());
}

void CRedirectTarget::Merge(RedirectMode later) {
    if (later != RedirectMode::Truncate || mode_ == later)
        return;
    if (made_.empty())
        RefuseHidden();
    mode_ = later;
}

void CRedirectTarget::Prepare() {
    const HANDLE file = file_.Get();
    if (prepared_ || mode_ == RedirectMode::Input || !IsDiskFile(file))
        return;
    // The 64-bit moves: SetFilePointer without a high part fails on Windows past 4 GiB.
    if (mode_ == RedirectMode::Append) {
        MoveFilePointer(file, FILE_END);
    } else {
        MoveFilePointer(file, FILE_BEGIN);
        if (!SetEndOfFile(file))
            ThrowLastError();
    }
    prepared_ = true;
}

OwnedHandle CRedirectTarget::Take() {
    made_.clear();
    return std::move(file_);
}
