// The texts that report a failure.
#pragma once

#include <QString>

#include <string>

namespace ui {

// The text of the message box for a failure: numtext::MessageWithPeriod, the rule
// the command-line program shares; "?" and "x" get a period, ".", "!", ")", "-"
// and " " none.
QString MessageWithPeriod(const std::string& message);

// The text of the last-resort report of a failure that no window caught:
//   Exception <class> in Modul <module file name> bei <offset>.
//   <message>[.]
// with the offset of `address` in its module in at least eight upper-case hex
// digits; an address in no module (none at all included) counts in the
// program's own file, less 4096. Here every message not ending in "." gets one.
QString FatalFailureText(const char* className, const void* address, const std::string& message);

// The last-resort report of the exception in flight (call only from a catch
// block): its FatalFailureText, as one of ours (see Catching.h), after an
// arithmetic fault with the floating-point unit reset first.
QString FatalFailureReport() noexcept;

}  // namespace ui
