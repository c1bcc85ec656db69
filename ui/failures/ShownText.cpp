/*
 * Shortens a text for display in three steps: characters are cut from the middle, then lines are
 * cut from the middle, then zero-width spaces are inserted into long runs without whitespace.
 */
#include <ui/failures/ShownText.h>

#include <QStringList>

namespace ui {

namespace {

const QString Ellipsis = QStringLiteral("…");

// The position nearest `at` that does not split a surrogate pair.
qsizetype CharacterBoundary(const QString& text, qsizetype at) {
    // When `at` falls on a low surrogate, it moves back one place so the whole pair stays on the
    // tail side.
    return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at - 1 : at;
}

QString ElideMiddleCharacters(const QString& text) {
    // Texts up to 601 characters pass unchanged; a 602-character text keeps its first 300 and last
    // 300 with " … " between them.
    if (text.size() <= 2 * ShownEnd + Ellipsis.size()) return text;
    const qsizetype headEnd = CharacterBoundary(text, ShownEnd);
    const qsizetype tailStart = CharacterBoundary(text, text.size() - ShownEnd);
    return text.first(headEnd) + u' ' + Ellipsis + u' ' + text.sliced(tailStart);
}

QString ElideMiddleLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (lines.size() <= 2 * ShownEndLines + 1) return text;
    // With 20 lines, 4 middle lines go and the ellipsis line replaces them, leaving 17.
    lines.remove(ShownEndLines, lines.size() - 2 * ShownEndLines);
    lines.insert(ShownEndLines, Ellipsis);
    return lines.join(u'\n');
}

QString BreakLongRuns(const QString& text) {
    QString broken;
    // This reserve is an upper bound: at most one break per WrapRun characters.
    broken.reserve(text.size() + text.size() / WrapRun);
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        broken += c;
        run = c.isSpace() ? 0 : run + 1;
        // A break is never placed after a high surrogate; the run count carries on, so the break
        // follows the low surrogate instead.
        if (run >= WrapRun && !c.isHighSurrogate()) {
            broken += QChar(0x200B);  // zero-width space: a place to wrap, drawn as nothing
            run = 0;
        }
    }
    return broken;
}

}  // namespace

QString ShownText(const QString& text) { return BreakLongRuns(ElideMiddleLines(ElideMiddleCharacters(text))); }

}  // namespace ui
