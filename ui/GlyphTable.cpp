/*
 * Decodes UTF-8 into code points and finds the glyph that draws each one, or a run of several, in
 * a face's data. The constructor sorts the glyphs once into a direct array for U+0000 to U+00FF, a
 * map for the other characters and a span of joined sequences; the two look-ups then only read
 * these. Glyphs are handed out as references into the face's data, which must therefore outlive
 * them.
 */
#include "ui/GlyphTable.h"

namespace tarvolix {

std::u32string decodeUtf8(const std::string& text) {
    std::u32string characters;
    characters.reserve(text.size());
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byteAt(i);
        // Continuation bytes (0x80 to 0xBF) and the leads C0, C1 and F5 upwards get length 0.
        int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        for (int k = 1; k < length; ++k) {
            if (i + static_cast<std::size_t>(k) >= text.size() || (byteAt(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
                length = 0;
                break;
            }
            c = (c << 6) | (byteAt(i + static_cast<std::size_t>(k)) & 0x3Fu);
        }
        // Overlong forms, surrogates and code points beyond Unicode begin no character.
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // One byte is skipped, not the whole broken sequence, so E2 82 at the end of a text gives
        // two U+FFFD.
        if (length == 0 || c < smallest[length] || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) {
            characters += U'\uFFFD';
            ++i;
            continue;
        }
        characters += c;
        i += static_cast<std::size_t>(length);
    }
    return characters;
}

GlyphFace::GlyphFace(const GlyphFaceData& data) : data(data) {
    std::size_t singles = 0;
    // Relies on the single characters standing before the sequences.
    while (singles < data.glyphs.size() && data.glyphs[singles].key.size() == 1)
        ++singles;
    sequences = data.glyphs.subspan(singles);
    for (std::size_t i = 0; i < singles; ++i) {
        const char32_t character = data.glyphs[i].key[0];
        // Stored plus one, so that glyph 0 differs from an empty entry.
        if (character < latin.size())
            latin[character] = static_cast<int>(i) + 1;
        else
            others.emplace(character, static_cast<int>(i));
        if (character == U'\uFFFD')
            replacement = &data.glyphs[i];
    }
}

const Glyph& GlyphFace::glyph(char32_t character) const {
    int index = -1;
    if (character < latin.size()) {
        index = latin[character] - 1;
    } else {
        const auto found = others.find(character);
        if (found != others.end())
            index = found->second;
    }
    if (index >= 0)
        return data.glyphs[static_cast<std::size_t>(index)];
    // Without a replacement glyph, a missing character takes no room and has no coats.
    static constexpr Glyph none{U"", 0, 0, 0};
    return replacement ? *replacement : none;
}

// The first match wins, so the sequences must stay ordered longest first. `glyph` is left
// untouched when 0 is returned, and `at` must not exceed the text's length.
std::size_t GlyphFace::joined(std::u32string_view text, std::size_t at, const Glyph*& glyph) const {
    for (const Glyph& sequence : sequences)
        if (text.substr(at, sequence.key.size()) == sequence.key) {
            glyph = &sequence;
            return sequence.key.size();
        }
    return 0;
}

} // namespace tarvolix
