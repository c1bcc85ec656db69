#include "FormTest.h"

#include <QTest>

bool FormTest::ShowNewForm() {
    form = std::make_unique<ui::TForm1>();
    form->show();
    return QTest::qWaitForWindowActive(form.get());
}

ui::TEdit* FormTest::Edit(calc::Field field) const { return Edit(QString::fromStdString(calc::FieldName(field))); }

ui::TButton* FormTest::Button(const calc::Handler& handler) const {
    return Control<ui::TButton>(QString::fromUtf8(handler.button));
}

void FormTest::SetInputs(const calc::Panel& panel, const QStringList& texts) {
    for (std::size_t i = 0; i < panel.inputs.size(); ++i) Edit(panel.inputs[i].field)->setText(texts.value(qsizetype(i)));
}

QStringList FormTest::Texts(const calc::Panel& panel) const {
    QStringList texts;
    for (const calc::PanelField& input : panel.inputs) texts << Edit(input.field)->text();
    return texts << Edit(panel.result.field)->text();
}
