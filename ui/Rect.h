#pragma once

namespace tarvolix {

// A rectangle of window pixels. Drawn, it includes both corners; as a click area it is strict,
// so a click on its outline is outside (x1 < x < x2 and y1 < y < y2).
struct Rect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    constexpr bool contains(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
    // The rectangle n pixels larger on every side (smaller for a negative n).
    constexpr Rect grown(int n) const { return {x1 - n, y1 - n, x2 + n, y2 + n}; }
    constexpr Rect moved(int dx, int dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy}; }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace tarvolix
