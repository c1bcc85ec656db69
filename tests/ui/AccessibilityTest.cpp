// What a screen reader hears: the names, roles and states that Qt's
// accessibility interface hands out for the controls of the main window.
#include "FormTest.h"
#include "GuiTestMain.h"

#include <QAccessible>

class AccessibilityTest : public FormTest {
    Q_OBJECT

    QAccessibleInterface* Accessible(const QString& name) const {
        return QAccessible::queryAccessibleInterface(Control(name));
    }

private slots:
    void initTestCase() { QVERIFY(ShowNewForm()); }
    void cleanupTestCase() { form.reset(); }

    void fieldsAreNamedByTheirRows_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("result");
        QTest::newRow("Edit1") << "Edit1" << "Akt. Enthalpie, kJ / mol" << false;
        QTest::newRow("Edit2") << "Edit2" << "Akt. Entropie, J / mol K" << false;
        QTest::newRow("Edit3") << "Edit3" << "T, ° C" << false;
        QTest::newRow("Edit4") << "Edit4" << "Ergebnis k, L / mol s" << true;
        QTest::newRow("Edit5") << "Edit5" << "k1, L / mol s" << false;
        QTest::newRow("Edit6") << "Edit6" << "T1, ° C" << false;
        QTest::newRow("Edit7") << "Edit7" << "Akt. Entropie, J / mol K" << false;
        QTest::newRow("Edit8") << "Edit8" << "T2, ° C" << false;
        QTest::newRow("Edit9") << "Edit9" << "Ergebnis k, L / mol s" << true;
        QTest::newRow("Edit10") << "Edit10" << "k1, L / mol s" << false;
        QTest::newRow("Edit11") << "Edit11" << "T1, ° C" << false;
        QTest::newRow("Edit12") << "Edit12" << "Akt. Enthalpie, kJ / mol" << false;
        QTest::newRow("Edit13") << "Edit13" << "T2, ° C" << false;
        QTest::newRow("Edit14") << "Edit14" << "Ergebnis k, L / mol s" << true;
    }
    void fieldsAreNamedByTheirRows() {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(bool, result);
        QAccessibleInterface* accessible = Accessible(field);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(bool(accessible->state().readOnly), result);
        QVERIFY(accessible->state().focusable);
    }

    void buttonsAndPanelsAreNamedByTheirCaptions() {
        for (const char* compute : {"Button2", "Button3", "Button5"}) {
            QCOMPARE(Accessible(compute)->text(QAccessible::Name), QString("Rechnen"));
            QCOMPARE(Accessible(compute)->role(), QAccessible::Button);
        }
        for (const char* reset : {"Button1", "Button4", "Button6"})
            QCOMPARE(Accessible(reset)->text(QAccessible::Name), QString("Rücksetzen"));
        // Entering a panel, a screen reader announces which computation it is.
        QCOMPARE(Accessible("GroupBox2")->text(QAccessible::Name), QString("k aus Aktivierungsentropie"));
        QCOMPARE(Accessible("GroupBox2")->role(), QAccessible::Grouping);
        QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Name),
                 QString("Ardelvik V 1.0 von Stravenko"));
    }
};

ARDELVIK_GUI_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
