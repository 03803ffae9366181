// Makes the program's glyph table from the DejaVu faces as Qt draws them:
//
//   tarvolix_make_glyph_table FILE           writes the table's source to FILE
//   tarvolix_make_glyph_table --check FILE   exits 1 where FILE is not what it would write
//
// It runs on Qt's offscreen platform with the program's font configuration.

#include "ui/qt/FontConfiguration.h"
#include "ui/qt/GlyphTableMaker.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (!(argc == 2 || check)) {
        std::fprintf(stderr, "usage: tarvolix_make_glyph_table [--check] FILE\n");
        return 2;
    }
    const char* file = argv[argc - 1];
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tarvolix::useProgramFontConfiguration();
    QGuiApplication application(argc, argv);
    const std::string source = tarvolix::glyphTableSource();
    if (check) {
        std::ifstream in(file, std::ios::binary);
        const std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (committed != source) {
            std::fprintf(stderr,
                         "tarvolix_make_glyph_table: %s is not the table of the installed DejaVu faces; "
                         "make it again (cmake --build build --target tarvolix_glyph_table)\n",
                         file);
            return 1;
        }
        return 0;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    if (!out) {
        std::fprintf(stderr, "tarvolix_make_glyph_table: cannot write %s\n", file);
        return 1;
    }
    return 0;
}
