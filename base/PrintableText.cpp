/*
 * Goes through the text once, byte by byte, appending either the byte itself or a visible escape.
 * A backslash in the text is not doubled, so an escape cannot be told from the same characters
 * typed out.
 */
#include "base/PrintableText.h"

#include <cstdio>

namespace tarvolix {

std::string withControlsEscaped(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, since a negative char would pass the test for values below 0x20.
        const auto c = static_cast<unsigned char>(text[i]);
        char escape[8];
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            shown += escape;
        } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            // U+0080 .. U+009F, among them the one-character escape sequence introducer U+009B.
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(text[++i]));
            // The second byte equals the code point, and the increment above has skipped it.
            shown += escape;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

} // namespace tarvolix
