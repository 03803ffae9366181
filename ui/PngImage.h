#pragma once

#include "ui/Image.h"

#include <string>

namespace tarvolix {

// The picture as the bytes of a PNG file (8-bit RGB, stored without compression): what a platform
// without a toolkit's encoder puts on the clipboard, and what the tests write to be looked at.
std::string encodePng(const Image& image);

} // namespace tarvolix
