// Entries of one mebibyte, as a user might paste them into a field.
#pragma once

#include <QString>
#include <QStringList>

inline constexpr qsizetype HugeEntrySize = 1 << 20;

// "digits", "zeros before 80", "spaces" or "junk" (printable ASCII, markup
// characters and umlauts, reproducibly random).
QString HugeEntry(const QString& kind);

extern const QStringList HugeEntryKinds;
