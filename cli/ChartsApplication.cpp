#include "ChartsApplication.h"

#include <QLocale>

namespace cli {
namespace {

std::unique_ptr<QTemporaryDir> RuntimeFolderWhereNoneIsSet() {
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return nullptr;
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

}  // namespace

ChartsApplication::ChartsApplication(char decimalSeparator) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    runtimeFolder_ = RuntimeFolderWhereNoneIsSet();
    application_ = std::make_unique<QApplication>(argc_, argv_);
    // The axes follow the default locale; keep them with the separator in use.
    if (QLocale().decimalPoint() != QChar::fromLatin1(decimalSeparator))
        QLocale::setDefault(decimalSeparator == ',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
}

}  // namespace cli
