/*
 * Opens payment pages in the browser and keeps one process-wide pending state. The next time the
 * application becomes active after a successful open, it reloads the profile and runs the
 * callbacks the callers queued.
 */
#include "features/shared/subscription/PaymentPage.h"

#include "core/auth/AuthProviders.h"
#include "core/supabase/BackendError.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QList>

#include <utility>

namespace lumivra {

namespace {

struct PendingReturn {
    bool waiting = false;
    QList<std::function<void()>> reloads;
};

PendingReturn &pending()
{
    static PendingReturn state;
    return state;
}

void watchApplicationState()
{
    // Connects only once. If no application object exists yet, the flag stays false and a later
    // call tries again.
    static bool connected = false;
    if (connected || qGuiApp == nullptr) {
        return;
    }
    connected = true;
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, qGuiApp, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) {
            paymentPageReturned();
        }
    });
}

} // namespace

bool openPaymentPage(const QUrl &url, std::function<void()> onReturn)
{
    watchApplicationState();
    // A refused address leaves the pending state untouched and drops `onReturn`.
    if (!QDesktopServices::openUrl(url)) {
        return false;
    }
    PendingReturn &state = pending();
    state.waiting = true;
    if (onReturn) {
        state.reloads.append(std::move(onReturn));
    }
    return true;
}

QCoro::Task<std::optional<QString>> openPaymentPageFrom(QCoro::Task<QUrl> request, std::function<void()> onReturn)
{
    std::optional<QString> failure;
    try {
        const QUrl url = co_await std::move(request);
        if (!openPaymentPage(url, std::move(onReturn))) {
            failure = url.toString();
        }
    } catch (const std::exception &error) {
        failure = errorMessage(error);
    }
    co_return failure;
}

void paymentPageReturned()
{
    PendingReturn &state = pending();
    if (!state.waiting) {
        return;
    }
    // The list is taken out before the callbacks run. Callbacks from several opens therefore run
    // together once, and any page opened by a callback waits for the next return.
    const QList<std::function<void()>> reloads = std::exchange(state.reloads, {});
    state.waiting = false;
    currentProfileProvider().invalidate();
    for (const auto &reload : reloads) {
        reload();
    }
}

} // namespace lumivra
