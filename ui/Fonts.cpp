#include "ui/Fonts.h"

namespace tarvolix {

FontSpec makeFont(int size) {
    if (size > 12)
        return {"system", size - 3, size - 3, 400};
    return {"small fonts", size, size / 2, 400};
}

int fontSize(FontRole role) {
    switch (role) {
    case FontRole::Title:
        return 20;
    case FontRole::Standard:
        return 13;
    case FontRole::Small:
        return 11;
    case FontRole::Tiny:
        return 10;
    }
    return 13;
}

FontChoice chooseDesktopFont(const FontSpec& request) {
    // "system" is drawn as DejaVu Sans Bold at one pixel more than the cell height, which gives
    // the line pitch the screens are laid out for. "small fonts" becomes DejaVu Sans Condensed
    // one pixel below the cell height, with blanks of two pixels: as narrow as the captions
    // laid out in columns by blanks need.
    if (request.face == "system")
        return {"DejaVu Sans", true, request.height + 1, 0, false};
    return {"DejaVu Sans Condensed", false, request.height - 1, 2, true};
}

} // namespace tarvolix
