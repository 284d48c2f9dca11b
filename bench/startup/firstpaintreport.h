#pragma once

// Ends a start-up bench run: quits the application once every watched window
// has finished its first paint, so exec-to-exit is start to first frame.

#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QTimer>
#include <QWidget>

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(std::initializer_list<QWidget *> windows)
    {
        for (QWidget *window : windows) {
            m_waiting.insert(window);
            window->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_waiting.remove(watched) && m_waiting.isEmpty()) {
            // Queued, so the paint that got us here completes first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QSet<QObject *> m_waiting;
};
