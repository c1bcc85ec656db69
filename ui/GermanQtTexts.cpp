#include "GermanQtTexts.h"

#include <QLibraryInfo>
#include <QTranslator>

void InstallGermanQtTexts(QCoreApplication* application) {
    auto* translator = new QTranslator(application);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
