// What Qt makes in memory (a picture, a PDF, a table's text) written to a file
// by the one writer of the program, analysis/OutputFile.h: the old file kept
// whole on any failure, which is said in German.
#pragma once

#include <analysis/OutputFile.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>
#include <string_view>

namespace chart {

// `path` as the system names files: the bytes a command line gives.
inline void WriteFileBytes(const std::string& path, const QByteArray& bytes, const analysis::OutputRules& rules = {}) {
    analysis::WriteOutputFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), rules);
}

// `path` as Qt names files (a file dialog's).
inline void WriteFileBytes(const QString& path, const QByteArray& bytes, const analysis::OutputRules& rules = {}) {
    WriteFileBytes(QFile::encodeName(path).toStdString(), bytes, rules);
}

}  // namespace chart
