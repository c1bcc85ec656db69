/*
 * Implements the critical message box. The full text is kept in message_, while the box shows only
 * ShownText's shortened form, as plain text. When a box with an empty caption is shown, its X11
 * window name is cleared, and Ctrl+C copies caption, full text and button label between dashed
 * rules.
 */
#include <ui/MessageBox.h>

#include <ui/X11WindowName.h>
#include <ui/failures/ShownText.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace ui {

TMessageBox::TMessageBox(const QString& caption, const QString& text, QWidget* owner)
    : QMessageBox(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, owner), message_(text) {
    // The format is set before the text, so markup characters in the message show as they are.
    setTextFormat(Qt::PlainText);
    setText(ShownText(text));
    setEscapeButton(QMessageBox::Ok);
}

void TMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    if (windowTitle().isEmpty()) ClearX11WindowName(*this);
}

void TMessageBox::keyPressEvent(QKeyEvent* event) {
    // Any key other than Copy, Escape included, takes the base class's handling.
    if (!event->matches(QKeySequence::Copy)) {
        QMessageBox::keyPressEvent(event);
        return;
    }
    const QString rule = QStringLiteral("---------------------------\n");
    // Ampersands are removed from the button label, so a mnemonic label such as "&OK" copies as
    // "OK".
    QGuiApplication::clipboard()->setText(rule + windowTitle() + '\n' + rule + message_ + '\n' + rule
                                          + button(QMessageBox::Ok)->text().remove(u'&') + '\n' + rule);
}

}  // namespace ui
