// Drawing an edit field whose text is far longer than the field: only the glyphs
// in view, at the very place the line edit itself would put them. Qt 6.4's line
// edit measures its whole text on every repaint and hands every glyph to the
// painter; for a pasted megabyte that is over 100 ms per repaint, each blink of
// the caret included.
//
// This reads the line edit's private state (its text layout, scroll offset and
// caret), which is why the package depends on the exact Qt version it was built
// with.
#include "Controls.h"

#include <QtWidgets/private/qlineedit_p.h>
#include <QtWidgets/private/qwidgetlinecontrol_p.h>

#include <QApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QStyleOptionFrame>

#include <bitset>
#include <cmath>

namespace {

// The line edit's own spacing between its contents rectangle and the text line.
constexpr int VerticalMargin = 1;
constexpr int HorizontalMargin = 2;

QLineEditPrivate& LineEditState(QLineEdit* edit) {
    return *static_cast<QLineEditPrivate*>(QWidgetPrivate::get(edit));
}

// The distinct characters of the text when all of them are printable Latin-1
// without the soft hyphen, else an empty string. Such characters run left to
// right, each one glyph of the field's font, so the characters in view are one
// unbroken stretch of the text and the glyphs of that stretch are all of its
// ink. Anything else (other scripts, combining marks, hidden characters) is
// left to Qt's own drawing.
QString SimpleCharacters(const QString& text) {
    std::bitset<256> seen;
    for (QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x20 || (code > 0x7E && code < 0xA0) || code == 0xAD || code > 0xFF) return {};
        seen.set(code);
    }
    QString characters;
    for (char16_t code = 0x20; code <= 0xFF; ++code)
        if (seen[code]) characters += QChar(code);
    return characters;
}

}  // namespace

void TEdit::paintEvent(QPaintEvent* event) {
    const QWidgetLineControl& control = *LineEditState(this).control;
    const QString shown = text();
    // Left to Qt as well: short texts, a composing input method, a direction set
    // by the user (Ctrl+Shift+Right and the like), input masks and style sheets.
    if (shown.size() >= LongTextLength && !control.composeMode()
        && control.textLayout()->textOption().textDirection() != Qt::RightToLeft && inputMask().isEmpty()
        && styleSheet().isEmpty() && qApp->styleSheet().isEmpty()) {
        if (const QString characters = SimpleCharacters(shown); !characters.isEmpty()) {
            PaintLongText(characters);
            return;
        }
    }
    QLineEdit::paintEvent(event);
}

void TEdit::PaintLongText(const QString& characters) {
    QLineEditPrivate* d = &LineEditState(this);
    QWidgetLineControl* control = d->control;

    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());  // our fields have no icons beside the text
    painter.setClipRect(contents);

    // The line is as tall as the font or the text's ink, whichever is taller,
    // placed by the vertical alignment. The ink of the distinct characters is
    // that of the whole text, and far cheaper to measure.
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = qMax(metrics.height(), metrics.boundingRect(characters).height());
    const Qt::Alignment alignment = QStyle::visualAlignment(Qt::LeftToRight, QFlag(d->alignment));
    switch (alignment & Qt::AlignVertical_Mask) {
    case Qt::AlignBottom:
        d->vscroll = contents.y() + contents.height() - lineHeight - VerticalMargin;
        break;
    case Qt::AlignTop:
        d->vscroll = contents.y() + VerticalMargin;
        break;
    default:
        d->vscroll = contents.y() + (contents.height() - lineHeight + 1) / 2;
        break;
    }
    const QRect line(contents.x() + HorizontalMargin, d->vscroll, contents.width() - 2 * HorizontalMargin,
                     lineHeight);

    // Scrolled as the line edit scrolls, for its mouse handling relies on the
    // same offset: as little as keeps the caret in view, with no empty room
    // right of the text's end.
    const int caretX = qRound(control->cursorToX());
    const int textWidth = qRound(control->naturalTextWidth()) + 1;
    int& scroll = d->hscroll;
    if (textWidth <= line.width()) {  // only a text of spaces in a wide field gets here
        switch (alignment & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) {
        case Qt::AlignRight:
            scroll = textWidth - line.width() + 1;
            break;
        case Qt::AlignHCenter:
            scroll = (textWidth - line.width()) / 2;
            break;
        default:
            scroll = 0;
            break;
        }
    } else if (caretX - scroll >= line.width()) {
        scroll = caretX - line.width() + 1;
    } else if (caretX - scroll < 0 && scroll < textWidth) {
        scroll = caretX;
    } else if (textWidth - scroll < line.width()) {
        scroll = textWidth - line.width() + 1;
    } else {
        scroll = qMax(0, scroll);
    }
    const QPoint origin = line.topLeft() - QPoint(scroll, control->ascent() - metrics.ascent());

    // The characters whose glyphs can reach into the contents rectangle, which
    // is wider than the line, by up to the widest glyph either side.
    const QTextLine textLine = control->textLayout()->lineAt(0);
    const int reach = HorizontalMargin + metrics.maxWidth();
    const int from = textLine.xToCursor(scroll - reach);
    const int to = textLine.xToCursor(scroll + line.width() + reach);
    const QList<QGlyphRun> runs = from < to ? textLine.glyphRuns(from, to - from) : QList<QGlyphRun>();
    const auto drawRuns = [&] {
        for (const QGlyphRun& run : runs) painter.drawGlyphRun(origin, run);
    };

    const QPalette colours = palette();
    painter.setPen(colours.text().color());
    if (!control->hasSelectedText()) {
        drawRuns();
    } else {
        // With a selection the text layout clips all of the line's text to the
        // line's box; so, for the same pixels, do we.
        painter.setClipRect(QRectF(contents.left(), origin.y() + textLine.y(), contents.width(),
                                   std::ceil(textLine.height())),
                            Qt::IntersectClip);
        drawRuns();
        const int selectedFrom = qMax(control->selectionStart(), from);
        const int selectedTo = qMin(control->selectionEnd(), to);
        if (selectedFrom < selectedTo) {
            // Whole pixels, widened outwards, as the text layout draws selections.
            const QRectF band(
                QPointF(std::floor(origin.x() + textLine.cursorToX(selectedFrom)), origin.y() + textLine.y()),
                QPointF(std::ceil(origin.x() + textLine.cursorToX(selectedTo)),
                        origin.y() + textLine.y() + textLine.height()));
            painter.save();
            painter.setClipRect(band, Qt::IntersectClip);
            painter.fillRect(band, colours.highlight());
            painter.setPen(colours.highlightedText().color());
            drawRuns();
            painter.restore();
        }
        painter.setClipRect(contents);  // the caret is not held to the line's box
    }

    control->setCursorWidth(style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
    if (d->cursorVisible && !control->isReadOnly())
        control->draw(&painter, origin, contents, QWidgetLineControl::DrawCursor);
}
