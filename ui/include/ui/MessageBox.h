// The program's message box: plain text (never markup), a stop icon and one OK
// button. A huge text is shown shortened (see ShownText.h) but kept whole:
// Ctrl+C copies the caption and the whole text, so the user can paste a message.
#pragma once

#include <QMessageBox>

namespace ui {

class TMessageBox : public QMessageBox {
    Q_OBJECT
public:
    TMessageBox(const QString& caption, const QString& text, QWidget* owner);

    // The whole text, of which text() shows what fits.
    const QString& Message() const { return message_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // An empty caption stays empty on X11 too (X11WindowName.h).
    void showEvent(QShowEvent* event) override;

private:
    QString message_;
};

}  // namespace ui
