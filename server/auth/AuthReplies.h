#pragma once

// Error bodies of /auth/v1, shaped like the hosted auth service's so a
// Supabase-style client can read them. Every refusal carries all of:
//
//   {"code": 400,                          // the HTTP status again
//    "error_code": "invalid_credentials",  // machine-readable reason
//    "msg": "Invalid login credentials",   // readable; show it unchanged
//    "error": "invalid_grant",             // OAuth-style code (token endpoint) or error_code
//    "error_description": "Invalid login credentials"}  // same text as "msg"

#include "auth/AuthError.h"
#include "http/HttpRequest.h"
#include "http/HttpResponse.h"

namespace lumivra::auth {

http::HttpResponse authErrorReply(int status, const QString &errorCode, const QString &message,
                                  const QString &oauthError = {});
http::HttpResponse authErrorReply(const AuthError &error, const QString &oauthError = {});

// The client's address as the rate limits count it.
QString clientKey(const http::HttpRequest &request);

// The refusal text of every rate limit of /auth/v1.
inline QString tooManyRequestsMessage()
{
    return QStringLiteral("Too many requests. Please wait a few minutes and try again.");
}

} // namespace lumivra::auth
