// The base of a test of the main window: a fresh TForm1 per test, its controls
// by name or by the panel table, and the texts of a panel's fields.
#pragma once

#include <ui/Controls.h>
#include <ui/Unit1.h>

#include <QObject>
#include <QStringList>

#include <memory>

class FormTest : public QObject {
protected:
    std::unique_ptr<ui::TForm1> form;

    // Shows a new main window; true once it is the active window.
    bool ShowNewForm();

    // The control of this name; a missing one ends the test program.
    template <class T = QWidget>
    T* Control(const QString& name) const {
        T* control = form->findChild<T*>(name);
        if (!control) qFatal("no control %s", qPrintable(name));
        return control;
    }
    ui::TEdit* Edit(const QString& name) const { return Control<ui::TEdit>(name); }
    ui::TEdit* Edit(calc::Field field) const;
    ui::TButton* Button(const calc::Handler& handler) const;

    // Writes `texts` into the panel's input fields, in reading order.
    void SetInputs(const calc::Panel& panel, const QStringList& texts);
    // The texts of the panel's input fields in reading order, then its result field's.
    QStringList Texts(const calc::Panel& panel) const;
};
