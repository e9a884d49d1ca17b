#pragma once

#include <QUrl>

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace lumivra {

// Opens a checkout or billing page in the system browser. When the app next
// comes back to the front the signed-in profile is read again and `onReturn`
// runs (a screen's own lists), so a new tier shows at once. False when no
// browser took the address.
bool openPaymentPage(const QUrl &url, std::function<void()> onReturn = {});

// Awaits the page's address from `request` and opens it as openPaymentPage.
// Nothing when the page opened; otherwise the failure's text (empty when the
// server gave none, so the screen shows its own), or the address itself when
// no browser took it, so it can still be copied.
QCoro::Task<std::optional<QString>> openPaymentPageFrom(QCoro::Task<QUrl> request, std::function<void()> onReturn = {});

// What the return does, for tests that cannot switch windows: reloads as if
// the app had come back to the front after a page was opened.
void paymentPageReturned();

} // namespace lumivra
