#include <ui/Application.h>

#include <ui/ApplicationTitle.h>
#include <ui/GermanQtTexts.h>
#include <ui/MainIcon.h>
#include <ui/MessageBox.h>
#include <ui/Window.h>
#include <ui/failures/EAbort.h>
#include <ui/failures/FailureText.h>
#include <ui/failures/Failures.h>

#include <numtext/NumberText.h>

#include <QPointer>

namespace ui {

TApplication* Application = nullptr;

namespace {

// Qt keeps referring to the argument list it was given, so it must outlive the object.
int argumentCount;
char* arguments[2];

char** OnlyProgramName(char* argv0) {
    argumentCount = 1;
    arguments[0] = argv0;
    return arguments;
}

}  // namespace

TApplication::TApplication(char* argv0)
    : QApplication(argumentCount, OnlyProgramName(argv0)), title_(ApplicationTitle(applicationFilePath())) {
    Application = this;
    SetFailureReceiver(this);
    // The title names the program to the desktop: it becomes the window class,
    // by which taskbars and docks label the program's entry. Qt would put the
    // executable's name in place of an empty one, so that is left to Qt.
    if (!title_.isEmpty()) setApplicationName(title_);
    setWindowIcon(MainIcon());
    InstallGermanQtTexts(this);
    // The classic look: group box captions set into the frame, sunken edit fields.
    setStyle(QStringLiteral("Windows"));
    // A blinking caret would wake the idle program twice a second.
    setCursorFlashTime(0);
}

TApplication::~TApplication() {
    DestroyForms();
    SetFailureReceiver(nullptr);
    Application = nullptr;
}

void TApplication::AddForm(std::unique_ptr<TWindow> form) { forms_.push_back(std::move(form)); }

void TApplication::Run() {
    if (forms_.empty()) return;
    forms_.front()->show();
    exec();
    DestroyForms();
}

void TApplication::DestroyForms() {
    for (const auto& form : forms_) form->hide();
    while (!forms_.empty()) forms_.pop_back();
}

QString TApplication::Title() const { return title_; }

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) RunCatching(*this, this, numtext::ReadDecimalSeparator);
    return QApplication::event(event);
}

void TApplication::HandleException(TObject* sender, const numtext::Exception& failure) {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    if (dynamic_cast<const EAbort*>(&failure)) return;
    if (OnException) {
        OnException(sender, failure);
        return;
    }
    ShowException(failure);
}

void TApplication::ShowException(const numtext::Exception& failure) {
    MessageBox(MessageWithPeriod(failure.Message()), BoxCaption(), activeWindow());
}

QString TApplication::BoxCaption() const { return boxCaption_.value_or(title_); }

void TApplication::SetBoxCaption(const QString& caption) { boxCaption_ = caption; }

void TApplication::MessageBox(const QString& text, const QString& caption, QWidget* owner) {
    const QPointer<QWidget> active = activeWindow();
    const QPointer<QWidget> focused = active ? active->focusWidget() : nullptr;
    TMessageBox box(caption, text, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (active) active->activateWindow();
    if (focused) focused->setFocus(Qt::ActiveWindowFocusReason);
}

int TApplication::ReportFatalException() noexcept {
    MessageBox(FatalFailureReport(), QStringLiteral("Anwendungsfehler"), nullptr);
    DestroyForms();
    return 1;
}

}  // namespace ui
