#include "model/files/SecurityName.h"

#include <array>

namespace tarvolix {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// Code points of the bytes 0x80 .. 0x9F in Windows-1252; 0 where it defines none.
constexpr std::array<char32_t, 32> upperControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t decodedByte(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0)
        return byte;
    const char32_t c = upperControlRange[byte - 0x80];
    return c == 0 ? replacementCharacter : c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next character of a UTF-8 text from `at` on, which moves past it. A byte that starts no
// valid sequence is one character of its own, U+FFFD.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    int more = 0;
    char32_t c = 0;
    if (lead < 0x80)
        return lead;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        c = lead & 0x07;
    } else {
        return replacementCharacter;
    }
    std::size_t end = at;
    for (int i = 0; i < more; ++i, ++end) {
        if (end >= text.size() || (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80)
            return replacementCharacter;
        c = (c << 6) | (static_cast<unsigned char>(text[end]) & 0x3F);
    }
    at = end;
    return c;
}

// The byte Windows-1252 writes a character as, or nothing.
int encodedByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t i = 0; i < upperControlRange.size(); ++i)
        if (upperControlRange[i] != 0 && upperControlRange[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

// The letters of the Western European languages that Windows-1252 holds.
bool isLetter(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    if (c >= 0xC0 && c <= 0xFF)
        return c != 0xD7 && c != 0xF7; // "×" and "÷"
    switch (c) {
    case 0x0152: // Œ œ
    case 0x0153:
    case 0x0160: // Š š
    case 0x0161:
    case 0x0178: // Ÿ
    case 0x017D: // Ž ž
    case 0x017E:
        return true;
    default:
        return false;
    }
}

} // namespace

std::size_t nameLength(std::string_view name) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < name.size(); ++count)
        nextCharacter(name, at);
    return count;
}

std::string paddedName(const std::string& name) {
    const std::size_t length = nameLength(name);
    return length >= maxNameLength ? name : name + std::string(maxNameLength - length, '_');
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes)
        appendUtf8(text, decodedByte(static_cast<unsigned char>(byte)));
    return text;
}

std::string utf8ToWindows1252(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size();) {
        const int byte = encodedByte(nextCharacter(text, at));
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return bytes;
}

std::string cleanedName(std::string_view name) {
    std::string kept;
    std::size_t count = 0;
    for (std::size_t at = 0; at < name.size() && count < maxNameLength;) {
        const char32_t c = nextCharacter(name, at);
        const bool letter = isLetter(c);
        // Whatever stands before the first letter goes: a name never starts with a digit or "_".
        if (letter || (count > 0 && ((c >= '0' && c <= '9') || c == '_'))) {
            appendUtf8(kept, c);
            ++count;
        }
    }
    return kept;
}

} // namespace tarvolix
