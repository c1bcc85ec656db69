// The "C" locale, for the C library conversions that must not follow the
// user's locale (the program's own rules decide the decimal separator).
#pragma once

#include <clocale>
#include <locale.h>

namespace numtext {

inline locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

}  // namespace numtext
