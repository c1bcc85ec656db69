// The program's message box: plain text (never markup), a stop icon and one OK
// button. Ctrl+C copies its caption and text, so the user can paste a message.
#pragma once

#include <QMessageBox>

class TMessageBox : public QMessageBox {
    Q_OBJECT
public:
    TMessageBox(const QString& caption, const QString& text, QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
