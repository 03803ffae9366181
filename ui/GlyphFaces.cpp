#include "ui/GlyphTable.h"

#include <algorithm>
#include <mutex>
#include <optional>

namespace tarvolix {

// The faces of the table (ui/GlyphTableData.cpp, made by ui/qt/MakeGlyphTable.cpp), by role (Title,
// Standard, Small, Tiny) and scale (1, 2).
extern const GlyphFaceData glyphTableFaces[4][largestGlyphScale];

const GlyphFace& glyphFace(FontRole role, int scale) {
    static std::array<std::array<std::optional<GlyphFace>, largestGlyphScale>, 4> faces;
    static std::mutex making;
    const auto r = static_cast<std::size_t>(role);
    const auto s = static_cast<std::size_t>(std::clamp(scale, 1, largestGlyphScale) - 1);
    const std::lock_guard lock(making);
    std::optional<GlyphFace>& face = faces[r][s];
    if (!face)
        face.emplace(glyphTableFaces[r][s]);
    return *face;
}

} // namespace tarvolix
