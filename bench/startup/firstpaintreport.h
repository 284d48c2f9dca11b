// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

// Ends a start-up bench run from inside the program: once every watched
// window has finished its first paint and the window system has it, prints
// "painted <microseconds since the epoch> cpu <microseconds>" on stdout and
// quits: the moment, and the CPU time the process has used until then, all
// threads together. The bench script notes the time just before it starts the
// program, so nothing has to poll for windows while the program starts.

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>

class FirstPaintReport : public QObject {
public:
    // With `then`, that runs at the moment instead of the report.
    explicit FirstPaintReport(std::initializer_list<QWidget *> windows,
                              std::function<void()> then = {})
        : m_then(std::move(then))
    {
        for (QWidget *window : windows) {
            m_waiting.insert(window);
            window->installEventFilter(this);
        }
        // A run that never paints ends all the same, and fails.
        QTimer::singleShot(30000, this, [] { QCoreApplication::exit(1); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_waiting.remove(watched) && m_waiting.isEmpty()) {
            // Queued, so the paint that got us here, its children's and the
            // flush to the window system complete first.
            QTimer::singleShot(0, this, &FirstPaintReport::report);
        }
        return false;
    }

private:
    void report()
    {
        if (m_then) {
            m_then();
            return;
        }
        // A round trip to the window system: it has drawn what was flushed.
        QGuiApplication::sync();
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        timespec cpu {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::printf("painted %lld cpu %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
                    cpu.tv_sec * 1000000LL + cpu.tv_nsec / 1000);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QSet<QObject *> m_waiting;
    std::function<void()> m_then;
};
