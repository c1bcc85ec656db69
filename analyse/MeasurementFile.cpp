#include "MeasurementFile.h"

#include <analysis/OutputFile.h>
#include <chart/WrittenFile.h>
#include <numtext/Faults.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace analyse {

namespace {

[[noreturn]] void Fail(const QString& path, const char* what, const std::string& why) {
    throw numtext::Exception(QStringLiteral("„%1“ lässt sich nicht %2: %3").arg(path, QString::fromUtf8(what), QString::fromStdString(why))
                                 .toStdString());
}

// The file's bytes; the system's reason, in the words of every front end, when
// it cannot be opened or read.
std::string FileBytes(const QString& path) {
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail(path, "öffnen", analysis::SystemErrorText(errno));
    std::string bytes;
    char block[1 << 16];
    for (;;) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            const int failure = got < 0 ? errno : 0;
            close(fd);
            if (failure != 0) Fail(path, "lesen", analysis::SystemErrorText(failure));
            return bytes;
        }
        bytes.append(block, static_cast<std::size_t>(got));
    }
}

bool IsSpreadsheetFile(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
}

}  // namespace

analysis::MeasurementReading ReadMeasurementFile(const QString& path, char usual) {
    const std::string bytes = FileBytes(path);
    try {
        return analysis::ReadMeasurementText(bytes, {.usualDecimalSeparator = usual});
    } catch (const numtext::Exception& failure) {
        Fail(path, "lesen", failure.Message());
    }
}

void WriteMeasurementFile(const QString& path, const analysis::MeasurementDocument& document) {
    chart::WriteFileBytes(path, QByteArray::fromStdString(document.SaveText(IsSpreadsheetFile(path))));
}

analysis::OutputRules KeepingTableFile(const QString& tableFile) {
    analysis::OutputRules rules;
    if (!tableFile.isEmpty()) rules.inputs.push_back(QFile::encodeName(tableFile).toStdString());
    return rules;
}

QString WithFilterExtension(const QString& path, const QString& filter) {
    static const QRegularExpression firstExtension(QStringLiteral("\\*(\\.[^ )]+)"));
    const QRegularExpressionMatch extension = firstExtension.match(filter);
    if (!extension.hasMatch() || !QFileInfo(path).suffix().isEmpty() || QFileInfo(path).fileName().isEmpty())
        return path;
    return path + extension.captured(1);
}

QList<QStringList> WithoutBlankLastColumns(QList<QStringList> block) {
    const auto blankAt = [&](qsizetype column) {
        return std::all_of(block.begin(), block.end(), [column](const QStringList& line) {
            return column >= line.size() || analysis::IsBlankCell(line[column].toStdString());
        });
    };
    qsizetype width = 0;
    for (const QStringList& line : block) width = std::max(width, line.size());
    while (width > 1 && blankAt(width - 1)) --width;
    for (QStringList& line : block) line = line.mid(0, width);
    return block;
}

QString CellsText(const QList<QStringList>& block) {
    QString text;
    for (const QStringList& line : block) text += line.join(u'\t') + u'\n';
    return text;
}

}  // namespace analyse
