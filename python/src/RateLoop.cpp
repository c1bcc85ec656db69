#include "RateLoop.h"

#include "KeptFloatSettings.h"

#include <numtext/Faults.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace pyardelvik {
namespace {

// Elements [begin, end) in order, as one thread computes them.
std::optional<ElementFailure> ComputeRange(const calc::Panel& panel, std::span<const InputColumn> inputs,
                                           double* out, std::size_t begin, std::size_t end, bool stopAtFault) {
    const KeptFloatSettings settings;
    std::array<double, 4> x{};
    const std::span<const double> arguments(x.data(), inputs.size());
    std::optional<ElementFailure> first;
    for (std::size_t i = begin; i < end; ++i) {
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

}  // namespace

unsigned ThreadsFor(std::size_t count, std::optional<unsigned> threads) {
    if (threads) return *threads;
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    return static_cast<unsigned>(std::clamp<std::size_t>(count / ElementsWorthAThread, 1, cores));
}

std::optional<ElementFailure> ComputeRates(const calc::Panel& panel, std::span<const InputColumn> inputs,
                                           double* out, std::size_t count, bool stopAtFault, unsigned threads) {
    const std::size_t parts = std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(count, 1));
    if (parts == 1) return ComputeRange(panel, inputs, out, 0, count, stopAtFault);
    // Consecutive parts, one to a thread: the first failure is the first of the
    // earliest part that has one, as one thread would have met it.
    std::vector<std::optional<ElementFailure>> failures(parts);
    {
        std::vector<std::jthread> running;
        for (std::size_t part = 0; part < parts; ++part)
            running.emplace_back([&, part] {
                failures[part] = ComputeRange(panel, inputs, out, count * part / parts, count * (part + 1) / parts,
                                              stopAtFault);
            });
    }
    for (const std::optional<ElementFailure>& failure : failures)
        if (failure) return failure;
    return std::nullopt;
}

}  // namespace pyardelvik
