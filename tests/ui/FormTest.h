// The base of a test of the main window: a fresh TForm1 per test and its
// controls by name.
#pragma once

#include "Unit1.h"

#include <QTest>

#include <memory>

class FormTest : public QObject {
protected:
    std::unique_ptr<TForm1> form;

    // Shows a new main window; true once it is the active window.
    bool ShowNewForm() {
        form = std::make_unique<TForm1>();
        form->show();
        return QTest::qWaitForWindowActive(form.get());
    }

    template <class T = QWidget>
    T* Control(const QString& name) const {
        T* control = form->findChild<T*>(name);
        if (!control) qFatal("no control %s", qPrintable(name));
        return control;
    }
    TEdit* Edit(const QString& name) const { return Control<TEdit>(name); }
};
