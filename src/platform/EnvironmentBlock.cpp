// The environment block, in the ANSI code page for listing and in UTF-16 for children, released by its owner.
#include "platform/EnvironmentBlock.h"

#include <windows.h>

#include <cwchar>
#include <string>

#include "platform/WindowsError.h"

// The ANSI block comes from GetEnvironmentStrings itself: the headers make GetEnvironmentStringsA an alias
// of it only while UNICODE is undefined, and with UNICODE defined they point the plain name at the wide
// form. Dropping that redirection names the ANSI function either way.
#undef GetEnvironmentStrings

namespace {

// Owns the block the system hands out, in either character width, and frees it exactly once.
template <typename Char>
class CEnvironmentBlock {
public:
    CEnvironmentBlock() : block_(Acquire()) {
        if (block_ == nullptr)
            ThrowLastError();
    }
    ~CEnvironmentBlock() {
        if constexpr (sizeof(Char) == 1)
            FreeEnvironmentStringsA(block_);
        else
            FreeEnvironmentStringsW(block_);
    }
    CEnvironmentBlock(const CEnvironmentBlock&) = delete;
    CEnvironmentBlock& operator=(const CEnvironmentBlock&) = delete;

    // Zero-terminated entries follow one another; an empty one ends the block.
    template <typename Visit>
    void EachEntry(Visit visit) const {
        for (const Char* entry = block_; *entry != 0; entry += std::char_traits<Char>::length(entry) + 1)
            visit(entry);
    }

private:
    static Char* Acquire() {
        if constexpr (sizeof(Char) == 1)
            return GetEnvironmentStrings();
        else
            return GetEnvironmentStringsW();
    }

    Char* block_;
};

// Whether the entry ("NAME=value") sets the variable, whose name is compared as the system compares
// variable names: without regard to case.
bool EntrySets(const wchar_t* entry, std::wstring_view name) {
    const std::size_t length = wcsnlen(entry, name.size() + 1);
    return length > name.size() && entry[name.size()] == L'=' &&
           CompareStringOrdinal(entry, static_cast<int>(name.size()), name.data(), static_cast<int>(name.size()),
                                TRUE) == CSTR_EQUAL;
}

}  // namespace

std::vector<std::string> EnvironmentEntries() {
    const CEnvironmentBlock<char> block;
    std::vector<std::string> entries;
    block.EachEntry([&entries](const char* entry) { entries.emplace_back(entry); });
    return entries;
}

std::wstring EnvironmentBlockWithout(std::wstring_view name) {
    const CEnvironmentBlock<wchar_t> block;
    std::wstring copy;
    block.EachEntry([&copy, name](const wchar_t* entry) {
        if (!EntrySets(entry, name))
            copy.append(entry).push_back(L'\0');
    });
    // A block with no entries still ends in two zeros.
    if (copy.empty())
        copy.push_back(L'\0');
    copy.push_back(L'\0');
    return copy;
}
