/*
 * Allocates, separates, cuts out and compares pixel buffers held through a shared pointer.
 */
#include "ui/Image.h"

#include <algorithm>

namespace tarvolix {

Image::Image(int width, int height, int scale, std::uint32_t fill)
    : pixelWidth(width), pixelHeight(height), pixelScale(scale),
      pixels(std::make_shared<std::vector<std::uint32_t>>(
          static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)) {}

// Replaces a shared buffer with its own copy, so that drawing leaves the other pictures unchanged;
// a null picture stays null.
void Image::detach() {
    if (pixels && pixels.use_count() > 1)
        pixels = std::make_shared<std::vector<std::uint32_t>>(*pixels);
}

Image Image::copy(int x, int y, int width, int height) const {
    Image part(width, height, pixelScale, 0);
    for (int row = 0; row < height; ++row) {
        const std::uint32_t* source = this->row(y + row) + x;
        std::copy(source, source + width, part.pixels->data() + part.index(0, row));
    }
    return part;
}

bool operator==(const Image& a, const Image& b) {
    if (a.pixelWidth != b.pixelWidth || a.pixelHeight != b.pixelHeight)
        return false;
    // The same buffer is equal without a look at its pixels, and so are two null pictures; the
    // scale is not compared.
    return a.pixels == b.pixels || (a.pixels && b.pixels && *a.pixels == *b.pixels);
}

} // namespace tarvolix
