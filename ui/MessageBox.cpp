#include "MessageBox.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

TMessageBox::TMessageBox(const QString& caption, const QString& text, QWidget* owner)
    : QMessageBox(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, owner) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setEscapeButton(QMessageBox::Ok);
}

void TMessageBox::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Copy)) {
        QMessageBox::keyPressEvent(event);
        return;
    }
    const QString rule = QStringLiteral("---------------------------\n");
    QGuiApplication::clipboard()->setText(rule + windowTitle() + '\n' + rule + text() + '\n' + rule
                                          + button(QMessageBox::Ok)->text().remove(u'&') + '\n' + rule);
}
