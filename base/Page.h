#pragma once

#include <string>

namespace tarvolix {

// A printed page at device coordinates: the printed tables place their text on it, whatever
// device it ends up on (a printer, a PDF file, a test's record).
class Page {
  public:
    virtual ~Page() = default;
    virtual int verticalResolution() = 0;
    virtual void text(int x, int y, const std::string& text) = 0;
};

} // namespace tarvolix
