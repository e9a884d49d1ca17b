#pragma once

#include "functions/FunctionContext.h"
#include "functions/FunctionResult.h"
#include "payments/PaymentProvider.h"

#include <memory>

namespace lumivra::payments {

// The purchase functions. Each checks who may buy what, has the database price
// it, opens a checkout page with the provider and answers {"url"}; refusals
// answer {"error"} with a readable text.
//   "stripe-checkout"          {"tier", "interval"}: the caller's own plan
//   "stripe-child-checkout"    {"child_id", "tier", "interval"}: a linked child's plan
//   "stripe-family-checkout"   {"child_ids": [2..5], "interval"}: Platinum for each child
//   "stripe-seat-checkout"     {"seats", "interval"}: a school's seats
//   "stripe-coaching-checkout" {"package", "child_id"?}: coaching (visitors too)
//   "stripe-portal"            {}: the caller's billing page
using ProviderHandle = std::shared_ptr<PaymentProvider>;

QCoro::Task<functions::FunctionResult> ownCheckout(functions::FunctionContext ctx, ProviderHandle provider);
QCoro::Task<functions::FunctionResult> childCheckout(functions::FunctionContext ctx, ProviderHandle provider);
QCoro::Task<functions::FunctionResult> familyCheckout(functions::FunctionContext ctx, ProviderHandle provider);
QCoro::Task<functions::FunctionResult> seatCheckout(functions::FunctionContext ctx, ProviderHandle provider);
QCoro::Task<functions::FunctionResult> coachingCheckout(functions::FunctionContext ctx, ProviderHandle provider);
QCoro::Task<functions::FunctionResult> billingPortal(functions::FunctionContext ctx, ProviderHandle provider);

} // namespace lumivra::payments
