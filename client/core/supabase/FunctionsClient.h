#pragma once

#include "core/supabase/FunctionResponse.h"

#include <QJsonValue>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace lumivra {

class SupabaseClient;

// Server functions under "/functions/v1/<name>", called with the signed-in
// user's token (the anonymous key when nobody is signed in).
class FunctionsClient final {
public:
    explicit FunctionsClient(SupabaseClient *client) : m_client(client) {}

    // A status from 200 to 299 returns the status and decoded body; any other
    // status throws FunctionError with the status, decoded body and reason
    // phrase; no answer at all throws FunctionError with status 0.
    [[nodiscard]] QCoro::Task<FunctionResponse> invoke(QString name, std::optional<QJsonValue> body = {}) const;

private:
    QPointer<SupabaseClient> m_client;
};

} // namespace lumivra
