/*
 * Drives the main window and Application to check how failures reach the user. A failing
 * computation, a throwing handler or a direct ShowException call shows one modal critical box
 * captioned with the application title, leaves the fields as they were and gives focus back to the
 * window. Each test gets a fresh form in init and a fresh BoxWatcher that records every box. Boxes
 * must be announced with Expect first, and cleanup fails the test if any box came unannounced.
 * Tests that act while a box is open set WhileOpen on the watcher. Tests that need the catching
 * object set Application->OnException and clear it again; no box is expected while it is set.
 */
#include "BoxWatcher.h"
#include "FailingOnce.h"
#include "FormTest.h"
#include "GuiTestMain.h"
#include "HugeEntries.h"

#include <ui/Application.h>
#include <ui/failures/Catching.h>
#include <ui/failures/EAbort.h>
#include <ui/failures/FailureText.h>

#include <calc/Panels.h>
#include <numtext/Faults.h>

#include <QClipboard>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <memory>
#include <new>

using namespace ui;

namespace {

using FailingEdit = FailingOnce<TEdit>;

// Runs an event loop until `done` or five seconds have passed.
void RunLoopUntil(const std::function<bool()>& done) {
    // Polls `done` every 10 ms and gives up after 5000 ms either way. The caller checks its own
    // conditions afterwards, so a timeout shows as a failed comparison rather than a hang.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

class ErrorReportingTest : public FormTest {
    Q_OBJECT

    std::unique_ptr<BoxWatcher> watcher;

    // The text of the one box shown since the last call.
    QString OnlyBoxText() {
        // More or fewer than one box gives a text such as "0 boxes", which matches no message, so
        // the comparison fails and shows the count. takeFirst empties the list for the next call.
        if (watcher->boxes.size() != 1) return QString("%1 boxes").arg(watcher->boxes.size());
        return watcher->boxes.takeFirst().text;
    }
    QString BoxTextFor(const std::string& message) {
        watcher->Expect();
        Application->ShowException(numtext::Exception(message));
        return OnlyBoxText();
    }
    QStringList FieldTexts() const {
        QStringList texts;
        // Texts of every TEdit on the form, in findChildren order, so that two calls can be
        // compared before and after a failure.
        for (const TEdit* field : form->findChildren<TEdit*>()) texts << field->text();
        return texts;
    }

    // A shown failing field in panel 1, armed; Trigger() gets its handler's
    // failure out of the event loop's delivery.
    FailingEdit* FailingField(FailingHandler handler) {
        auto* field = new FailingEdit(handler, Control("GroupBox1"));
        field->setGeometry(300, 80, 60, 21);
        field->setText("7");
        field->show();
        // The first paint must happen before arming; otherwise a paint handler would fail right at
        // this show.
        QCoreApplication::processEvents();  // its first paint
        field->Arm();
        return field;
    }
    // The FailingHandler value is stored as an int in the data column, and each test converts it
    // back.
    static void AddFailingHandlerRows() {
        QTest::addColumn<int>("handler");
        QTest::newRow("key") << int(FailingHandler::Key);
        QTest::newRow("paint") << int(FailingHandler::Paint);
        QTest::newRow("focus in") << int(FailingHandler::FocusIn);
    }

private slots:
    void init() {
        QVERIFY(ShowNewForm());
        watcher = std::make_unique<BoxWatcher>();
    }
    // Reads the count first and releases watcher and form before comparing, because a failing
    // QCOMPARE returns and would skip the releases.
    void cleanup() {
        const int unexpected = watcher->unexpected;
        watcher.reset();
        form.reset();
        QCOMPARE(unexpected, 0);
    }

    // Each row gives a panel (1 to 3), inputs that make its computation fail, and the box text,
    // which ends in the period the box adds.
    void failedClickShowsItsMessageAndChangesNothing_data() {
        QTest::addColumn<int>("panel");  // 1, 2, 3
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QString>("text");
        QTest::newRow("abc") << 1 << QStringList{"abc", "-50", "25"} << "'abc' ist kein gültiger Gleitkommawert.";
        QTest::newRow("empty") << 1 << QStringList{"", "", ""} << "'' ist kein gültiger Gleitkommawert.";
        QTest::newRow("topmost bad field") << 1 << QStringList{"80", "1.5", "x"}
                                           << "'1.5' ist kein gültiger Gleitkommawert.";
        QTest::newRow("overflow of the formula") << 1 << QStringList{"-1687", "0", "25"} << "Gleitkommaüberlauf.";
        QTest::newRow("overflow of an entry") << 1 << QStringList{"1e400", "abc", "25"} << "Gleitkommaüberlauf.";
        QTest::newRow("division by zero, panel 2") << 2 << QStringList{"0", "25", "-50", "35"}
                                                   << "Gleitkommadivision durch Null.";
        QTest::newRow("invalid operation, panel 2") << 2 << QStringList{"0", "25", "-50", "-300"}
                                                    << "Ungültige Gleitkommaoperation.";
        QTest::newRow("division by zero, panel 3") << 3 << QStringList{"0", "25", "80", "35"}
                                                   << "Gleitkommadivision durch Null.";
        QTest::newRow("invalid operation, panel 3") << 3 << QStringList{"-1", "25", "80", "35"}
                                                    << "Ungültige Gleitkommaoperation.";
    }
    void failedClickShowsItsMessageAndChangesNothing() {
        QFETCH(int, panel);
        QFETCH(QStringList, failing);
        QFETCH(QString, text);
        const calc::Panel& inPanel = calc::Panels[panel - 1];
        TButton* compute = Button(inPanel.compute);
        // These inputs give "4,318E-04" in each of the three panels, as checked below. That shared
        // result lets the last step compare against it after the fault.
        const QStringList valid = panel == 1 ? QStringList{"80", "-50", "35"}
                                : panel == 2 ? QStringList{"1,466E-4", "25", "-50", "35"}
                                             : QStringList{"1,466E-4", "25", "80", "35"};
        SetInputs(inPanel, valid);
        QTest::mouseClick(compute, Qt::LeftButton);
        const QString earlier = Edit(inPanel.result.field)->text();
        QCOMPARE(earlier, QString("4,318E-04"));

        SetInputs(inPanel, failing);
        const QStringList before = Texts(inPanel);
        watcher->Expect();
        QTest::mouseClick(compute, Qt::LeftButton);
        QCOMPARE(watcher->boxes.size(), 1);
        const BoxWatcher::Box box = watcher->boxes.takeFirst();
        QCOMPARE(box.text, text);
        QCOMPARE(box.caption, Application->Title());
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QVERIFY(box.modal);
        // The failing click leaves the earlier result in place rather than clearing it.
        QCOMPARE(Texts(inPanel), before);  // the earlier result included
        // Activation returns to the form asynchronously after the box closes, hence QTRY.
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(QApplication::focusWidget(), compute);

        // The floating-point unit is as on a fresh start.
        SetInputs(inPanel, valid);
        QTest::mouseClick(compute, Qt::LeftButton);
        // The same valid inputs must give the same result as before the fault, for example after a
        // division by zero.
        QCOMPARE(Edit(inPanel.result.field)->text(), earlier);
    }

    // A mouse click and Space run the click in the panel, which the button
    // notifies; Enter runs it in the button's own key handling.
    void aClickIsCaughtWhereItRuns() {
        TObject* sender = nullptr;
        QString message;
        // With OnException set, the failure goes to the lambda instead of a box, so no Expect is
        // needed.
        Application->OnException = [&](TObject* catching, const numtext::Exception& failure) {
            sender = catching;
            message = QString::fromStdString(failure.Message());
        };
        TButton* compute = Control<TButton>("Button5");
        QTest::mouseClick(compute, Qt::LeftButton);
        QCOMPARE(sender, Control("GroupBox3"));
        sender = nullptr;
        QTest::keyClick(compute, Qt::Key_Space);
        QCOMPARE(sender, Control("GroupBox3"));
        sender = nullptr;
        QTest::keyClick(compute, Qt::Key_Return);
        // Return is caught by the button itself, not the group box.
        QCOMPARE(sender, compute);
        Application->OnException = nullptr;
        // The message passed to OnException has no period; the period is added only to the text a
        // box shows.
        QCOMPARE(message, QString("'' ist kein gültiger Gleitkommawert"));
    }

    // An underflow yields a result in the field and no box. Without an Expect, any box would also
    // fail cleanup.
    void underflowNeverShowsABox() {
        SetInputs(calc::Panels[0], {"2000", "0", "25"});
        QTest::mouseClick(Control("Button2"), Qt::LeftButton);
        QCOMPARE(Edit("Edit4")->text(), QString("0,000E+00"));
        SetInputs(calc::Panels[0], {"1e-400", "0", "25"});
        QTest::mouseClick(Control("Button2"), Qt::LeftButton);
        QCOMPARE(Edit("Edit4")->text(), QString("6,212E+12"));
        QVERIFY(watcher->boxes.isEmpty());
    }

    // The rows show the rule: a period is added when the last character is above '.' (letters,
    // '?', '/', 'ü'), but not after '!', ')', space, '-', '.' or an empty message. The multibyte
    // row shows that a UTF-8 ending also gets the period.
    void periodRule_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("?") << "Wirklich?" << "Wirklich?.";
        QTest::newRow("letter") << "Fehler" << "Fehler.";
        QTest::newRow("/ is above .") << "a/" << "a/.";
        QTest::newRow("multibyte ending") << "Gleitkommaüberlauf ü" << "Gleitkommaüberlauf ü.";
        QTest::newRow("!") << "Halt!" << "Halt!";
        QTest::newRow(")") << "(x)" << "(x)";
        QTest::newRow("space") << "x " << "x ";
        QTest::newRow("-") << "x-" << "x-";
        QTest::newRow(".") << "Ende." << "Ende.";
        QTest::newRow("empty") << "" << "";
    }
    void periodRule() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(BoxTextFor(message.toStdString()), text);
    }

    void markupInAFieldIsShownLiterally_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("bold") << "<b>x</b>";
        QTest::newRow("image") << "<img src=\"/usr/share/icons/x.png\">";
        QTest::newRow("entity") << "&lt;&amp;";
    }
    void markupInAFieldIsShownLiterally() {
        QFETCH(QString, entry);
        Edit("Edit1")->setText(entry);
        watcher->Expect();
        QTest::mouseClick(Control("Button2"), Qt::LeftButton);
        QCOMPARE(watcher->boxes.size(), 1);
        QCOMPARE(watcher->boxes[0].text, "'" + entry + "' ist kein gültiger Gleitkommawert.");
        // Plain text format keeps the label from reading the entry as markup, so "<b>", the image
        // tag and "&lt;" appear exactly as typed.
        QCOMPARE(watcher->boxes[0].labelFormat, Qt::PlainText);
    }

    void mainWindowTakesNoInputWhileTheBoxIsOpen() {
        Edit("Edit1")->setText("abc");
        QWindow* window = form->windowHandle();
        bool blockedWhileOpen = false;
        watcher->WhileOpen = [&](QMessageBox&) {
            // True when the modal widget is something other than the form, i.e. the box.
            blockedWhileOpen = QApplication::activeModalWidget() != form.get();
            // A real click on "Rücksetzen" and real keys reach the window system's road, which the box blocks.
            TButton* reset = Control<TButton>("Button1");
            // Clicks the centre of "Rücksetzen" through the QWindow, in form coordinates, so the
            // event takes the window system's route rather than going straight to the button.
            QTest::mouseClick(window, Qt::LeftButton, {}, reset->mapTo(form.get(), reset->rect().center()));
            QTest::keyClick(window, Qt::Key_Space);
            QTest::keyClick(window, Qt::Key_Z);
        };
        watcher->Expect();
        Control("Button2")->setFocus(Qt::TabFocusReason);
        // Return on Button2 with "abc" in Edit1 makes the computation fail and opens the box.
        QTest::keyClick(Control("Button2"), Qt::Key_Return);
        QCOMPARE(watcher->boxes.size(), 1);
        QVERIFY(blockedWhileOpen);
        // The blocked click on "Rücksetzen" did not clear the field, and Z was not typed.
        QCOMPARE(Edit("Edit1")->text(), QString("abc"));
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(QApplication::focusWidget(), Control("Button2"));
        // And it takes input again.
        QTest::mouseClick(window, Qt::LeftButton, {}, Control("Button1")->mapTo(form.get(), QPoint(10, 10)));
        // With the box closed, the click on "Rücksetzen" clears Edit1.
        QCOMPARE(Edit("Edit1")->text(), QString());
    }

    void ctrlCCopiesCaptionAndText() {
        // Ctrl+C in a QMessageBox puts its caption and text on the clipboard; the test checks that
        // each is followed by a newline.
        watcher->WhileOpen = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier); };
        watcher->Expect();
        // The fields are empty at this point, which gives the "''" message.
        QTest::mouseClick(Control("Button2"), Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains(Application->Title() + "\n"), qPrintable(copied));
        QVERIFY2(copied.contains("'' ist kein gültiger Gleitkommawert.\n"), qPrintable(copied));
    }

    void hugeEntryIsComputedOrShownInABoxThatFitsTheScreen_data() {
        QTest::addColumn<QString>("entry");
        for (const QString& kind : HugeEntryKinds) QTest::newRow(qPrintable(kind)) << HugeEntry(kind);
    }
    // Runs panel 1's computation directly on a calc::FieldTexts holding the same inputs. If it
    // throws, the expected box text is that message with its period; if not, the field must show
    // the core's result.
    void hugeEntryIsComputedOrShownInABoxThatFitsTheScreen() {
        QFETCH(QString, entry);
        const calc::Panel& panel = calc::Panels[0];
        const QStringList inputs{entry, "-50", "25"};
        calc::FieldTexts core;
        for (std::size_t i = 0; i < panel.inputs.size(); ++i)
            core.SetText(panel.inputs[i].field, inputs[qsizetype(i)].toStdString());
        QString message;
        try {
            panel.compute.run(core);
        } catch (const numtext::Exception& failure) {
            message = MessageWithPeriod(failure.Message());
        }
        SetInputs(panel, inputs);
        QRect boxFrame;
        watcher->WhileOpen = [&](QMessageBox& box) {
            boxFrame = box.frameGeometry();
            QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        };
        // A box is announced only when the core failed, so an unexpected box still fails cleanup.
        if (!message.isEmpty()) watcher->Expect();
        QTest::mouseClick(Control("Button2"), Qt::LeftButton);
        // Texts also holds the result field after the inputs, so only the input part is compared.
        QVERIFY(Texts(panel).first(inputs.size()) == inputs);  // QCOMPARE would print a megabyte
        if (message.isEmpty()) {
            QCOMPARE(Edit(panel.result.field)->text().toStdString(), core.Text(panel.result.field));
            return;
        }
        QCOMPARE(watcher->boxes.size(), 1);
        const BoxWatcher::Box box = watcher->boxes.takeFirst();
        QVERIFY(box.text == message);  // held whole; QCOMPARE would print a megabyte
        // The whole box frame must lie inside the screen's available area; the size is printed on
        // failure.
        QVERIFY2(form->screen()->availableGeometry().contains(boxFrame),
                 qPrintable(QString("%1x%2").arg(boxFrame.width()).arg(boxFrame.height())));
        // The box may show a shortened text under 1000 characters, while box.text keeps the whole
        // message.
        QVERIFY2(box.shown.size() < 1000, qPrintable(QString::number(box.shown.size())));
        // Ctrl+C copies the whole message, not the shortened one shown.
        QVERIFY(QGuiApplication::clipboard()->text().contains("\n" + message + "\n"));
    }

    // 50000 lines; the box text keeps all of them plus the period, and the frame still has to fit
    // the screen.
    void manyLinesAreShownAsTheirEnds() {
        QStringList lines;
        for (int i = 1; i <= 50000; ++i) lines << QString("Zeile %1").arg(i);
        const QString message = lines.join('\n');
        QRect boxFrame;
        watcher->WhileOpen = [&](QMessageBox& box) { boxFrame = box.frameGeometry(); };
        QVERIFY(BoxTextFor(message.toStdString()) == message + ".");
        QVERIFY(form->screen()->availableGeometry().contains(boxFrame));
    }

    void shownTextKeepsBothEndsAndWrapsLongRuns() {
        watcher->Expect();
        // 10001 characters: 5000 sevens, an 'x' in the middle and 5000 nines.
        const QString entry = QString(5000, u'7') + "x" + QString(5000, u'9');
        Application->ShowException(numtext::Exception(("'" + entry + "' ist kein gültiger Gleitkommawert").toStdString()));
        const QString shown = watcher->boxes.takeFirst().shown;
        // The shown text keeps both ends, joined by " … ", so the 'x' in the middle drops out.
        // Splitting at whitespace or U+200B leaves runs of at most 40 characters, which is how
        // long runs can wrap.
        QVERIFY2(shown.startsWith("'7777") && shown.endsWith("9' ist kein gültiger Gleitkommawert."), qPrintable(shown));
        QVERIFY(shown.contains(" … "));
        QVERIFY(!shown.contains(u'x'));
        for (const QString& run : shown.split(QRegularExpression("[\\s\\x{200B}]")))
            QVERIFY2(run.size() <= 40, qPrintable(run));
    }

    void outOfMemoryAndOtherFailuresTakeTheSameRoad() {
        // Two boxes are announced, one for each of the first two failures.
        watcher->Expect(2);
        RunCatching(*Application, form.get(), [] { throw std::bad_alloc(); });
        RunCatching(*Application, form.get(), [] { throw std::runtime_error("Anderer Fehler"); });
        QCOMPARE(watcher->boxes.size(), 2);
        // std::bad_alloc gets a fixed out-of-memory text; another std::exception shows its own
        // message with the added period.
        QCOMPARE(watcher->boxes[0].text, QString("Zu wenig Arbeitsspeicher."));
        QCOMPARE(watcher->boxes[1].text, QString("Anderer Fehler."));
        RunCatching(*Application, form.get(), [] { throw EAbort("still"); });
        // EAbort shows no box, so the count stays 2 and cleanup finds nothing unexpected.
        QCOMPARE(watcher->boxes.size(), 2);
    }

    void failingHandlerOfAnyControlShowsTheBoxAndTheLoopGoesOn_data() { AddFailingHandlerRows(); }
    // With 80, -50 and 25 in panel 1, Button2 gives "1,466E-04". That result, checked at the end,
    // shows the event loop still computes after the failing handler.
    void failingHandlerOfAnyControlShowsTheBoxAndTheLoopGoesOn() {
        QFETCH(int, handler);
        Edit("Edit1")->setText("80");
        Edit("Edit2")->setText("-50");
        Edit("Edit3")->setText("25");
        FailingEdit* field = FailingField(FailingHandler(handler));
        const QStringList before = FieldTexts();
        watcher->Expect();
        field->Trigger();
        // Waits for both the box and the form's return to the active window, since the failure
        // comes from the event loop's delivery.
        RunLoopUntil([&] { return !watcher->boxes.isEmpty() && QApplication::activeWindow() == form.get(); });
        QCOMPARE(watcher->boxes.size(), 1);
        // A failure in any of the three handlers is reported with the out-of-memory text.
        QCOMPARE(watcher->boxes[0].text, QString("Zu wenig Arbeitsspeicher."));
        QCOMPARE(watcher->boxes[0].caption, Application->Title());
        QCOMPARE(FieldTexts(), before);
        // The next click computes.
        QTest::mouseClick(Control("Button2"), Qt::LeftButton);
        QCOMPARE(Edit("Edit4")->text(), QString("1,466E-04"));
    }

    void failingHandlerIsCaughtAtItsControl_data() { AddFailingHandlerRows(); }
    void failingHandlerIsCaughtAtItsControl() {
        QFETCH(int, handler);
        FailingEdit* field = FailingField(FailingHandler(handler));
        QObject* sender = nullptr;
        Application->OnException = [&](TObject* catching, const numtext::Exception&) { sender = catching; };
        field->Trigger();
        RunLoopUntil([&] { return sender != nullptr; });
        Application->OnException = nullptr;
        // The object passed to OnException is the failing field itself, not its group box or the
        // form.
        QCOMPARE(sender, field);
    }

    void onlyAnArithmeticFaultResetsTheFloatingPointUnit() {
        // The empty handler keeps both failures from showing a box.
        Application->OnException = [](TObject*, const numtext::Exception&) {};
        const auto changeRounding = [] {
            // ORs 0x0400 into the x87 control word and loads it with fldcw, changing the rounding
            // from the fresh state.
            const std::uint16_t roundDown = numtext::CurrentControlWord() | 0x0400;
            asm volatile("fldcw %0" : : "m"(roundDown));
        };
        const std::uint16_t fresh = numtext::CurrentControlWord();
        RunCatching(*Application, form.get(), [&] { changeRounding(); throw numtext::EConvertError("x"); });
        // A conversion failure leaves the changed control word as it was.
        QCOMPARE(numtext::CurrentControlWord(), std::uint16_t(fresh | 0x0400));
        RunCatching(*Application, form.get(), [&] { throw numtext::EZeroDivide(); });
        // A division by zero resets the control word to its fresh value.
        QCOMPARE(numtext::CurrentControlWord(), fresh);
        Application->OnException = nullptr;
    }

    void fatalTextNamesClassModuleOffsetAndMessage() {
        // Its address lies inside this program's module, so the offset has eight hex digits.
        static const int inThisProgram = 0;
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        const QRegularExpression format("^Exception EConvertError in Modul " + program
                                        + " bei [0-9A-F]{8}\\.\nHalt!\\.$");
        const QString text = FatalFailureText("EConvertError", &inThisProgram, "Halt!");
        QVERIFY2(format.match(text).hasMatch(), qPrintable(text));
        // The period follows "Halt!" but not "Ende.". With a null address the text holds the fixed
        // value "FFFFFFFFFFFFF000", and an empty message leaves nothing after the newline.
        QCOMPARE(FatalFailureText("Exception", nullptr, "Ende."),
                 "Exception Exception in Modul " + program + " bei FFFFFFFFFFFFF000.\nEnde.");
        QCOMPARE(FatalFailureText("EAbort", nullptr, ""),
                 "Exception EAbort in Modul " + program + " bei FFFFFFFFFFFFF000.\n");
    }
};

// Resets the float unit, reads the decimal separator and creates the TApplication from argv[0]
// before QTest runs the slots.
ARDELVIK_GUI_TEST_MAIN(ErrorReportingTest)
#include "ErrorReportingTest.moc"
