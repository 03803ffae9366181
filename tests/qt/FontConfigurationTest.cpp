#include "ui/qt/FontConfiguration.h"
#include "ui/Fonts.h"
#include "ui/qt/DesktopFonts.h"

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace tarvolix {
namespace {

// What a match gives Qt to draw with: the file and every setting of the drawing.
std::string drawnAs(FcConfig* config, const char* family, int weight, double pixelSize) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelSize);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return "no match";
    FcChar8* text = FcPatternFormat(match, reinterpret_cast<const FcChar8*>(
                                               "%{file} index=%{index} hintstyle=%{hintstyle} hinting=%{hinting} "
                                               "antialias=%{antialias} rgba=%{rgba} lcdfilter=%{lcdfilter} "
                                               "autohint=%{autohint} embeddedbitmap=%{embeddedbitmap} "
                                               "embolden=%{embolden} matrix=%{matrix} weight=%{weight} "
                                               "width=%{width} slant=%{slant}"));
    const std::string drawn = text ? reinterpret_cast<const char*>(text) : "no format";
    std::free(text);
    FcPatternDestroy(match);
    return drawn;
}

// The test program made the program's configuration current, as the program does at its start:
// the program's faces are DejaVu's files, and the fonts of the system's font folder are all there
// for Qt's dialogs.
TEST(FontConfiguration, HoldsTheDejaVuFacesAndTheSystemsFonts) {
    FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    ASSERT_NE(fonts, nullptr);
    std::set<std::string> files;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        ASSERT_EQ(FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file), FcResultMatch);
        files.insert(reinterpret_cast<const char*>(file));
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator("/usr/share/fonts")) {
        if (entry.is_regular_file() && (entry.path().extension() == ".ttf" || entry.path().extension() == ".otf")) {
            EXPECT_TRUE(files.count(entry.path().string())) << entry.path();
        }
    }
    for (const char* family : {"DejaVu Sans", "DejaVu Sans Condensed", "DejaVu Sans Mono"})
        for (const bool bold : {false, true})
            EXPECT_EQ(drawnAs(FcConfigGetCurrent(), family, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, 13)
                          .rfind(dejaVuFile(family, bold) + " ", 0),
                      0u)
                << family << (bold ? " bold" : "");
}

// Each face is drawn from the same file with the same settings as under Debian's default
// configuration, at every size from 4 to 60 pixels; so are the generic names and a family nobody
// has, where the desktop leads them to DejaVu too. Where the machine's configuration is not
// Debian's default, there is nothing to compare with.
TEST(FontConfiguration, DrawsAsDebiansDefaultConfiguration) {
    const std::filesystem::path rules = "/etc/fonts/conf.d";
    for (const char* file : {"10-hinting-slight.conf", "10-yes-antialias.conf", "11-lcdfilter-default.conf",
                             "20-unhint-small-dejavu-sans.conf", "57-dejavu-sans.conf"})
        if (!std::filesystem::exists(rules / file))
            GTEST_SKIP() << "the machine's font configuration is not Debian's default: " << file << " is missing";
    for (const char* file : {"10-sub-pixel-rgb.conf", "10-sub-pixel-bgr.conf", "10-hinting-full.conf",
                             "10-hinting-none.conf", "10-hinting-medium.conf", "10-autohint.conf"})
        if (std::filesystem::exists(rules / file))
            GTEST_SKIP() << "the machine's font configuration is not Debian's default: it has " << file;
    FcConfig* desktop = FcConfigCreate();
    ASSERT_TRUE(FcConfigParseAndLoad(desktop, reinterpret_cast<const FcChar8*>("/etc/fonts/fonts.conf"), FcTrue));
    ASSERT_TRUE(FcConfigBuildFonts(desktop));
    FcConfig* program = FcConfigGetCurrent();
    for (const char* family : {"DejaVu Sans", "DejaVu Sans Condensed", "DejaVu Sans Mono", "DejaVu Serif",
                               "sans-serif", "Sans Serif", "serif", "monospace", "No Such Family"})
        for (const int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD})
            for (double size = 4; size <= 60; size += 0.5) {
                SCOPED_TRACE(std::string(family) + " weight " + std::to_string(weight) + " at " +
                             std::to_string(size) + " pixels");
                const std::string onTheDesktop = drawnAs(desktop, family, weight, size);
                // A desktop with more fonts than DejaVu's may lead the generic names to another.
                if (std::string(family).rfind("DejaVu", 0) != 0 && onTheDesktop.rfind(dejaVuFolder(), 0) != 0)
                    continue;
                ASSERT_EQ(drawnAs(program, family, weight, size), onTheDesktop);
            }
    FcConfigDestroy(desktop);
}

} // namespace
} // namespace tarvolix
