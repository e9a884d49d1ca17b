#pragma once

// Server functions under /functions/v1/<name>.
//
// Adding one (see docs/adding-a-server-function.md for the whole walk):
//   1. Write the handler: a coroutine taking a FunctionContext (the verified
//      caller, the JSON body, the request, config(), pool(), mail()) and
//      answering a FunctionResult. Check that the caller may do what it asks.
//   2. Register it from your area's register function, which takes a
//      ServerContext (app/ServerContext.h) and is called once per request
//      thread from registerAreas (app/ServerApp.cpp):
//
//   void registerSchoolFunctions(ServerContext server)
//   {
//       server.functions().add(QStringLiteral("resolve-code"),
//           [](functions::FunctionContext ctx) -> QCoro::Task<functions::FunctionResult> {
//               auto tx = co_await ctx.serviceTransaction();  // service_role, auth.uid() = caller
//               auto rows = co_await tx.exec("select ...", db::params(ctx.object().value("code").toString()));
//               co_await tx.commit();
//               co_return functions::FunctionResult::ok(QJsonObject{{"id", ...}});
//           });                                               // signed-in callers only (default)
//       server.functions().add(name, handler, {.allowAnonymous = true});
//   }
//
//   Outside services (payments, mail, AI): build the provider once in the
//   register function and capture it in the handler (see GeoLocator in
//   functions/account/AccountFunctions.cpp). Periodic work goes to
//   server.addJob(...), which runs once per process, not once per thread.
//   A transaction left neither committed nor rolled back is rolled back.
//
// Wire contract (what the client relies on):
//   - the bearer token (or "apikey") is verified first: missing, bad, expired or
//     alg-other-than-HS256 → 401 {"error": "..."};
//   - unknown name → 404 {"error": "Function not found"};
//   - a handler that needs a signed-in user, called with the anon key → 401 {"error": "Sign in required"};
//   - a body that is not JSON → 400 {"error": "Invalid JSON body"};
//   - the handler's FunctionResult as it is (200 = success), or for exceptions
//     escaping it: FunctionError → its status + {"error": message} (+ Retry-After when it names one);
//     auth::AuthError → its status + {"error": message};
//     db::DbError with SQLSTATE P0001 (a RAISE EXCEPTION) → 400 {"error": message};
//     anything else → 500 {"error": "Internal server error"} (details are not sent).

#include "functions/FunctionContext.h"
#include "functions/FunctionResult.h"
#include "http/HttpResponse.h"
#include "http/RequestFramer.h"

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace lumivra::functions {

using FunctionHandler = std::function<QCoro::Task<FunctionResult>(FunctionContext)>;

struct FunctionOptions {
    // Callers holding only the anon key may call it (e.g. "record-first-open").
    bool allowAnonymous = false;
    // Largest request body; 0 = LUMIVRA_REQUEST_MAX_BYTES (1 MiB). Raise it only
    // for functions that carry file attachments.
    qint64 maxBodyBytes = 0;
};

class FunctionRegistry final {
public:
    explicit FunctionRegistry(ServerContext server) : m_server(server) {}

    // Registers (or replaces) the handler of `name`.
    void add(const QString &name, FunctionHandler handler, FunctionOptions options = {});
    [[nodiscard]] bool contains(const QString &name) const { return m_functions.contains(name); }

    // Serves one request below /functions/v1/.
    QCoro::Task<http::HttpResponse> handle(http::HttpRequest request);
    // Decides from a request head alone, before any body is read: the
    // answers handle() gives for a bad caller or an unknown function, else the
    // function's body limit.
    [[nodiscard]] http::HeadVerdict checkHead(const http::RequestHead &head) const;

    static constexpr QLatin1StringView kPathPrefix{"/functions/v1/"};

private:
    struct Entry {
        FunctionHandler handler;
        FunctionOptions options;
    };

    // The entry `request` may call, or the answer refusing it (caller set when found).
    const Entry *admit(const http::HttpRequest &request, std::optional<auth::Caller> *caller,
                       http::HttpResponse *refusal) const;

    ServerContext m_server;
    QHash<QString, Entry> m_functions;
};

} // namespace lumivra::functions
