// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

// Runs a call that may block, such as one to the printing system, on a
// thread of its own, and hands its result to `done` on the windows' thread.
// If no result has come within `limit`, the call is asked to stop, and has a
// moment more to say how far it got; a call that does not, gives `done` no
// result, and whatever it returns later is dropped. The call lives as a child
// of `owner`: an owner that goes asks it to stop and waits for it.
template <typename Result> class BackgroundCall : public QObject {
public:
    // How long a call asked to stop has to say how far it got.
    static constexpr std::chrono::seconds StopGrace { 2 };

    using Call = std::function<Result(std::stop_token)>;
    using Done = std::function<void(std::optional<Result>)>;

    static void start(QObject *owner, std::chrono::milliseconds limit, Call call, Done done)
    {
        new BackgroundCall(owner, limit, std::move(call), std::move(done));
    }

private:
    BackgroundCall(QObject *owner, std::chrono::milliseconds limit, Call call, Done done)
        : QObject(owner)
        , m_done(std::move(done))
    {
        QTimer::singleShot(limit, this, [this] {
            m_thread.request_stop();
            QTimer::singleShot(StopGrace, this, [this] { answer(std::nullopt); });
        });
        m_thread = std::jthread([this, call = std::move(call)](std::stop_token stop) {
            std::optional<Result> result = call(stop);
            // Safe while the thread runs: the destructor waits for it.
            QMetaObject::invokeMethod(
                this,
                [this, result] {
                    answer(result);
                    deleteLater();
                },
                Qt::QueuedConnection);
        });
    }

    void answer(const std::optional<Result> &result)
    {
        // Once only; taken out first, as `done` may open a message and so
        // run events, a late result's among them.
        if (Done done = std::exchange(m_done, nullptr))
            done(result);
    }

    Done m_done;
    std::jthread m_thread; // last, so it is stopped and joined first
};
