#include "FormTest.h"
#include "GuiTestMain.h"
#include "WindowCaption.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>

#include <memory>

using namespace ui;

namespace {

const QStringList TabSequence = {
    "Edit1",  "Edit2",  "Edit3",  "Button1", "Button2", "Edit4",  "Edit5",  "Edit6",   "Edit7",   "Edit8",
    "Button3", "Button4", "Edit9", "Edit10", "Edit11",  "Edit12", "Edit13", "Edit14", "Button5", "Button6",
};

// Per entry of calc::Panels: inputs its compute accepts, and the result they give with ",".
const QStringList ValidInputs[] = {
    {"80", "-50", "25"},
    {"1,466E-4", "25", "-50", "35"},
    {"1,466E-4", "25", "80", "35"},
};
const QString ValidResults[] = {"1,466E-04", "4,318E-04", "4,318E-04"};

}  // namespace

class MainWindowTest : public FormTest {
    Q_OBJECT


    QString Focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "(none)"; }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void FillAllFields() {
        for (std::size_t i = 0; i < calc::Panels.size(); ++i) {
            SetInputs(calc::Panels[i], ValidInputs[i]);
            Edit(calc::Panels[i].result.field)->setText("old");
        }
    }
    QMap<QString, QString> AllTexts() const {
        QMap<QString, QString> texts;
        for (TEdit* edit : form->findChildren<TEdit*>()) texts[edit->objectName()] = edit->text();
        return texts;
    }

private slots:
    void init() {
        QVERIFY(ShowNewForm());
    }
    void cleanup() { form.reset(); }

    void windowHasCaptionFixedSizeAndIsCentred() {
        QCOMPARE(form->windowTitle(), QString(WindowCaption));
        QCOMPARE(form->size(), QSize(425, 417));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        const QSize desktop = form->screen()->virtualSize();
        const QSize outer = form->frameGeometry().size();
        QCOMPARE(form->frameGeometry().topLeft(),
                 QPoint((desktop.width() - outer.width()) / 2, (desktop.height() - outer.height()) / 2));
    }

    void labelsFitWithoutOverlapInTheWindowFont() {
        QCOMPARE(QFontInfo(form->font()).family(), QString("Liberation Sans"));
        for (TLabel* label : form->findChildren<TLabel*>()) {
            const QWidget* panel = label->parentWidget();
            QVERIFY2(panel->contentsRect().contains(label->geometry()), qPrintable(label->objectName()));
            QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->objectName()));
            for (const QObject* other : panel->children()) {
                const QWidget* sibling = qobject_cast<const QWidget*>(other);
                if (sibling && sibling != label)
                    QVERIFY2(!label->geometry().intersects(sibling->geometry()),
                             qPrintable(label->objectName() + " overlaps " + sibling->objectName()));
            }
        }
        for (TGroupBox* panel : form->findChildren<TGroupBox*>())
            QVERIFY(panel->fontMetrics().horizontalAdvance(panel->title()) < panel->width() - 16);
    }

    void onlyTheResultFieldsAreReadOnly() {
        for (const calc::Panel& panel : calc::Panels) {
            for (const calc::PanelField& input : panel.inputs) QVERIFY(!Edit(input.field)->isReadOnly());
            QVERIFY(Edit(panel.result.field)->isReadOnly());
        }
    }

    void focusStartsInEdit1WithNoDefaultFrame() {
        QCOMPARE(Focused(), QString("Edit1"));
        for (TButton* button : form->findChildren<TButton*>()) QVERIFY(!button->isDefault());
        Control<TButton>("Button2")->setFocus(Qt::TabFocusReason);
        QVERIFY(Control<TButton>("Button2")->isDefault());
        Key(Qt::Key_Tab);
        QVERIFY(!Control<TButton>("Button2")->isDefault());
    }

    void tabCyclesThroughAllPanelsBothWays() {
        QStringList forward;
        for (int i = 0; i < TabSequence.size(); ++i) {
            forward << Focused();
            Key(Qt::Key_Tab);
        }
        QCOMPARE(forward, TabSequence);
        QCOMPARE(Focused(), QString("Edit1"));

        QStringList backward;
        for (int i = 0; i < TabSequence.size(); ++i) {
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            backward.prepend(Focused());
        }
        QCOMPARE(backward, TabSequence);

        Key(Qt::Key_Tab, Qt::ControlModifier);
        Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Focused(), QString("Edit1"));
    }

    void arrowKeysOnAButtonWrapWithinItsPanel_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Button2 Right") << "Button2" << int(Qt::Key_Right) << 0 << "Edit4";
        QTest::newRow("Button2 Down") << "Button2" << int(Qt::Key_Down) << 0 << "Edit4";
        QTest::newRow("Button1 Left") << "Button1" << int(Qt::Key_Left) << 0 << "Edit3";
        QTest::newRow("Button1 Up, Shift") << "Button1" << int(Qt::Key_Up) << int(Qt::ShiftModifier) << "Edit3";
        QTest::newRow("Button4 Right to result") << "Button4" << int(Qt::Key_Right) << 0 << "Edit9";
        QTest::newRow("Button3 Up") << "Button3" << int(Qt::Key_Up) << 0 << "Edit8";
        QTest::newRow("Button6 Right wraps") << "Button6" << int(Qt::Key_Right) << 0 << "Edit10";
        QTest::newRow("Button5 Left") << "Button5" << int(Qt::Key_Left) << 0 << "Edit14";
        QTest::newRow("Button5 Right, Ctrl") << "Button5" << int(Qt::Key_Right) << int(Qt::ControlModifier) << "Button6";
        QTest::newRow("Alt is not handled") << "Button2" << int(Qt::Key_Right) << int(Qt::AltModifier) << "Button2";
    }
    void arrowKeysOnAButtonWrapWithinItsPanel() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focused);
        Control(button)->setFocus(Qt::TabFocusReason);
        Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Focused(), focused);
    }

    void arrowKeysInAnEditFieldMoveTheCaret() {
        QTest::keyClicks(Edit("Edit1"), "80");
        Key(Qt::Key_Left);
        QCOMPARE(Focused(), QString("Edit1"));
        QCOMPARE(Edit("Edit1")->cursorPosition(), 1);
    }

    void enterClicksOnlyAFocusedButtonWithoutModifiers() {
        FillAllFields();
        Edit("Edit4")->clear();
        for (const char* input : {"Edit1", "Edit2", "Edit3"}) {
            Edit(input)->setFocus(Qt::TabFocusReason);
            Key(Qt::Key_Return);
            Key(Qt::Key_Enter, Qt::KeypadModifier);
            Key(Qt::Key_Escape);
        }
        Control("Button2")->setFocus(Qt::TabFocusReason);
        for (Qt::KeyboardModifiers held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
            Key(Qt::Key_Return, held);
        Key(Qt::Key_Escape);
        QCOMPARE(Edit("Edit4")->text(), QString());

        Key(Qt::Key_Return);
        QCOMPARE(Edit("Edit4")->text(), QString("1,466E-04"));
        QCOMPARE(Focused(), QString("Button2"));
        Edit("Edit4")->clear();
        Key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Edit("Edit4")->text(), QString("1,466E-04"));
    }

    void spaceClicksAFocusedButton() {
        FillAllFields();
        Control("Button1")->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Space);
        for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4"}) QCOMPARE(Edit(field)->text(), QString());
    }

    void everyButtonRunsItsOwnPanelOnly_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("changed");  // field=text after the click
        for (std::size_t i = 0; i < calc::Panels.size(); ++i) {
            const calc::Panel& panel = calc::Panels[i];
            const QString result = QString::fromStdString(calc::FieldName(panel.result.field));
            QStringList emptied;
            for (const calc::PanelField& input : panel.inputs)
                emptied << QString::fromStdString(calc::FieldName(input.field)) + "=";
            const QString compute = QString::fromUtf8(panel.compute.button);
            const QString reset = QString::fromUtf8(panel.reset.button);
            QTest::addRow("%s computes panel %zu", qPrintable(compute), i + 1)
                << compute << QStringList{result + "=" + ValidResults[i]};
            QTest::addRow("%s resets panel %zu", qPrintable(reset), i + 1) << reset << emptied + QStringList{result + "="};
        }
    }
    void everyButtonRunsItsOwnPanelOnly() {
        QFETCH(QString, button);
        QFETCH(QStringList, changed);
        FillAllFields();
        QMap<QString, QString> expected = AllTexts();
        for (const QString& change : changed) expected[change.section('=', 0, 0)] = change.section('=', 1);
        QTest::mouseClick(Control(button), Qt::LeftButton);
        QCOMPARE(AllTexts(), expected);
        QCOMPARE(Focused(), button);
    }

    void keyboardEntrySelectsTheTextAndAClickPlacesTheCaret() {
        FillAllFields();
        Key(Qt::Key_Tab);
        QCOMPARE(Edit("Edit2")->selectedText(), QString("-50"));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Edit("Edit2")->selectedText(), QString("-50"));
        Control("Button2")->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Right);
        QCOMPARE(Edit("Edit4")->selectedText(), QString("old"));

        TEdit* edit = Edit("Edit3");
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
        QCOMPARE(Focused(), QString("Edit3"));
        QVERIFY(!edit->hasSelectedText());
        QCOMPARE(edit->cursorPosition(), 2);
    }

    void resultFieldTakesFocusAndCopiesButCannotBeChanged() {
        FillAllFields();
        QTest::mouseClick(Control("Button2"), Qt::LeftButton);
        Key(Qt::Key_Tab);
        QCOMPARE(Focused(), QString("Edit4"));
        QTest::keyClicks(Edit("Edit4"), "9");
        for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) Key(key);
        Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Edit("Edit4")->text(), QString("1,466E-04"));
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("1,466E-04"));
    }

    // Qt's own entries, in its German translation whatever the user's locale.
    void editContextMenusAreGerman_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("input field") << "Edit1"
                                     << QStringList{"&Rückgängig\tStrg+Z", "Wieder&herstellen\tStrg+Y",
                                                    "&Ausschneiden\tStrg+X", "&Kopieren\tStrg+C",
                                                    "Einf&ügen\tStrg+V", "Löschen", "Alles auswählen\tStrg+A"};
        QTest::newRow("result field") << "Edit4" << QStringList{"&Kopieren\tStrg+C", "Alles auswählen\tStrg+A"};
    }
    void editContextMenusAreGerman() {
        QFETCH(QString, field);
        QFETCH(QStringList, entries);
        Edit(field)->setFocus(Qt::TabFocusReason);
        // As the menu key asks for it.
        const QPoint middle = Edit(field)->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, middle, Edit(field)->mapToGlobal(middle));
        QCoreApplication::sendEvent(Edit(field), &request);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList shown;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) shown << action->text();
        menu->close();
        QCOMPARE(shown, entries);
    }

    void settingsChangeSwitchesTheSeparator() {
        FillAllFields();
        QEvent localeChange(QEvent::LocaleChange);
        qputenv("LC_ALL", "en_US.UTF-8");
        QCoreApplication::sendEvent(qApp, &localeChange);
        QTest::mouseClick(Control("Button2"), Qt::LeftButton);
        QCOMPARE(Edit("Edit4")->text(), QString("1.466E-04"));

        qputenv("LC_ALL", "de_DE.UTF-8");
        QCoreApplication::sendEvent(qApp, &localeChange);
        QTest::mouseClick(Control("Button2"), Qt::LeftButton);
        QCOMPARE(Edit("Edit4")->text(), QString("1,466E-04"));
    }
};

ARDELVIK_GUI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
