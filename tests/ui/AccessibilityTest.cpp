// What a screen reader hears: the names, roles and states that Qt's
// accessibility interface hands out for the controls of the main window.
#include "FormTest.h"
#include "GuiTestMain.h"
#include "WindowCaption.h"

#include <QAccessible>

#include <algorithm>

using namespace ui;

class AccessibilityTest : public FormTest {
    Q_OBJECT

    QAccessibleInterface* Accessible(const QString& name) const {
        return QAccessible::queryAccessibleInterface(Control(name));
    }

    // The field's name, then what a sighted user reads around it in its row (the
    // labels whose top lies within the field's height): the labels left of it
    // since the previous field's unit, joined, "=" dropped; and the first label
    // right of it.
    static QStringList LabelAndUnitOf(const TEdit* field) {
        QList<const QWidget*> row;
        for (const QWidget* control : field->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const int top = control->geometry().top();
            if (qobject_cast<const TEdit*>(control) ? top == field->y()
                : qobject_cast<const TLabel*>(control) && top >= field->y() && top <= field->geometry().bottom())
                row << control;
        }
        std::sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        QString label;
        bool unitNext = false;  // the first label after a field is that field's unit
        for (qsizetype i = 0; i < row.indexOf(field); ++i) {
            const auto* text = qobject_cast<const TLabel*>(row[i]);
            if (!text) label.clear();
            else if (!unitNext) label += text->text();
            unitNext = !text;
        }
        const qsizetype after = row.indexOf(field) + 1;
        const auto* unit = after < row.size() ? qobject_cast<const TLabel*>(row[after]) : nullptr;
        return {field->objectName(), label.remove(u'=').simplified(), unit ? unit->text().simplified() : QString()};
    }
    static QStringList LabelAndUnitOf(const calc::PanelField& field) {
        return {QString::fromStdString(calc::FieldName(field.field)), QString::fromUtf8(field.label),
                QString::fromUtf8(field.unit)};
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

    // The names come from the panel table; the window description must show the
    // same: each panel's title and buttons, each field's label and unit.
    void formShowsWhatThePanelTableSays() {
        for (const calc::Panel& panel : calc::Panels) {
            const QString where = QString::fromUtf8(panel.groupBox);
            QCOMPARE(Control<TGroupBox>(where)->title(), QString::fromUtf8(panel.title));
            QCOMPARE(Button(panel.compute)->parentWidget(), Control(where));
            QCOMPARE(Button(panel.compute)->text(), QString("Rechnen"));
            QCOMPARE(Button(panel.reset)->parentWidget(), Control(where));
            QCOMPARE(Button(panel.reset)->text(), QString("Rücksetzen"));
            for (const calc::PanelField& input : panel.inputs) {
                QCOMPARE(Edit(input.field)->parentWidget(), Control(where));
                QCOMPARE(LabelAndUnitOf(Edit(input.field)), LabelAndUnitOf(input));
            }
            QCOMPARE(Edit(panel.result.field)->parentWidget(), Control(where));
            QCOMPARE(LabelAndUnitOf(Edit(panel.result.field)), LabelAndUnitOf(panel.result));
        }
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
                 QString(WindowCaption));
    }
};

ARDELVIK_GUI_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
