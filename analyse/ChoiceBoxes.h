// The window's choice boxes, built from the analysis library's tables. Each
// item carries what the library names its choice by (a method's id, a set of
// constants' name, the separator itself) as its data, and the choice is read
// from that data, never from the item's place in the box:
//   FillMethodChoice(box, Method::Relative): "Eyring – ln(k/T) gegen 1/T" (data
//     "eyring"), …, "Relativ – k, Gewichte 1/k²" (data "relative", chosen), …
//   FillConstantsChoice(box): "ardelvik – des Rechners" (data "ardelvik", chosen),
//     "codata2018 – CODATA 2018" (data "codata2018")
//   FillDecimalSeparatorChoice(box, ','): "Komma" (data ",", chosen), "Punkt" (data ".")
// The Chosen… functions read the current item's data; ChooseDecimalSeparator
// makes the item of that separator the current one.
#pragma once

#include <analysis/Constants.h>
#include <analysis/Methods.h>

#include <QString>

class QComboBox;

namespace analyse {

void FillMethodChoice(QComboBox& box, analysis::Method chosen);
analysis::Method ChosenMethod(const QComboBox& box);

void FillConstantsChoice(QComboBox& box);
const analysis::Constants& ChosenConstants(const QComboBox& box);

void FillDecimalSeparatorChoice(QComboBox& box, char chosen);
char ChosenDecimalSeparator(const QComboBox& box);
void ChooseDecimalSeparator(QComboBox& box, char separator);

// "Komma" for ",", "Punkt" for ".": how the window names a decimal separator.
QString DecimalSeparatorName(char separator);

}  // namespace analyse
