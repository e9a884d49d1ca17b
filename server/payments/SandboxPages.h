#pragma once

#include "http/Router.h"

#include <memory>

namespace lumivra::payments {

class SandboxPaymentProvider;

// The sandbox's pages, shown in the buyer's browser:
//   GET  /payments/sandbox/checkout/<session>         what is bought, for whom, price; "Pay" and "Cancel"
//   POST /payments/sandbox/checkout/<session>/pay     pays (events go through the webhook handling)
//   POST /payments/sandbox/checkout/<session>/cancel  abandons: nothing changes
//   GET  /payments/sandbox/billing/<portal>           the buyer's running plans with "Cancel plan"
//   POST /payments/sandbox/billing/<portal>/cancel    cancels one at the end of its period
// The session and portal ids are long random values handed only to the buyer.
void registerSandboxPages(http::Router &router, std::shared_ptr<SandboxPaymentProvider> sandbox);

// A plain page that tells the buyer to go back to the app.
http::HttpResponse returnPage(const http::HttpRequest &request);

} // namespace lumivra::payments
