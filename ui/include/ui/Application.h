// The application object: one per process, `Application`. It names the program
// to the desktop by its title, owns the windows created through it, runs the
// event loop, re-reads the decimal separator when the locale changes, and is the
// receiver of every failure the controls and windows catch (see Failures.h).
#pragma once

#include <ui/failures/Catching.h>

#include <numtext/Faults.h>

#include <QApplication>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class TWindow;

class TApplication : public QApplication, public FailureReceiver {
    Q_OBJECT
public:
    // Qt sees only argv[0]: the program takes no arguments, Qt's own included.
    explicit TApplication(char* argv0);
    ~TApplication() override;

    // Creates a window owned by the application; the first one is the main form.
    template <class Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        AddForm(std::move(form));
    }

    // Shows the main form and runs the event loop until the main form is closed.
    void Run();

    // Formed from the executable's file name when the object is created (see
    // ApplicationTitle.h); the caption of the boxes. It may be empty.
    QString Title() const;

    // Reports a failure that ended an event handler; `sender` is the control that
    // caught it. EAbort (EAbort.h) is silent; when OnException is set it gets the failure
    // instead of the box.
    void HandleException(TObject* sender, const numtext::Exception& failure) override;
    std::function<void(TObject* sender, const numtext::Exception& failure)> OnException;

    // The failure's message in the message box, captioned BoxCaption().
    void ShowException(const numtext::Exception& failure);

    // The caption of the failure boxes: the title, unless a program whose
    // window is named otherwise sets its window's name.
    QString BoxCaption() const;
    void SetBoxCaption(const QString& caption);

    // Shows a message box modally: while it is open no other window of the
    // program takes input; afterwards the window that was active is active again.
    void MessageBox(const QString& text, const QString& caption, QWidget* owner);

    // Reports a failure that no window caught (call only from a catch block): the
    // "Anwendungsfehler" box, then every form hidden and destroyed. Returns the
    // process's exit code, 1.
    int ReportFatalException() noexcept;

protected:
    bool event(QEvent* event) override;

private:
    void AddForm(std::unique_ptr<TWindow> form);
    void DestroyForms();

    const QString title_;
    std::optional<QString> boxCaption_;
    std::vector<std::unique_ptr<TWindow>> forms_;
};

extern TApplication* Application;

}  // namespace ui
