#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tarvolix {

// A picture of device pixels, each 0xFFRRGGBB, row by row without padding. Copies share their
// pixels until one of them is drawn on: a copy of the whole window costs nothing until the next
// drawing.
class Image {
  public:
    Image() = default;
    // A picture of width x height device pixels filled with one colour, at `scale` device pixels
    // per logical pixel.
    Image(int width, int height, int scale, std::uint32_t fill);

    bool isNull() const { return !pixels; }
    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }
    int scale() const { return pixelScale; }
    std::uint32_t pixel(int x, int y) const { return (*pixels)[index(x, y)]; }
    const std::uint32_t* row(int y) const { return pixels->data() + index(0, y); }
    const std::uint32_t* data() const { return pixels ? pixels->data() : nullptr; }
    // The pixels to draw on, row after row: the picture's own from then on, until it is copied.
    std::uint32_t* bitsToDraw() {
        if (pixels.use_count() > 1)
            detach();
        return pixels->data();
    }
    void detach();

    // The device pixels x .. x + width - 1 by y .. y + height - 1, which must lie inside.
    Image copy(int x, int y, int width, int height) const;

    friend bool operator==(const Image& a, const Image& b);

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(pixelWidth) + static_cast<std::size_t>(x);
    }

    int pixelWidth = 0;
    int pixelHeight = 0;
    int pixelScale = 1;
    std::shared_ptr<std::vector<std::uint32_t>> pixels;
};

} // namespace tarvolix
