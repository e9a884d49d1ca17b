#pragma once

#include "app/ServerContext.h"

namespace lumivra::payments {

// Payments: the purchase functions, the webhook of the payment service at
// POST /payments/v1/webhook, the page buyers return to (/payments/return), and
// with the sandbox provider (the default) its checkout and billing pages.
void registerPayments(ServerContext server);

} // namespace lumivra::payments
