#pragma once

#include "core/supabase/HttpResult.h"

#include <QNetworkRequest>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace lumivra {

// Sends one request and waits for the whole answer. Never throws for HTTP
// statuses or transport failures: those are reported in the result. No retries.
QCoro::Task<HttpResult> sendHttp(QNetworkAccessManager *manager, QNetworkRequest request, QByteArray method,
                                 QByteArray body = {});

} // namespace lumivra
