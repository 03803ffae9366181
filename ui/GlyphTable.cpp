#include "ui/GlyphTable.h"

#include <algorithm>

namespace tarvolix {

namespace {

constexpr std::string_view magic = "TVG1";

// The coverage of a coat, row by row: a byte below 0x40 is a run of that many + 1 uncovered
// pixels, one below 0x80 a run of (byte - 0x40 + 1) covered ones, and from 0x80 on
// (byte - 0x80 + 1) coverages follow as they are.
void writeCoverage(std::string& out, const std::vector<std::uint8_t>& coverage) {
    std::size_t i = 0;
    while (i < coverage.size()) {
        const std::uint8_t value = coverage[i];
        if (value == 0 || value == 255) {
            std::size_t end = i;
            while (end < coverage.size() && coverage[end] == value && end - i < 64)
                ++end;
            out += static_cast<char>((value == 0 ? 0x00 : 0x40) + (end - i - 1));
            i = end;
            continue;
        }
        std::size_t end = i;
        while (end < coverage.size() && coverage[end] != 0 && coverage[end] != 255 && end - i < 128)
            ++end;
        out += static_cast<char>(0x80 + (end - i - 1));
        out.append(reinterpret_cast<const char*>(coverage.data() + i), end - i);
        i = end;
    }
}

class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}
    bool failed() const { return broken; }
    bool atEnd() const { return at == bytes.size(); }
    std::uint8_t byte() {
        if (at >= bytes.size()) {
            broken = true;
            return 0;
        }
        return static_cast<std::uint8_t>(bytes[at++]);
    }
    int word() {
        const int low = byte();
        return low | (byte() << 8);
    }
    int signedWord() {
        const int value = word();
        return value >= 0x8000 ? value - 0x10000 : value;
    }
    bool coverage(std::vector<std::uint8_t>& out, std::size_t size) {
        out.reserve(size);
        while (out.size() < size && !broken) {
            const std::uint8_t token = byte();
            if (token < 0x80) {
                const std::size_t run = (token & 0x3F) + 1u;
                out.insert(out.end(), run, token < 0x40 ? 0 : 255);
            } else {
                for (int i = 0; i <= token - 0x80; ++i)
                    out.push_back(byte());
            }
        }
        return !broken && out.size() == size;
    }

  private:
    std::string_view bytes;
    std::size_t at = 0;
    bool broken = false;
};

} // namespace

std::u32string decodeUtf8(const std::string& text) {
    std::u32string characters;
    characters.reserve(text.size());
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byteAt(i);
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

const Glyph& GlyphFace::glyph(char32_t character) const {
    int index = -1;
    if (character < latin.size()) {
        index = latin[character] - 1;
    } else {
        const auto found = others.find(character);
        if (found != others.end())
            index = found->second;
    }
    if (index < 0)
        index = replacement;
    static const Glyph none;
    return index < 0 ? none : glyphs[static_cast<std::size_t>(index)];
}

std::size_t GlyphFace::joined(std::u32string_view text, std::size_t at, const Glyph*& glyph) const {
    for (const auto& [key, joinedGlyph] : sequences)
        if (text.substr(at, key.size()) == key) {
            glyph = &joinedGlyph;
            return key.size();
        }
    return 0;
}

void GlyphFace::add(std::u32string key, Glyph glyph) {
    if (key.size() > 1) {
        const auto longer = std::find_if(sequences.begin(), sequences.end(),
                                         [&](const auto& entry) { return entry.first.size() < key.size(); });
        sequences.insert(longer, {std::move(key), std::move(glyph)});
        return;
    }
    if (key.empty())
        return;
    const char32_t character = key[0];
    const int index = static_cast<int>(glyphs.size());
    glyphs.push_back(std::move(glyph));
    if (character < latin.size())
        latin[character] = index + 1;
    else
        others[character] = index;
    if (character == U'\uFFFD')
        replacement = index;
}

bool readGlyphFace(std::string_view data, GlyphFace& face) {
    if (data.substr(0, magic.size()) != magic)
        return false;
    Reader reader(data.substr(magic.size()));
    face.ascent = reader.byte();
    face.height = reader.byte();
    face.blankWidth = reader.byte();
    const int count = reader.word();
    for (int i = 0; i < count && !reader.failed(); ++i) {
        std::u32string key;
        for (int length = reader.byte(); length > 0; --length)
            key += static_cast<char32_t>(reader.word());
        Glyph glyph;
        glyph.advance = reader.byte();
        for (int coats = reader.byte(); coats > 0 && !reader.failed(); --coats) {
            GlyphCoat coat;
            coat.exactMix = reader.byte() != 0;
            coat.x = reader.signedWord();
            coat.y = reader.signedWord();
            coat.width = reader.byte();
            coat.height = reader.byte();
            if (!reader.coverage(coat.coverage, static_cast<std::size_t>(coat.width * coat.height)))
                return false;
            glyph.coats.push_back(std::move(coat));
        }
        face.add(std::move(key), std::move(glyph));
    }
    return !reader.failed() && reader.atEnd();
}

std::string writeGlyphFace(int ascent, int height, int blankWidth,
                           const std::vector<std::pair<std::u32string, Glyph>>& glyphs) {
    std::string out(magic);
    const auto byte = [&](int value) { out += static_cast<char>(value & 0xFF); };
    const auto word = [&](int value) {
        byte(value);
        byte(value >> 8);
    };
    byte(ascent);
    byte(height);
    byte(blankWidth);
    word(static_cast<int>(glyphs.size()));
    for (const auto& [key, glyph] : glyphs) {
        byte(static_cast<int>(key.size()));
        for (char32_t c : key)
            word(static_cast<int>(c));
        byte(glyph.advance);
        byte(static_cast<int>(glyph.coats.size()));
        for (const GlyphCoat& coat : glyph.coats) {
            byte(coat.exactMix ? 1 : 0);
            word(coat.x);
            word(coat.y);
            byte(coat.width);
            byte(coat.height);
            writeCoverage(out, coat.coverage);
        }
    }
    return out;
}

} // namespace tarvolix
