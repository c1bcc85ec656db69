// A silent stop: a failure that ends its handler and is never shown. The
// program raises none; a receiver of failures (the application object) lets it
// pass without a box.
#pragma once

#include <numtext/Faults.h>

namespace ui {

class EAbort : public numtext::Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EAbort"; }
};

}  // namespace ui
