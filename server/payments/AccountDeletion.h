#pragma once

#include "functions/FunctionContext.h"
#include "functions/FunctionResult.h"
#include "payments/PaymentProvider.h"

#include <memory>

namespace lumivra::payments {

// Deleting an account stops its billing first: every subscription that would
// go on charging (the account's own and, for a child, the parent's plan for
// that child alone) is cancelled with the payment service, then the account
// is deleted. When the payment service cannot be reached nothing is deleted
// and the caller gets 503 with a readable text.
//   "delete-account"        {}: the caller's own account
//   "delete-child-account"  {"child_id"}: a linked child's account, by its parent
QCoro::Task<functions::FunctionResult> deleteAccount(functions::FunctionContext ctx,
                                                     std::shared_ptr<PaymentProvider> provider);
QCoro::Task<functions::FunctionResult> deleteChildAccount(functions::FunctionContext ctx,
                                                          std::shared_ptr<PaymentProvider> provider);

} // namespace lumivra::payments
