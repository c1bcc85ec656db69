#include "PlotFile.h"

#include <chart/EyringPlot.h>
#include <chart/EyringPlotOfFit.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <memory>

namespace cli {
namespace {

// Qt wants a runtime folder and says in English on standard error when the
// environment names none; the plot needs nothing of it, so a private one for
// this run keeps the command's output its own.
std::unique_ptr<QTemporaryDir> RuntimeFolderWhereNoneIsSet() {
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return nullptr;
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

}  // namespace

void WriteEyringPlot(std::span<const analysis::Point> points, const analysis::FitResult& fit,
                     const std::string& path, char decimalSeparator) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QTemporaryDir> runtimeFolder = RuntimeFolderWhereNoneIsSet();
    int argc = 1;
    char name[] = "ardelvik-cli";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    // The axes follow the default locale; keep them with the separator in use.
    if (QLocale().decimalPoint() != QChar::fromLatin1(decimalSeparator))
        QLocale::setDefault(decimalSeparator == ',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());

    std::vector<chart::EyringPoint> plotted;
    for (const analysis::Point& point : points) plotted.push_back({.celsius = point.celsius, .k = point.k});
    chart::SaveEyringPlot(chart::EyringPlotOf(std::move(plotted), &fit, decimalSeparator),
                          QString::fromStdString(path));
}

}  // namespace cli
