#pragma once

#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace lumivra::bench {

// Runs the event loop until `done` answers true (checked every `pollMs`) or `timeoutMs` has passed.
inline void waitUntil(const std::function<bool()> &done, int timeoutMs, int pollMs = 1)
{
    if (done()) {
        return;
    }
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    poll.start(pollMs);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace lumivra::bench
