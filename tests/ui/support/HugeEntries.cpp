#include "HugeEntries.h"

#include <random>

QString HugeEntry(const QString& kind) {
    if (kind == "digits") return QString("1234567890").repeated(HugeEntrySize / 10 + 1).first(HugeEntrySize);
    if (kind == "zeros before 80") return QString(HugeEntrySize - 2, u'0') + "80";
    if (kind == "spaces") return QString(HugeEntrySize, u' ');
    const QString alphabet = QStringLiteral("0123456789,.+-eE abcxyzäöüß<>&;'\"/\\%$()[]{}=#*?!~^|");
    std::mt19937 random(1);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    QString junk(HugeEntrySize, Qt::Uninitialized);
    for (QChar& c : junk) c = alphabet[pick(random)];
    return junk;
}

const QStringList HugeEntryKinds = {"digits", "zeros before 80", "spaces", "junk"};
