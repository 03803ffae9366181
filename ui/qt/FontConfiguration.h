#pragma once

#include <thread>

namespace tarvolix {

// Reading the desktop's font configuration (fontconfig's files and caches) is the longest step
// of the start-up, and nothing in it waits for the display. This reads it on a thread of its
// own while Qt connects to the display; the first font the program asks for then finds it read.
// `wait` returns once it is; it must come before the first text is measured or drawn, so that
// Qt does not read the configuration a second time.
class FontConfigurationReader {
  public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    void wait();

  private:
    std::thread reader;
};

} // namespace tarvolix
