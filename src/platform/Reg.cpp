// CReg over the ANSI registry calls, and the value buffer's text.
#include "platform/Reg.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/WindowsError.h"

namespace {

// Registry calls return their status instead of setting the thread's last error.
void Check(LONG status, const char* context) {
    // Any status other than ERROR_SUCCESS becomes the error's code as it stands.
    if (status != ERROR_SUCCESS)
        throw CWindowsError(static_cast<std::uint32_t>(status), context);
}

}  // namespace

RegValue RegValue::String(std::string_view text) {
    // The text and its zero byte must fit the data area: 1023 characters store 1024 bytes, while
    // 1024 characters would leave no room for the zero.
    if (text.size() > kRegTextMax)
        throw std::length_error("registry string value too long");
    RegValue value;
    value.type = REG_SZ;
    std::memcpy(value.data, text.data(), text.size());
    value.data[text.size()] = '\0';
    value.size = static_cast<DWORD>(text.size() + 1);
    return value;
}

std::string RegValue::Text() const {
    // The size may exceed the data area, for instance after a read refused with ERROR_MORE_DATA
    // (size 2001 gives 1024 here), so the search stays within data.
    const std::size_t used = size < kRegDataCapacity ? size : kRegDataCapacity;
    const void* zero = std::memchr(data, '\0', used);
    // "ab\0c" with size 4 gives "ab"; with no zero byte, every byte in use is kept.
    return std::string(data, zero != nullptr ? static_cast<const char*>(zero) - data : used);
}

CReg& CReg::operator=(CReg&& other) noexcept {
    if (this != &other) {
        // The held key moves into a local, whose destructor closes it and swallows a failure,
        // which keeps this operator noexcept.
        CReg old(std::move(*this));
        key_ = other.Detach();
    }
    return *this;
}

CReg::~CReg() {
    try {
        Close();
    } catch (const CWindowsError&) {
    }
}

void CReg::Attach(HKEY key) {
    // When Close raises, the old key stays held and the given key is not taken.
    Close();
    key_ = key;
}

void CReg::Close() {
    if (key_ == nullptr)
        return;
    // key_ is cleared only after a successful close.
    Check(RegCloseKey(key_), "CReg::Close: ");
    key_ = nullptr;
}

void CReg::CreateKey(const char* subKey, CReg* target) {
    HKEY created = nullptr;
    // Opens the sub-key when it exists and creates it otherwise.
    Check(RegCreateKeyA(key_, subKey, &created), "CReg::CreateKey: ");
    // Owned from here on, so a failure to close the target's old key does not leak the new one.
    CReg key;
    key.key_ = created;
    // Without a target, the local's destructor closes the new key when this method returns.
    if (target != nullptr) {
        target->Close();
        target->key_ = key.Detach();
    }
}

bool CReg::QueryValue(const char* name, RegValue& value) {
    // The registry reads size as the buffer's capacity and replaces it with the stored length, so
    // it is reset before every read.
    value.size = kRegDataCapacity;
    const LONG status = RegQueryValueExA(key_, name, nullptr, &value.type, reinterpret_cast<BYTE*>(value.data), &value.size);
    if (status == ERROR_FILE_NOT_FOUND)
        return false;
    Check(status, "CReg::QueryValue: ");
    return true;
}

void CReg::SetValue(const char* name, const RegValue& value) {
    Check(RegSetValueExA(key_, name, 0, value.type, reinterpret_cast<const BYTE*>(value.data), value.size),
          "CReg::SetValue: ");
}

bool CReg::EnumValue(DWORD index, char* name, DWORD& nameLength, RegValue* value) {
    if (value != nullptr)
        value->size = kRegDataCapacity;
    const LONG status =
        value == nullptr
            ? RegEnumValueA(key_, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr)
            : RegEnumValueA(key_, index, name, &nameLength, nullptr, &value->type, reinterpret_cast<BYTE*>(value->data),
                            &value->size);
    if (status == ERROR_NO_MORE_ITEMS)
        return false;
    Check(status, "CReg::EnumValue: ");
    return true;
}

void CReg::DeleteValue(const char* name) {
    Check(RegDeleteValueA(key_, name), "CReg::DeleteValue: ");
}

HKEY CReg::Detach() {
    return std::exchange(key_, nullptr);
}

CReg CreateUserKey(const char* subKey) {
    CReg root;
    // The root only serves to create the sub-key under it; the returned key holds the opened
    // sub-key.
    root.Attach(HKEY_CURRENT_USER);
    CReg key;
    root.CreateKey(subKey, &key);
    return key;
}
