#pragma once

#include <QCoreApplication>

namespace ui {

// Gives Qt's own texts (edit menus, key names, dialog buttons) in German,
// whatever the user's locale: the program speaks German only. Loads Qt's
// translation "qtbase_de" from Qt's translations folder; without it (the
// package missing) Qt's texts stay English.
//   "&Copy\tCtrl+C" → "&Kopieren\tStrg+C"    "Select All" → "Alles auswählen"
void InstallGermanQtTexts(QCoreApplication* application);

}  // namespace ui
