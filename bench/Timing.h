#pragma once
// Wall-clock timing for benchmarks that measure two pieces of work side by side in one run.
#include <algorithm>
#include <chrono>
#include <vector>

namespace benchtiming {

// Seconds taken by `work`.
template <class Work>
double Seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds taken by `repeat` calls of `work`.
template <class Work>
double Timed(int repeat, Work&& work) {
    return Seconds([&] {
        for (int i = 0; i < repeat; ++i) work();
    });
}

// The median of the seconds taken by `count` calls of `work`, each timed alone; `between` runs after each,
// untimed.
template <class Work, class Between>
double MedianSeconds(int count, Work&& work, Between&& between) {
    std::vector<double> times;
    times.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        times.push_back(Seconds(work));
        between();
    }
    std::nth_element(times.begin(), times.begin() + count / 2, times.end());
    return times[static_cast<size_t>(count / 2)];
}

}  // namespace benchtiming
