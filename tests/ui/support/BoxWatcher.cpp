#include "BoxWatcher.h"

#include <ui/MessageBox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>

BoxWatcher::BoxWatcher() { qApp->installEventFilter(this); }

BoxWatcher::~BoxWatcher() {
    if (qApp) qApp->removeEventFilter(this);
}

bool BoxWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // Answered from the box's own event loop, once it runs.
            QTimer::singleShot(0, box, [this, box] { Answer(*box); });
        }
    }
    return false;
}

void BoxWatcher::Answer(QMessageBox& box) {
    QStringList buttons;
    for (QAbstractButton* button : box.buttons()) buttons << button->text();
    const QLabel* label = box.findChild<QLabel*>("qt_msgbox_label");
    const auto* ours = qobject_cast<ui::TMessageBox*>(&box);
    boxes << Box{box.windowTitle(), ours ? ours->Message() : box.text(), label ? label->text() : QString(), box.icon(),
                 buttons, label ? label->textFormat() : Qt::AutoText, QApplication::activeModalWidget() == &box};
    if (boxes.size() > expected_) ++unexpected;
    else if (WhileOpen) WhileOpen(box);
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->click();
    else box.done(0);
}
