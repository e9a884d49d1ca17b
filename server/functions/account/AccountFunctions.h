#pragma once

#include "app/ServerContext.h"
#include "functions/FunctionContext.h"
#include "functions/FunctionResult.h"
#include "functions/account/GeoLocator.h"

#include <qcoro/qcorotask.h>

#include <memory>

namespace lumivra::functions::account {

// Registers the account functions below under their wire names.
void registerAccountFunctions(ServerContext server);

// "record-first-open" (anonymous too): counts a first launch by day and place.
QCoro::Task<FunctionResult> recordFirstOpen(FunctionContext ctx, std::shared_ptr<const GeoLocator> geo);
// "resolve-hemisphere" (anonymous too): the caller's country, region and hemisphere.
QCoro::Task<FunctionResult> resolveHemisphere(FunctionContext ctx, std::shared_ptr<const GeoLocator> geo);
// "agent-code-resolve": creates the signed-up caller's profile (and agent record).
QCoro::Task<FunctionResult> agentCodeResolve(FunctionContext ctx);
// "resolve-code": the account with a unique code, optionally of a role.
QCoro::Task<FunctionResult> resolveCode(FunctionContext ctx);
// "parent-add-child": a parent asks a student to link by code, or creates one (linked at once).
QCoro::Task<FunctionResult> parentAddChild(FunctionContext ctx);
// "class-add-student": a teacher asks a student, by code, to join a class.
QCoro::Task<FunctionResult> classAddStudent(FunctionContext ctx);
// "school-add-member": a school asks a member to join by code, or creates a
// teacher or student account in its roster (joined at once).
QCoro::Task<FunctionResult> schoolAddMember(FunctionContext ctx);
// "submit-tax-form": an agent sends its tax form for review.
// The form is one file of at most this size, sent base64-encoded in JSON.
constexpr qsizetype kMaxTaxFormBytes = 10 * 1024 * 1024;
QCoro::Task<FunctionResult> submitTaxForm(FunctionContext ctx);
// "submit-coaching-inquiry" (anonymous too): a free-hour request.
QCoro::Task<FunctionResult> submitCoachingInquiry(FunctionContext ctx);
// "submit-suggestion": a message for the suggestions box.
QCoro::Task<FunctionResult> submitSuggestion(FunctionContext ctx);

} // namespace lumivra::functions::account
