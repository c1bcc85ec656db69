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

#include <QGlyphRun>
#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

void TEdit::paintEvent(QPaintEvent* event) {
    if (DrawsOnlyTextInView())
        PaintLongText();
    else
        QLineEdit::paintEvent(event);
}

bool TEdit::DrawsOnlyTextInView() const {
    // Below U+0590 every character runs left to right or is neutral, so the
    // characters in view are one unbroken stretch of the text. Bidirectional
    // text, and a text an input method is composing in, are left to Qt.
    const QString& shown = text();
    return shown.size() >= LongTextLength
        && !static_cast<const QLineEditPrivate*>(QWidgetPrivate::get(this))->control->composeMode()
        && std::all_of(shown.begin(), shown.end(), [](QChar c) { return c.unicode() < 0x0590; });
}

namespace {
// The line edit's own spacing between its contents rectangle and the text line.
constexpr int VerticalMargin = 1;
constexpr int HorizontalMargin = 2;
}  // namespace

void TEdit::PaintLongText() {
    auto* d = static_cast<QLineEditPrivate*>(QWidgetPrivate::get(this));
    QWidgetLineControl* control = d->control;

    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());  // our fields have no icons beside the text
    painter.setClipRect(contents);

    // The line is one font height tall, placed by the vertical alignment. (Qt
    // takes the taller of that and the whole text's bounding box: the costly
    // part, and for our font never the taller.)
    const QFontMetrics metrics = fontMetrics();
    // With no right-to-left character in the text, the line edit lays it out left
    // to right (asking the control would scan the whole text once more).
    const Qt::Alignment alignment = QStyle::visualAlignment(Qt::LeftToRight, QFlag(d->alignment));
    switch (alignment & Qt::AlignVertical_Mask) {
    case Qt::AlignBottom:
        d->vscroll = contents.y() + contents.height() - metrics.height() - VerticalMargin;
        break;
    case Qt::AlignTop:
        d->vscroll = contents.y() + VerticalMargin;
        break;
    default:
        d->vscroll = contents.y() + (contents.height() - metrics.height() + 1) / 2;
        break;
    }
    const QRect line(contents.x() + HorizontalMargin, d->vscroll,
                     contents.width() - 2 * HorizontalMargin, metrics.height());

    // Scrolled as the line edit scrolls, for its mouse handling relies on the
    // same offset: as little as keeps the caret in view, with no empty room
    // right of the text's end.
    const int caretX = qRound(control->cursorToX());
    const int textWidth = qRound(control->naturalTextWidth()) + 1;
    int& scroll = d->hscroll;
    if (textWidth <= line.width()) {  // only zero-width characters get here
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

    // The characters in view, with one more either side for glyphs that reach
    // over their neighbours.
    const QTextLayout* layout = control->textLayout();
    const QTextLine textLine = layout->lineAt(0);
    const int from = qMax(0, textLine.xToCursor(scroll) - 1);
    const int to = qMin(textLine.xToCursor(scroll + line.width()) + 1, int(layout->text().size()));
    const QList<QGlyphRun> runs = layout->glyphRuns(from, to - from);
    const auto drawRuns = [&] {
        for (const QGlyphRun& run : runs) painter.drawGlyphRun(origin, run);
    };

    const QPalette colours = palette();
    painter.setPen(colours.text().color());
    drawRuns();
    const int selectedFrom = qMax(control->selectionStart(), from);
    const int selectedTo = qMin(control->selectionEnd(), to);
    if (control->hasSelectedText() && selectedFrom < selectedTo) {
        // Whole pixels, widened outwards, as the text layout draws selections.
        const QRectF band(QPointF(std::floor(origin.x() + textLine.cursorToX(selectedFrom)), origin.y() + textLine.y()),
                          QPointF(std::ceil(origin.x() + textLine.cursorToX(selectedTo)),
                                  origin.y() + textLine.y() + textLine.height()));
        painter.save();
        painter.setClipRect(band, Qt::IntersectClip);
        painter.fillRect(band, colours.highlight());
        painter.setPen(colours.highlightedText().color());
        drawRuns();
        painter.restore();
    }

    control->setCursorWidth(style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
    if (d->cursorVisible && !control->isReadOnly() && control->inputMask().isEmpty())
        control->draw(&painter, origin, contents, QWidgetLineControl::DrawCursor);
}
