#include "ui/qt/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace tarvolix {

FontConfigurationReader::FontConfigurationReader() {
    try {
        reader = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // Without a second thread Qt reads the configuration itself, as it always can.
    }
}

FontConfigurationReader::~FontConfigurationReader() { wait(); }

void FontConfigurationReader::wait() {
    if (reader.joinable())
        reader.join();
}

} // namespace tarvolix
