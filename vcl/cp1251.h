// The program's code page, Windows-1251 (Cyrillic): one table for the texts of the source, turned
// into bytes at compile time (AnsiText), and for the texts of the toolkit, turned at run time.
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace vcl {

namespace cp1251 {

    // The characters of bytes 0x80 to 0xBF; 0x98 is unassigned. 0xC0 to 0xFF are the contiguous
    // letters U+0410 to U+044F, and below 0x80 the bytes are ASCII.
    inline constexpr char16_t UpperHalf[64] = {
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
        0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 0x88
        0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
        0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 0x98
        0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
        0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // 0xA8
        0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
        0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // 0xB8
    };

    constexpr char16_t toUnicode(unsigned char byte)
    {
        if (byte < 0x80)
            return byte;
        if (byte < 0xC0)
            return UpperHalf[byte - 0x80];
        return char16_t(0x0410 + (byte - 0xC0));
    }

    // Characters the code page lacks become '?'.
    constexpr char fromUnicode(char32_t code)
    {
        if (code < 0x80)
            return char(code);
        if (code >= 0x0410 && code <= 0x044F)
            return char(0xC0 + (code - 0x0410));
        for (int i = 0; i < 64; ++i) {
            if (UpperHalf[i] == code && code != 0xFFFD)
                return char(0x80 + i);
        }
        return '?';
    }

} // namespace cp1251

// Turns a UTF-8 literal of the source into Windows-1251 bytes at compile time, so that texts
// stay readable in the source and are held in the program's code page.
template <std::size_t N> struct AnsiText
{
    char bytes[N] {};
    std::size_t size = 0;

    consteval AnsiText(const char (&utf8)[N])
    {
        for (std::size_t i = 0; i + 1 < N;) {
            const auto lead = static_cast<unsigned char>(utf8[i]);
            char32_t code = lead;
            std::size_t length = 1;
            if (lead >= 0xE0) {
                length = 3;
                code = char32_t(lead & 0x0F) << 12 | char32_t(utf8[i + 1] & 0x3F) << 6
                    | char32_t(utf8[i + 2] & 0x3F);
            } else if (lead >= 0xC0) {
                length = 2;
                code = char32_t(lead & 0x1F) << 6 | char32_t(utf8[i + 1] & 0x3F);
            }
            bytes[size++] = cp1251::fromUnicode(code);
            i += length;
        }
    }

    constexpr operator std::string_view() const { return { bytes, size }; }
};

QString fromWindows1251(std::string_view bytes);
// Characters the code page lacks become '?'.
std::string toWindows1251(const QString &text);

} // namespace vcl
