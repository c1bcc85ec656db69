/*
 * Keeps the process-wide failure receiver as a plain, unowned pointer. Failures() falls back to a
 * static receiver that prints each message to standard error, so whoever sets a receiver must
 * clear it before that receiver is destroyed.
 */
#include <ui/failures/Failures.h>

#include <cstdio>

namespace ui {

namespace {

class StandardErrorReceiver final : public FailureReceiver {
public:
    void HandleException(TObject*, const numtext::Exception& failure) override {
        std::fprintf(stderr, "%s\n", failure.Message().c_str());
    }
};

StandardErrorReceiver standardError;
FailureReceiver* receiver = nullptr;

}  // namespace

void SetFailureReceiver(FailureReceiver* set) noexcept { receiver = set; }

FailureReceiver& Failures() noexcept { return receiver ? *receiver : standardError; }

}  // namespace ui
