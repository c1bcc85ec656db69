#include "ChoiceBoxes.h"

#include <analysis/ResultText.h>
#include <chart/FitText.h>

#include <QComboBox>

#include <array>

namespace analyse {

namespace {

QString DataOf(std::string_view id) { return chart::Utf8Text(id); }

// What each set of constants is, beside its name.
QString ConstantsDescription(const analysis::Constants& constants) {
    return &constants == &analysis::Codata2018 ? QStringLiteral("CODATA 2018") : QStringLiteral("des Rechners");
}

constexpr std::array<char, 2> DecimalSeparators{',', '.'};

}  // namespace

void FillMethodChoice(QComboBox& box, analysis::Method chosen) {
    for (analysis::Method method : analysis::AllMethods)
        box.addItem(chart::Utf8Text(analysis::MethodTitle(method)), DataOf(analysis::MethodName(method)));
    box.setCurrentIndex(box.findData(DataOf(analysis::MethodName(chosen))));
}

analysis::Method ChosenMethod(const QComboBox& box) {
    return *analysis::MethodByName(box.currentData().toString().toStdString());
}

void FillConstantsChoice(QComboBox& box) {
    for (const analysis::Constants* constants : analysis::AllConstants)
        box.addItem(DataOf(constants->name) + QStringLiteral(" – ") + ConstantsDescription(*constants), DataOf(constants->name));
}

const analysis::Constants& ChosenConstants(const QComboBox& box) {
    return *analysis::ConstantsByName(box.currentData().toString().toStdString());
}

void FillDecimalSeparatorChoice(QComboBox& box, char chosen) {
    for (char separator : DecimalSeparators) box.addItem(DecimalSeparatorName(separator), QString(QChar(separator)));
    ChooseDecimalSeparator(box, chosen);
}

char ChosenDecimalSeparator(const QComboBox& box) { return box.currentData().toString().front().toLatin1(); }

void ChooseDecimalSeparator(QComboBox& box, char separator) { box.setCurrentIndex(box.findData(QString(QChar(separator)))); }

QString DecimalSeparatorName(char separator) { return separator == ',' ? QStringLiteral("Komma") : QStringLiteral("Punkt"); }

}  // namespace analyse
