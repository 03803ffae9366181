#include "ui/GlyphTable.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

namespace tarvolix {

// The faces' data, made by the glyph table's tool (ui/qt/MakeGlyphTable.cpp): base64 of the
// bytes readGlyphFace reads, by role (Title, Standard, Small, Tiny) and scale (1, 2).
extern const std::string_view glyphTableData[4][largestGlyphScale];

namespace {

std::string fromBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        int value;
        if (c >= 'A' && c <= 'Z')
            value = c - 'A';
        else if (c >= 'a' && c <= 'z')
            value = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            value = c - '0' + 52;
        else if (c == '+')
            value = 62;
        else if (c == '/')
            value = 63;
        else
            continue;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return bytes;
}

} // namespace

const GlyphFace& glyphFace(FontRole role, int scale) {
    static std::array<std::array<std::optional<GlyphFace>, largestGlyphScale>, 4> faces;
    static std::mutex reading;
    const auto r = static_cast<std::size_t>(role);
    const auto s = static_cast<std::size_t>(std::clamp(scale, 1, largestGlyphScale) - 1);
    const std::lock_guard lock(reading);
    std::optional<GlyphFace>& face = faces[r][s];
    if (!face) {
        face.emplace();
        // The data is the program's own; a face that does not read draws no text rather than
        // half of one.
        if (!readGlyphFace(fromBase64(glyphTableData[r][s]), *face))
            face.emplace();
    }
    return *face;
}

} // namespace tarvolix
