#include "RateLoop.h"

#include "KeptFloatSettings.h"

#include <numtext/Faults.h>

#include <array>
#include <cmath>
#include <limits>

namespace pyardelvik {

std::optional<ElementFailure> ComputeRates(const calc::Panel& panel, std::span<const InputColumn> inputs,
                                           double* out, std::size_t count, bool stopAtFault) {
    const KeptFloatSettings settings;
    std::array<double, 4> x{};
    const std::span<const double> arguments(x.data(), inputs.size());
    std::optional<ElementFailure> first;
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<ElementFailure> failure;
        for (std::size_t j = 0; j < inputs.size(); ++j) {
            x[j] = inputs[j].data[i * inputs[j].stride];
            if (!failure && !std::isfinite(x[j])) failure = ElementFailure{i, Fault::Conversion, j};
        }
        if (!failure) {
            try {
                out[i] = panel.formula(arguments);
                continue;
            } catch (const numtext::EInvalidOp&) {
                failure = ElementFailure{i, Fault::InvalidOp, 0};
            } catch (const numtext::EZeroDivide&) {
                failure = ElementFailure{i, Fault::ZeroDivide, 0};
            } catch (const numtext::EOverflow&) {
                failure = ElementFailure{i, Fault::Overflow, 0};
            }
        }
        if (stopAtFault) return failure;
        out[i] = std::numeric_limits<double>::quiet_NaN();
        if (!first) first = failure;
    }
    return first;
}

}  // namespace pyardelvik
