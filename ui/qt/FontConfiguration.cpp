#include "ui/qt/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace tarvolix {

namespace {

// The fonts are the system's and the user's, read from the font caches as the desktop's
// configuration reads them: the program's faces are matched by their families, and Qt's dialogs
// (the font dialog of a printed page among them) offer every installed font and fall back on them
// for characters DejaVu lacks. Where a cache is stale its folder is scanned and the result kept.
constexpr const char* programFontConfiguration = R"(<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
  <match target="pattern"><edit name="hintstyle" mode="append"><const>hintslight</const></edit></match>
  <match target="pattern"><edit name="antialias" mode="append"><bool>true</bool></edit></match>
  <match target="pattern"><edit name="lcdfilter" mode="append"><const>lcddefault</const></edit></match>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>Sans Serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>sans</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <alias><family>mono</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="pattern"><edit name="family" mode="append_last"><string>DejaVu Sans</string></edit></match>
  <match target="font">
    <test name="family"><string>DejaVu Sans</string></test>
    <test name="pixelsize" compare="less"><double>7.5</double></test>
    <edit name="hinting"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="family"><string>DejaVu Sans Mono</string></test>
    <test name="pixelsize" compare="less"><double>7.5</double></test>
    <edit name="hinting"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="family"><string>DejaVu Serif</string></test>
    <test name="pixelsize" compare="less"><double>7.5</double></test>
    <edit name="hinting"><bool>false</bool></edit>
  </match>
</fontconfig>
)";

} // namespace

void useProgramFontConfiguration() {
    static const bool done = [] {
        FcConfig* const config = FcConfigCreate();
        if (!config)
            return false;
        const auto* xml = reinterpret_cast<const FcChar8*>(programFontConfiguration);
        FcFontSet* fonts = nullptr;
        const bool made = FcConfigParseAndLoadFromMemory(config, xml, FcTrue) && FcConfigBuildFonts(config) &&
                          (fonts = FcConfigGetFonts(config, FcSetSystem)) != nullptr && fonts->nfont > 0 &&
                          FcConfigSetCurrent(config);
        // Made current, the configuration holds a reference of its own.
        FcConfigDestroy(config);
        return made;
    }();
    (void)done;
}

} // namespace tarvolix
