// SPDX-License-Identifier: MIT
// Work on many puzzles spread over threads, each with an engine of its own, and the results
// handed on strictly in order, so that the output is the same for any number of threads. Only
// a window of results is held at a time: the memory stays flat however many puzzles there are.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sudoku.h"

namespace cli {

// The number of cores online, at least 1.
int onlineCores();

// Calls work(i, engine, result) for every i from 0 to count - 1 on `jobs` threads, and
// take(result) on the calling thread for i in ascending order. take returning false stops the
// run: no later result is taken.
template <typename Result, typename Work, typename Take>
void runInOrder(int count, int jobs, Work work, Take take) {
    if (jobs <= 1 || count <= 1) {
        auto sudoku = std::make_unique<engine::SudokuEngine>();
        Result result;
        for (int i = 0; i < count; ++i) {
            work(i, *sudoku, result);
            if (!take(result)) return;
        }
        return;
    }
    // Enough slots that a slow puzzle holds up no thread while the ones after it finish.
    const int window = 64 * jobs;
    std::vector<Result> results(static_cast<size_t>(window));
    std::vector<char> ready(static_cast<size_t>(window), 0);
    std::mutex lock;
    std::condition_variable changed;
    int nextToStart = 0;
    int nextToTake = 0;
    bool stopped = false;

    auto worker = [&] {
        auto sudoku = std::make_unique<engine::SudokuEngine>();
        Result result;
        for (;;) {
            int i;
            {
                std::unique_lock<std::mutex> held(lock);
                changed.wait(held, [&] {
                    return stopped || nextToStart >= count || nextToStart < nextToTake + window;
                });
                if (stopped || nextToStart >= count) return;
                i = nextToStart++;
            }
            work(i, *sudoku, result);
            std::lock_guard<std::mutex> held(lock);
            std::swap(results[static_cast<size_t>(i % window)], result);
            ready[static_cast<size_t>(i % window)] = 1;
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(jobs));
    for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);

    Result taken;
    while (nextToTake < count) {
        {
            std::unique_lock<std::mutex> held(lock);
            const size_t slot = static_cast<size_t>(nextToTake % window);
            changed.wait(held, [&] { return ready[slot] != 0; });
            std::swap(taken, results[slot]);
            ready[slot] = 0;
        }
        const bool more = take(taken);
        std::lock_guard<std::mutex> held(lock);
        ++nextToTake;
        if (!more) stopped = true;
        changed.notify_all();
        if (!more) break;
    }
    for (std::thread& thread : threads) thread.join();
}

}  // namespace cli
