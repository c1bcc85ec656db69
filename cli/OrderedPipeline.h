// Rows computed on every core and written in their order: one reader cuts the
// input into blocks, workers compute the blocks' output text, and the calling
// thread writes the blocks in the order they were read.
//
// Each block's text is computed by the same function whatever the number of
// threads, so the output is the same bytes for any count; with one thread
// everything runs in the calling thread, no other thread is started (as on
// WebAssembly, which this build gives no threads). Memory is bounded: at most
// twice as many blocks as workers are under way at once.
//
// Failures keep their place in the output: a failure of reading (thrown by
// `read`) comes after the rows it put into the block so far, a failure of a
// block's compute after the blocks before it, and a failure of writing
// (Output::Flush) at once. The first of them in output order is thrown from
// RunInOrder after every thread has ended; nothing after it is written.
//
//   struct Lines { std::string text; };
//   const bool anyFailed = RunInOrder<Lines>(threads, out,
//       [&](Lines& block) { block.text = ...; return atTheEnd; },              // the reader
//       [&](const Lines& block, std::string& text) { ...; return rowFailed; });  // the workers
#pragma once

#include "Streams.h"

#include <numtext/FloatEnvironment.h>

#include <CLI/CLI.hpp>

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace cli {

// The machine's cores as std::thread counts them, at least 1; 1 where the build
// has no threads.
unsigned MachineCores() noexcept;

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool ThreadsAvailable = false;
#else
inline constexpr bool ThreadsAvailable = true;
#endif

// Adds "--threads N" (1 to MaxThreads, default MachineCores()) to `command`.
inline constexpr unsigned MaxThreads = 1024;
void AddThreadsOption(CLI::App& command, unsigned& threads);

// Runs the blocks through `threads` workers: `read(Block&)` fills a block anew
// and says whether it is the last; `compute(const Block&, std::string& text)`
// appends the block's output to `text` and says whether a row of it failed.
// Returns whether any row failed.
template <class Block, class Read, class Compute>
bool RunInOrder(unsigned threads, Output& out, Read read, Compute compute);

namespace detail {

// The state the reader, the workers and the writer share, under one lock: a
// ring of slots, each holding a block from its reading until its text is
// written.
template <class Block>
class BlockRing {
public:
    explicit BlockRing(unsigned workers) : slots_(2 * workers) {}

    struct Slot {
        Block block;
        std::string text;
        bool rowFailed = false;
        std::exception_ptr failure;
        bool computed = false;
    };

    // The reader: the slot for the next block, once the writer has freed it;
    // nullptr when the run stops.
    Slot* SlotToRead() {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [&] { return stopped_ || read_ - written_ < slots_.size(); });
        return stopped_ ? nullptr : &slots_[read_ % slots_.size()];
    }
    // The reader: the slot is filled; `last` (with the reading's failure, if any)
    // ends the input after it.
    void Read(bool last, std::exception_ptr failure) {
        std::lock_guard lock(mutex_);
        ++read_;
        if (last) {
            ended_ = true;
            readFailure_ = failure;
        }
        ready_.notify_all();
    }
    // A worker: the next block to compute, nullptr when there is none any more.
    Slot* SlotToCompute() {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return stopped_ || computing_ < read_ || ended_; });
        if (stopped_ || computing_ == read_) return nullptr;
        return &slots_[computing_++ % slots_.size()];
    }
    void Computed(Slot& slot) {
        std::lock_guard lock(mutex_);
        slot.computed = true;
        done_.notify_all();
    }
    // The writer: the next block in order once it is computed; nullptr at the
    // end of the input, after which ReadFailure tells how it ended.
    Slot* SlotToWrite() {
        std::unique_lock lock(mutex_);
        Slot& next = slots_[written_ % slots_.size()];
        done_.wait(lock, [&] { return (written_ < read_ && next.computed) || (ended_ && written_ == read_); });
        return written_ < read_ ? &next : nullptr;
    }
    void Written(Slot& slot) {
        std::lock_guard lock(mutex_);
        slot.computed = false;
        ++written_;
        freed_.notify_all();
    }
    std::exception_ptr ReadFailure() {
        std::lock_guard lock(mutex_);
        return readFailure_;
    }
    // Every thread leaves at its next step.
    void Stop() {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        freed_.notify_all();
        ready_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable freed_, ready_, done_;
    std::vector<Slot> slots_;
    std::size_t read_ = 0, computing_ = 0, written_ = 0;  // blocks so far
    bool ended_ = false, stopped_ = false;
    std::exception_ptr readFailure_;
};

// A block's compute with its failure kept for the writer.
template <class Slot, class Compute>
void ComputeSlot(Slot& slot, Compute& compute) {
    slot.text.clear();
    slot.failure = nullptr;
    try {
        slot.rowFailed = compute(std::as_const(slot.block), slot.text);
    } catch (...) {
        slot.failure = std::current_exception();
    }
}

// The reading of one block, a failure ending the input after what it read.
template <class Block, class Read>
bool ReadBlock(Block& block, Read& read, std::exception_ptr& failure) {
    try {
        return read(block);
    } catch (...) {
        failure = std::current_exception();
        return true;
    }
}

}  // namespace detail

template <class Block, class Read, class Compute>
bool RunInOrder(unsigned threads, Output& out, Read read, Compute compute) {
    bool anyFailed = false;
    const auto write = [&](auto& slot) {
        if (slot.failure) std::rethrow_exception(slot.failure);
        out << slot.text;
        anyFailed |= slot.rowFailed;
    };
    if (threads <= 1 || !ThreadsAvailable) {
        typename detail::BlockRing<Block>::Slot slot;
        for (bool last = false; !last;) {
            std::exception_ptr failure;
            last = detail::ReadBlock(slot.block, read, failure);
            detail::ComputeSlot(slot, compute);
            write(slot);
            if (failure) std::rethrow_exception(failure);
        }
        return anyFailed;
    }

    detail::BlockRing<Block> ring(threads);
    std::vector<std::thread> running;  // not jthread, which emscripten's C++ library lacks
    // Stops and joins every thread however the writer leaves, before the ring goes.
    struct Ending {
        detail::BlockRing<Block>& ring;
        std::vector<std::thread>& running;
        ~Ending() {
            ring.Stop();
            for (std::thread& thread : running) thread.join();
        }
    } ending{ring, running};
    running.reserve(threads + 1);  // no reallocation, which could drop a running thread
    running.emplace_back([&] {
        for (bool last = false; !last;) {
            auto* slot = ring.SlotToRead();
            if (!slot) return;
            std::exception_ptr failure;
            last = detail::ReadBlock(slot->block, read, failure);
            ring.Read(last, failure);
        }
    });
    for (unsigned i = 0; i < threads; ++i)
        running.emplace_back([&] {
            numtext::ResetFloatUnit();  // the program's settings, whatever a new thread starts with
            while (auto* slot = ring.SlotToCompute()) {
                detail::ComputeSlot(*slot, compute);
                ring.Computed(*slot);
            }
        });
    while (auto* slot = ring.SlotToWrite()) {
        write(*slot);
        ring.Written(*slot);
    }
    if (const std::exception_ptr failure = ring.ReadFailure()) std::rethrow_exception(failure);
    return anyFailed;
}

}  // namespace cli
