// The program's failure kinds.
//
// Every failure of a user action is an exception of one of these classes, raised
// where the failure happens and reported once, by the message box of the window.
// Each object carries one message text (UTF-8) and can name its own class at run
// time, because the last-resort report of a start-up failure prints that name.
//
//   Exception
//   ├── EConvertError        an entry that is not a number
//   ├── EOutOfMemory         "Zu wenig Arbeitsspeicher": std::bad_alloc, as the
//   │                        window and the command-line program report it
//   └── EExternal            a fault reported by the processor
//       └── EMathError
//           ├── EInvalidOp   "Ungültige Gleitkommaoperation"
//           ├── EZeroDivide  "Gleitkommadivision durch Null"
//           └── EOverflow    "Gleitkommaüberlauf"
//
// Underflow is silent, so it has no class; the window's silent stop, EAbort, is
// the window's own (ui/Application.h).
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace numtext {

class Exception : public std::exception {
public:
    explicit Exception(std::string message);

    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

    // The class's own name, such as "EConvertError".
    virtual const char* ClassName() const noexcept { return "Exception"; }

    // The code address from which the exception was raised; for the report of a
    // failure that nothing caught.
    const void* Address() const noexcept { return address_; }

private:
    std::string message_;
    const void* address_;
};

#define NUMTEXT_FAULT_CLASS(Name, Base)                                              \
    class Name : public Base {                                                       \
    public:                                                                          \
        using Base::Base;                                                            \
        const char* ClassName() const noexcept override { return #Name; }            \
    }

NUMTEXT_FAULT_CLASS(EConvertError, Exception);
NUMTEXT_FAULT_CLASS(EExternal, Exception);
NUMTEXT_FAULT_CLASS(EMathError, EExternal);

#undef NUMTEXT_FAULT_CLASS

// The floating-point faults carry fixed messages.
#define NUMTEXT_MATH_FAULT_CLASS(Name, Text)                                         \
    class Name : public EMathError {                                                 \
    public:                                                                          \
        static constexpr const char* DefaultMessage = Text;                          \
        Name() : EMathError(DefaultMessage) {}                                       \
        const char* ClassName() const noexcept override { return #Name; }            \
    }

NUMTEXT_MATH_FAULT_CLASS(EInvalidOp, "Ungültige Gleitkommaoperation");
NUMTEXT_MATH_FAULT_CLASS(EZeroDivide, "Gleitkommadivision durch Null");
NUMTEXT_MATH_FAULT_CLASS(EOverflow, "Gleitkommaüberlauf");

#undef NUMTEXT_MATH_FAULT_CLASS

class EOutOfMemory : public Exception {
public:
    static constexpr const char* DefaultMessage = "Zu wenig Arbeitsspeicher";
    EOutOfMemory() : Exception(DefaultMessage) {}
    const char* ClassName() const noexcept override { return "EOutOfMemory"; }
};

// What a catcher of `failure` does first: after an arithmetic fault (an
// EExternal) the floating-point unit is reset (ResetFloatUnit), so that the next
// computation runs as on a fresh start; any other failure leaves it as it is.
void ResetFloatUnitAfter(const Exception& failure) noexcept;

// The text that reports a failure to the user (the window's box, the command
// line's standard error): its message, with "." appended when the last byte's
// unsigned code is above that of "." (so any UTF-8 multibyte ending gets one).
//   "Fehler" → "Fehler."   "Wirklich?" → "Wirklich?."   "Halt!", "(x)", "x ", "x-",
//   "Ende." and "" stay as they are.
std::string MessageWithPeriod(std::string_view message);

}  // namespace numtext
