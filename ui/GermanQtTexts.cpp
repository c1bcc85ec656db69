#include <ui/GermanQtTexts.h>

#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

void InstallGermanQtTexts(QCoreApplication* application) {
    auto* translator = new QTranslator(application);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

}  // namespace ui
