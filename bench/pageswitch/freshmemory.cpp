// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// What a page window's buffer costs to paint into when it is new, as on the
// page's first showing, against painting into the buffer it keeps after.
// Each round maps a shared buffer of the page's size, as the window system's
// buffers are, has it mapped in one call as the program does, and fills it
// twice: the first fill pays for the new memory, the second is what a kept
// buffer costs. Prints medians with minimum and maximum.
//
//   build/release/bench/pageswitch/freshmemory [ROUNDS]    (ROUNDS: 30)

#include "windows/pagewindow.h"

#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void report(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("  %-34s %6.2f (%.2f..%.2f) ms\n", what, times[times.size() / 2], times.front(),
                times.back());
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    for (const std::size_t scale : { 1, 2 }) {
        // Four bytes a pixel, as the window system's buffers are.
        const std::size_t bytes = std::size_t(PageWindow::ClientSize.width())
            * std::size_t(PageWindow::ClientSize.height()) * 4 * scale * scale;
        std::vector<double> mapping, firstFill, secondFill;
        for (int round = 0; round < rounds; ++round) {
            auto start = std::chrono::steady_clock::now();
            void *buffer
                = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
            if (buffer == MAP_FAILED) {
                std::perror("mmap");
                return 1;
            }
#ifdef MADV_POPULATE_WRITE
            madvise(buffer, bytes, MADV_POPULATE_WRITE);
#endif
            mapping.push_back(millisecondsSince(start));
            start = std::chrono::steady_clock::now();
            std::memset(buffer, 0xff, bytes);
            firstFill.push_back(millisecondsSince(start));
            start = std::chrono::steady_clock::now();
            std::memset(buffer, 0xfe, bytes);
            secondFill.push_back(millisecondsSince(start));
            munmap(buffer, bytes);
        }
        std::printf("page buffer at scale %zu, %zu KiB, %d rounds, median (min..max)\n", scale,
                    bytes / 1024, rounds);
        report("map it in one call", mapping);
        report("first fill (a new buffer)", firstFill);
        report("second fill (a kept buffer)", secondFill);
    }
    return 0;
}
