// An edit field with a long text draws only the part in view. It must look
// exactly as a plain line edit with the same text, caret and selection does, and
// scroll alike, or clicks would land on other characters than the ones shown.
#include "Controls.h"
#include "GuiTestMain.h"
#include "HugeEntries.h"

#include <QDir>
#include <QFont>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <functional>

namespace {

using Step = std::function<void(QLineEdit&)>;

struct NamedStep {
    const char* name;
    Step apply;
};

// What a user does in a field holding a long text, in order: each step starts
// where the one before left the caret and the scroll offset.
const std::vector<NamedStep> Steps = {
    {"text set, caret at its end", [](QLineEdit&) {}},
    {"Home", [](QLineEdit& e) { QTest::keyClick(&e, Qt::Key_Home); }},
    {"seven characters right", [](QLineEdit& e) { e.cursorForward(false, 7); }},
    {"caret to the middle", [](QLineEdit& e) { e.setCursorPosition(e.text().size() / 2); }},
    {"forty characters left", [](QLineEdit& e) { e.cursorBackward(false, 40); }},
    {"a selection in view", [](QLineEdit& e) { e.setSelection(e.cursorPosition() + 3, 9); }},
    {"a selection reaching out of view",
     [](QLineEdit& e) { e.setSelection(e.cursorPosition() - 500, 520); }},
    {"End", [](QLineEdit& e) { QTest::keyClick(&e, Qt::Key_End); }},
    {"all selected", [](QLineEdit& e) { e.selectAll(); }},
    {"a click into the text", [](QLineEdit& e) { QTest::mouseClick(&e, Qt::LeftButton, {}, {40, e.height() / 2}); }},
    {"typed at the caret", [](QLineEdit& e) { QTest::keyClicks(&e, "7,5"); }},
    {"direction set to right to left", [](QLineEdit& e) { QTest::keyClick(&e, Qt::Key_Direction_R); }},
    {"direction set to left to right", [](QLineEdit& e) { QTest::keyClick(&e, Qt::Key_Direction_L); }},
};

QString Saved(const QImage& image, const QString& name) {
    const QString path = QDir::temp().filePath(name + ".png");
    image.save(path);
    return path;
}

}  // namespace

class LongTextPaintingTest : public QObject {
    Q_OBJECT

    // Each field in a window of its own, so that either has the focus, with a
    // steady caret, while it is worked on and drawn.
    QWidget oursWindow, plainWindow;
    TEdit* ours = new TEdit(&oursWindow);
    QLineEdit* plain = new QLineEdit(&plainWindow);
    const std::array<QLineEdit*, 2> both = {ours, plain};

    // Applies the step to the field in its active window and returns the field drawn.
    static QImage AfterStep(QLineEdit& edit, const Step& step) {
        edit.window()->activateWindow();
        if (!QTest::qWaitForWindowActive(edit.window())) qFatal("the field's window did not become active");
        step(edit);
        return edit.grab().toImage();
    }

private slots:
    void initTestCase() {
        QApplication::setCursorFlashTime(0);
        plain->setMaxLength(ours->maxLength());
        plain->setPalette(ours->palette());
        for (QLineEdit* edit : both) {
            edit->setGeometry(10, 10, 121, 21);
            edit->window()->show();
            QVERIFY(QTest::qWaitForWindowExposed(edit->window()));
            edit->setFocus();
        }
    }

    void drawsAsPlainLineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        const QFont window("Liberation Sans", 8), desktop = QFont();  // ours, and the desktop default
        const qsizetype length = TEdit::LongTextLength + 10'000;
        for (const QString& kind : {QString("digits"), QString("spaces"), QString("junk")})
            QTest::newRow(qPrintable(kind)) << HugeEntry(kind).first(length) << window;
        QTest::newRow("digits, one mebibyte") << HugeEntry("digits") << window;
        const QString digits = HugeEntry("digits").first(length / 2);
        // A glyph reaching below the font's descent makes the whole line taller.
        QTest::newRow("a cedilla far from view") << digits + QChar(0xB8) + digits << window;
        // With a selection, accents above the line box are clipped.
        QTest::newRow("accented capitals") << QStringLiteral("ÉÄÖÜ1").repeated(length / 5) << desktop;
        // Left to Qt: more than one glyph per character, or none, or another script.
        QTest::newRow("combining accents") << (QString("W") + QString(3, QChar(0x0301))).repeated(length / 4) << window;
        QTest::newRow("soft hyphens") << (QString("W") + QString(6, QChar(0x00AD))).repeated(length / 7) << window;
        QTest::newRow("right to left at the end") << digits + digits + QChar(0x0628) << window;
        QTest::newRow("just below the long length") << HugeEntry("junk").first(TEdit::LongTextLength - 1) << window;
    }
    // The same steps on both fields; after each, the two must be the same pixels
    // and hold the caret at the same place.
    void drawsAsPlainLineEdit() {
        QFETCH(QString, text);
        QFETCH(QFont, font);
        for (QLineEdit* edit : both) {
            edit->setFont(font);
            edit->setText(text);
        }
        for (const NamedStep& step : Steps) {
            const QImage drawn = AfterStep(*ours, step.apply), expected = AfterStep(*plain, step.apply);
            QCOMPARE(ours->cursorPosition(), plain->cursorPosition());
            QCOMPARE(ours->selectedText(), plain->selectedText());
            if (drawn != expected)
                QFAIL(qPrintable(QString("after \"%1\" the field differs from a plain line edit: %2 against %3")
                                     .arg(step.name, Saved(drawn, "long_text_ours"),
                                          Saved(expected, "long_text_plain"))));
        }
    }
};

ARDELVIK_GUI_TEST_MAIN(LongTextPaintingTest)
#include "LongTextPaintingTest.moc"
