#include <numtext/NumberText.h>

#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace numtext {
namespace {

char separator = '.';

}  // namespace

char DecimalSeparator() noexcept { return separator; }

void ReadDecimalSeparator() {
    // "" asks the environment now, not the locale the process set up earlier.
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (!user) {
        separator = '.';
        return;
    }
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    separator = (radix && std::strlen(radix) == 1) ? radix[0] : '.';
    freelocale(user);
}

void SetDecimalSeparator(char newSeparator) noexcept { separator = newSeparator; }

}  // namespace numtext
