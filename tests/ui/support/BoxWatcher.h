// Answers the program's message boxes in a test: each box is recorded, the
// test's WhileOpen step runs inside it, and it is closed with its OK button. A
// box the test did not announce with Expect() is counted as unexpected and
// closed too, so that the test fails instead of hanging.
#pragma once

#include <QMessageBox>
#include <QObject>

#include <functional>

class BoxWatcher : public QObject {
    Q_OBJECT
public:
    struct Box {
        QString caption;
        QString text;   // the whole text the box holds
        QString shown;  // what its label shows of it
        QMessageBox::Icon icon;
        QStringList buttons;
        Qt::TextFormat labelFormat;  // of the label showing the text
        bool modal;
    };

    BoxWatcher();
    ~BoxWatcher() override;

    void Expect(int count = 1) { expected_ += count; }
    std::function<void(QMessageBox& box)> WhileOpen;

    QList<Box> boxes;
    int unexpected = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(QMessageBox& box);
    int expected_ = 0;
};
