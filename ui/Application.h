// The application object: one per process, `Application`. It names the program
// to the desktop by its title, owns the windows created through it, runs the
// event loop, and re-reads the decimal separator when the locale changes.
#pragma once

#include <QApplication>

#include <memory>
#include <vector>

class TForm;

class TApplication : public QApplication {
    Q_OBJECT
public:
    // Qt sees only argv[0]: the program takes no arguments, Qt's own included.
    explicit TApplication(char* argv0);
    ~TApplication() override;

    // Creates a form owned by the application; the first one is the main form.
    template <class Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        AddForm(std::move(form));
    }

    // Shows the main form and runs the event loop until the main form is closed.
    void Run();

    // Formed from the executable's file name when the object is created.
    QString Title() const;

protected:
    bool event(QEvent* event) override;

private:
    void AddForm(std::unique_ptr<TForm> form);
    void DestroyForms();

    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;
