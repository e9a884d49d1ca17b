#pragma once

#include "app/ServerContext.h"
#include "auth/RateLimiter.h"
#include "http/HttpRequest.h"
#include "http/HttpResponse.h"

#include <qcoro/qcorotask.h>

#include <memory>


namespace lumivra::auth {

// Password recovery: POST /auth/v1/recover {"email"} answers 200 {} whether or
// not the account exists and, for a known account, e-mails a one-time link
// (valid one hour) to GET /auth/v1/reset-password?token=..., a small page whose
// form POSTs the new password back to the same path.
class RecoveryService final {
public:
    explicit RecoveryService(ServerContext server);

    QCoro::Task<http::HttpResponse> recover(http::HttpRequest request);
    QCoro::Task<http::HttpResponse> resetPage(http::HttpRequest request);
    QCoro::Task<http::HttpResponse> resetSubmit(http::HttpRequest request);

    static constexpr int kLinkLifetimeSeconds = 3600;
    static constexpr QLatin1StringView kResetPath{"/auth/v1/reset-password"};

private:
    ServerContext m_server;
    std::shared_ptr<RateLimits> m_limits;
};

} // namespace lumivra::auth
