// What the analysis window's tests share: a window shown for each test, the
// watcher of boxes nobody expected, a folder for files, and the user's ways into
// the table (paste, typing).
#pragma once

#include "AnalyseForm.h"
#include "BoxWatcher.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class WindowFixture : public QObject {
protected:
    std::unique_ptr<analyse::AnalyseForm> form;
    std::unique_ptr<BoxWatcher> watcher;
    QTemporaryDir folder;

    // For a test's init(): a new window, shown and active.
    void ShowWindow() {
        form = std::make_unique<analyse::AnalyseForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        watcher = std::make_unique<BoxWatcher>();
    }
    // For its cleanup(): the window closed without a question; a box nobody
    // expected fails the test.
    void CloseWindow() {
        const int unexpected = watcher->unexpected;
        watcher.reset();
        form->Table().UndoStack().setClean();
        form.reset();
        QCOMPARE(unexpected, 0);
    }

    // The window's child of kind T named `accessibleName` (any, when empty).
    template <class T>
    T* Child(const QString& accessibleName = {}) const {
        for (T* child : form->findChildren<T*>())
            if (accessibleName.isEmpty() || child->accessibleName() == accessibleName) return child;
        qFatal("no such child: %s", qPrintable(accessibleName));
    }
    QTableView* TableView() const { return Child<QTableView>(QStringLiteral("Messwerte")); }
    QString Result() const { return Child<QPlainTextEdit>(QStringLiteral("Ergebnis"))->toPlainText(); }

    // Ctrl+V in the table with `cells` on the clipboard, the current cell at (row, column).
    void Paste(const QString& cells, int row = 0, int column = 0) {
        QGuiApplication::clipboard()->setText(cells);
        TableView()->setFocus();
        TableView()->setCurrentIndex(form->Table().index(row, column));
        QTest::keyClick(TableView(), Qt::Key_V, Qt::ControlModifier);
    }
    // Types `text` into a cell as a user does: moves there, types, presses Enter.
    void Type(int row, int column, const QString& text) {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));  // again, after a box
        TableView()->setFocus();
        TableView()->setCurrentIndex(form->Table().index(row, column));
        QTest::keyClick(TableView(), Qt::Key_F2);
        const QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editor || !editor->isVisible());  // the view takes the text from its event loop
    }

    QString Path(const QString& name) const { return folder.filePath(name); }
    void WriteFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
};
