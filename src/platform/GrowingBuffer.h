// Reading a text of unknown length from a Win32 call that fills a caller's buffer.
#pragma once

#include <cstdint>
#include <string>

// Calls fill(buffer, size) until the text fits. The call returns a number below the size when the
// text fits, and a number not below it (the size it needs, or the size itself when it cut the text)
// when it does not; zero, its failure value, gives empty text. The text is what the call wrote, up to
// its zero, never the count it returned: under Wine some ...A calls count UTF-16 units, fewer than the
// bytes of a double-byte text, and some report a size they then do not fill. A buffer the call left
// unwritten therefore gives empty text, and one it filled without a zero is tried again, larger.
template <typename Char = char, typename Fill>
std::basic_string<Char> ReadGrowing(Fill fill) {
    std::basic_string<Char> text;
    std::size_t size = 1024;
    for (;;) {
        text.assign(size, Char());
        const std::uint32_t count = fill(text.data(), static_cast<std::uint32_t>(size));
        const std::size_t end = text.find(Char());
        if (count == 0 || (count < size && end != std::basic_string<Char>::npos)) {
            text.resize(count == 0 ? 0 : end);
            return text;
        }
        size = count > size ? count : size * 2;
    }
}
