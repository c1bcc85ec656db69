// Entries of one mebibyte, as a user might paste them into a field.
#pragma once

#include <QString>
#include <QStringList>

#include <random>

inline constexpr qsizetype HugeEntrySize = 1 << 20;

// "digits", "zeros before 80", "spaces" or "junk" (printable ASCII, markup
// characters and umlauts, reproducibly random).
inline QString HugeEntry(const QString& kind) {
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

inline const QStringList HugeEntryKinds = {"digits", "zeros before 80", "spaces", "junk"};
