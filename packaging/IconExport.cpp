// Writes a program's icon as PNG files for the hicolor icon theme:
//   icon_export <folder> <name> <size>...  →  <folder>/<size>x<size>/apps/<name>.png
// <name> is the program's application id, which picks the picture.
#include "AnalyseIcon.h"
#include <ui/MainIcon.h>

#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <folder> <name> <size>...\n", argv[0]);
        return 2;
    }
    const auto picture = std::strcmp(argv[2], "org.ardelvik.Analyse") == 0 ? analyse::AnalyseIconImage : ui::MainIconImage;
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString folder = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
        if (size <= 0 || !QDir().mkpath(folder) ||
            !picture(size).save(QString("%1/%2.png").arg(folder, argv[2]), "PNG")) {
            std::fprintf(stderr, "%s: cannot write the %s icon\n", argv[0], argv[i]);
            return 1;
        }
    }
    return 0;
}
