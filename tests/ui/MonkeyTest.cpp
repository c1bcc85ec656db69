// A monkey on the real main window: a seeded, bounded stream of random keys,
// typed and pasted texts, clicks on fields and on "Rechnen" and "Rücksetzen" of
// all three panels, every box answered. After each action the window must be
// what the core says: a click leaves the fields as the core's own operation
// leaves a copy of them, a failing one leaves them as they were and shows one
// box with the core's message; any other action changes at most the focused
// input field. Reproduce a failure with the seed it prints:
//   ARDELVIK_MONKEY_SEED=<seed> ARDELVIK_MONKEY_ACTIONS=<n> monkey_test
#include "BoxWatcher.h"
#include "FormTest.h"
#include "GuiTestMain.h"

#include <ui/failures/FailureText.h>

#include <calc/Panels.h>
#include <numtext/Faults.h>

#include <QClipboard>

#include <random>

using namespace ui;

namespace {

struct Operation {
    QString button;
    calc::Operation run;
    bool computes;
};
// Every button of the window with the core's operation its click runs: the
// computes first, then the resets.
const QList<Operation> Operations = [] {
    QList<Operation> computes;
    QList<Operation> resets;
    for (const calc::Panel& panel : calc::Panels) {
        computes.append({QString::fromUtf8(panel.compute.button), panel.compute.run, true});
        resets.append({QString::fromUtf8(panel.reset.button), panel.reset.run, false});
    }
    return computes + resets;
}();

calc::Field FieldOf(const QWidget* edit) { return calc::Field(edit->objectName().mid(4).toInt()); }

unsigned long long FromEnvironment(const char* name, unsigned long long fallback) {
    bool ok = false;
    const unsigned long long value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

}  // namespace

class MonkeyTest : public FormTest {
    Q_OBJECT

    std::mt19937_64 random;
    QList<int> clicked;          // the buttons clicked during the current action, in order
    QWidget* keysTo = nullptr;  // the widget that got the current action's keys

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
    template <class T>
    const T& Pick(const QList<T>& items) { return items[Below(int(items.size()))]; }

    QString Digits(int most) {
        QString digits;
        for (int i = 1 + Below(most); i > 0; --i) digits += QChar(u'0' + Below(10));
        return digits;
    }
    // Mostly numbers a user might mean, in both separators, with signs,
    // exponents and blanks; sometimes junk or nothing.
    QString RandomText() {
        switch (Below(16)) {
        case 0: return {};
        case 1: {
            const QString junk = QStringLiteral("abcxyzeE+-,. <>&;'/\\#0123456789");
            QString text;
            for (int i = 1 + Below(8); i > 0; --i) text += junk[Below(int(junk.size()))];
            return text;
        }
        case 2: return Pick<QString>({" 25", "25 ", "- 5", "+-1", "1e", "e5", ",", ".", "1,,2", "1.5", "1,5e+",
                                      "0", "-0", "-273,15", "-300", "1e400", "-1e400", "1e-400", "-1687"});
        case 3: return Digits(40);
        default: {
            QString number = Chance(0.15) ? "-" : Chance(0.05) ? "+" : "";
            number += Digits(3);
            if (Chance(0.4)) number += (Chance(0.9) ? "," : ".") + Digits(3);
            if (Chance(0.15)) number += (Chance(0.5) ? "E" : "e") + QString(Chance(0.5) ? "-" : "") + Digits(1);
            return number;
        }
        }
    }

    // Keys reach the active window only: after a key that opened a box, the
    // next one waits until the window is active again.
    void Type(const QString& text) {
        for (const QChar c : text) {
            QTest::keyClick(Focused(), c.toLatin1());
            if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); })) return;
        }
    }

    QWidget* Focused() const { return QApplication::focusWidget() ? QApplication::focusWidget() : form.get(); }

    // Does one random action and says what it did.
    QString Act() {
        const int kind = Below(100);
        if (kind < 20) {
            TEdit* edit = Edit(QString("Edit%1").arg(1 + Below(calc::FieldCount)));
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
        }
        QWidget* target = keysTo = Focused();
        if (kind < 35) {
            const bool replace = Chance(0.8);
            if (replace) QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            const QString text = RandomText();
            Type(text);
            return QString("type%1 '%2' into %3").arg(replace ? " over all" : "", text, target->objectName());
        }
        if (kind < 40) {
            const QString text = Pick<QString>({"<b>x</b>", "80", "1,466E-4", "grün", "25\u00A0", "𝟏", ""});
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            return QString("paste '%1' into %2").arg(text, target->objectName());
        }
        if (kind < 55) {
            static const QList<Qt::Key> keys = {
                Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Home, Qt::Key_End,
                Qt::Key_Tab,       Qt::Key_Tab,    Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Up,  Qt::Key_Down,
                Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Escape, Qt::Key_Space, Qt::Key_Space, Qt::Key_A,
                Qt::Key_C,         Qt::Key_X,      Qt::Key_V,     Qt::Key_Z,      Qt::Key_Y,    Qt::Key_Minus};
            static const QList<Qt::KeyboardModifiers> held = {
                Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                Qt::ControlModifier, Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier};
            const Qt::Key key = Pick(keys);
            const Qt::KeyboardModifiers modifiers = Pick(held);
            QTest::keyClick(target, key, modifiers);
            return QString("key %1 on %2").arg(QKeySequence(key | modifiers).toString(), target->objectName());
        }
        keysTo = nullptr;
        if (kind < 85) {
            const int computes = int(calc::Panels.size());
            const int pick = Below(4 * computes);  // a compute three times as often as a reset
            const QString button = Operations[pick % computes + (pick < 3 * computes ? 0 : computes)].button;
            QTest::mouseClick(Control(button), Qt::LeftButton);
            return "click " + button;
        }
        TEdit* edit = Edit(QString("Edit%1").arg(1 + Below(calc::FieldCount)));
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2 + Below(edit->width() - 4), edit->height() / 2));
        return "click into " + edit->objectName();
    }

    calc::FieldTexts Fields() const {
        calc::FieldTexts texts;
        for (int i = 1; i <= calc::FieldCount; ++i) texts.SetText(calc::Field(i), form->Text(calc::Field(i)));
        return texts;
    }
    static QString Differences(const calc::FieldTexts& actual, const calc::FieldTexts& expected) {
        QStringList differences;
        for (int i = 1; i <= calc::FieldCount; ++i)
            if (actual.Text(calc::Field(i)) != expected.Text(calc::Field(i)))
                differences << QString("Edit%1 is '%2', expected '%3'")
                                   .arg(i)
                                   .arg(QString::fromStdString(actual.Text(calc::Field(i))),
                                        QString::fromStdString(expected.Text(calc::Field(i))));
        return differences.join("; ");
    }

private slots:
    void init() { QVERIFY(ShowNewForm()); }
    void cleanup() { form.reset(); }

    void windowAgreesWithTheCoreUnderRandomInput() {
        const auto seed = FromEnvironment("ARDELVIK_MONKEY_SEED", 20240517);
        const auto actions = FromEnvironment("ARDELVIK_MONKEY_ACTIONS", 5000);
        random.seed(seed);
        for (int i = 0; i < Operations.size(); ++i)
            connect(Control<TButton>(Operations[i].button), &TButton::clicked, this, [this, i] { clicked << i; });
        BoxWatcher watcher;
        watcher.Expect(int(actions) * 3);  // each box is checked against the core below
        int computed = 0;
        int failed = 0;
        for (unsigned long long action = 1; action <= actions; ++action) {
            const calc::FieldTexts before = Fields();
            const qsizetype boxesBefore = watcher.boxes.size();
            clicked.clear();
            const QString what = Act();
            const QString where = QString("seed %1, action %2 (%3): ").arg(seed).arg(action).arg(what);

            calc::FieldTexts expected = before;
            QStringList messages;
            for (int button : clicked) {
                calc::FieldTexts attempt = expected;
                try {
                    Operations[button].run(attempt);
                    expected = attempt;
                    computed += Operations[button].computes ? 1 : 0;
                } catch (const numtext::Exception& failure) {
                    numtext::ResetFloatUnitAfter(failure);  // as the window does
                    messages << MessageWithPeriod(failure.Message());
                    ++failed;
                }
            }
            const auto* typedInto = qobject_cast<TEdit*>(keysTo);
            if (clicked.isEmpty() && typedInto && !typedInto->isReadOnly())
                expected.SetText(FieldOf(typedInto), form->Text(FieldOf(typedInto)));

            const QString differences = Differences(Fields(), expected);
            QVERIFY2(differences.isEmpty(), qPrintable(where + differences));
            QStringList shown;
            for (qsizetype b = boxesBefore; b < watcher.boxes.size(); ++b) shown << watcher.boxes[b].text;
            QVERIFY2(shown == messages, qPrintable(where + "boxes " + shown.join(" | ") + ", expected "
                                                   + messages.join(" | ")));
            QTRY_VERIFY2(QApplication::activeWindow() == form.get(), qPrintable(where + "the window is not active"));
        }
        qInfo("seed %llu: %llu actions, %d computes that gave a result, %d failures shown in a box", seed, actions,
              computed, failed);
        QVERIFY2(computed >= 20 && failed >= 20, "the stream hardly reaches the computations");
    }
};

ARDELVIK_GUI_TEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
