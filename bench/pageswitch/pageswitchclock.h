// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

// Times page switches from inside a program, the way a user feels them: from
// the click on a page button until the page has been painted and the window
// system has what was flushed. The program starts as usual; once its windows
// have painted, the clock switches to each page not shown yet ("first"), then
// goes round all pages several times ("again"), one switch at a time with a
// pause between, and prints one line a switch:
//   "<first|again> <page number> <wall microseconds> <CPU microseconds>"
// then the resident set once every page has been shown, "rss <KiB>", and
// quits. The CPU time is the whole process's, so work done by other
// threads for the switch counts too.

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

class PageSwitchClock : public QObject {
public:
    struct Step {
        bool first;
        int page;
    };
    // `switchTo(page)` does what a click on that page's button does;
    // `windowName(page)` is the objectName of that page's window.
    PageSwitchClock(std::vector<Step> steps, std::function<void(int)> switchTo,
                    std::function<QString(int)> windowName)
        : m_steps(std::move(steps))
        , m_switchTo(std::move(switchTo))
        , m_windowName(std::move(windowName))
    {
        qApp->installEventFilter(this);
        // A run that stops painting ends all the same, and fails.
        QTimer::singleShot(60000, this, [] { QCoreApplication::exit(1); });
    }

    // Switches first to every page in `unseen`, then goes round all five
    // `rounds` times, starting after `shown`.
    static std::vector<Step> schedule(std::initializer_list<int> unseen, int shown, int rounds)
    {
        std::vector<Step> steps;
        for (int page : unseen) {
            steps.push_back({ true, page });
            shown = page;
        }
        for (int i = 0; i < rounds * 5; ++i) {
            shown = shown % 5 + 1;
            steps.push_back({ false, shown });
        }
        return steps;
    }

    // Starts after a pause, so that start-up has settled.
    void start() { QTimer::singleShot(Pause, this, &PageSwitchClock::next); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_waiting && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()
            && watched->objectName() == m_windowName(m_steps[m_index].page)) {
            m_waiting = false;
            // Queued, so the paint of the page's labels and the flush come first.
            QTimer::singleShot(0, this, &PageSwitchClock::painted);
        }
        return false;
    }

private:
    static constexpr int Pause = 150; // milliseconds between switches

    static long long cpuMicroseconds()
    {
        timespec now {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
    }

    static long long wallMicroseconds()
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    static long residentKib()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLong();
        }
        return -1;
    }

    void next()
    {
        if (m_index == m_steps.size()) {
            std::printf("rss %ld\n", residentKib());
            std::fflush(stdout);
            QCoreApplication::quit();
            return;
        }
        m_waiting = true;
        m_wallStart = wallMicroseconds();
        m_cpuStart = cpuMicroseconds();
        m_switchTo(m_steps[m_index].page);
    }

    void painted()
    {
        // A round trip to the window system: it has drawn what was flushed.
        QGuiApplication::sync();
        const Step &step = m_steps[m_index];
        std::printf("%s %d %lld %lld\n", step.first ? "first" : "again", step.page,
                    wallMicroseconds() - m_wallStart, cpuMicroseconds() - m_cpuStart);
        std::fflush(stdout);
        ++m_index;
        QTimer::singleShot(Pause, this, &PageSwitchClock::next);
    }

    std::vector<Step> m_steps;
    std::function<void(int)> m_switchTo;
    std::function<QString(int)> m_windowName;
    size_t m_index = 0;
    bool m_waiting = false;
    long long m_wallStart = 0;
    long long m_cpuStart = 0;
};
