/*
 * Builds a PNG in memory: the signature, then the header, data and end chunks. The pixels are
 * first laid out as raw scanlines, then wrapped in a zlib stream of stored blocks, and chunk()
 * frames the result with its length and checksum.
 */
#include "ui/PngImage.h"

#include <array>
#include <algorithm>
#include <cstdint>

namespace tarvolix {

namespace {

// Reads the bytes from `from` to the end, a byte at a time through a table made on the first call.
std::uint32_t crc32(const std::string& bytes, std::size_t from) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i)
        c = table[(c ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void putWord(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void chunk(std::string& out, const char* type, const std::string& data) {
    putWord(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length, because the checksum covers the type and the data but not the
    // length.
    const std::size_t start = out.size();
    out += type;
    out += data;
    putWord(out, crc32(out, start));
}

} // namespace

std::string encodePng(const Image& image) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    putWord(header, static_cast<std::uint32_t>(image.width()));
    putWord(header, static_cast<std::uint32_t>(image.height()));
    // The explicit size keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace
    chunk(png, "IHDR", header);

    std::string raw;
    raw.reserve(static_cast<std::size_t>(image.height()) * (1 + 3 * static_cast<std::size_t>(image.width())));
    for (int y = 0; y < image.height(); ++y) {
        // Each scanline begins with its filter type, 0 for none.
        raw += '\0';
        const std::uint32_t* row = image.row(y);
        for (int x = 0; x < image.width(); ++x) {
            raw += static_cast<char>((row[x] >> 16) & 0xFF);
            raw += static_cast<char>((row[x] >> 8) & 0xFF);
            raw += static_cast<char>(row[x] & 0xFF);
        }
    }
    // A zlib stream of stored blocks, each at most 65535 bytes.
    std::string deflated = "\x78\x01";
    // The Adler-32 checksum runs over the raw bytes, not over the blocks with their headers.
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // The test for 0 lets empty data still give one final block. 70000 bytes give a block of 65535
    // with flag 0 and one of 4465 with flag 1.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + length >= raw.size();
        deflated += static_cast<char>(last ? 1 : 0);
        // Low byte first, then the complement likewise: 4465 (0x1171) is written 71 11 8E EE.
        deflated += static_cast<char>(length & 0xFF);
        deflated += static_cast<char>(length >> 8);
        deflated += static_cast<char>(~length & 0xFF);
        deflated += static_cast<char>((~length >> 8) & 0xFF);
        deflated.append(raw, at, length);
        if (last)
            break;
    }
    // Unlike the block lengths, the checksum goes high byte first.
    putWord(deflated, (b << 16) | a);
    chunk(png, "IDAT", deflated);
    chunk(png, "IEND", "");
    return png;
}

} // namespace tarvolix
