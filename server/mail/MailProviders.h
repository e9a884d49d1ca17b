#pragma once

#include "config/ServerConfig.h"
#include "db/PgPool.h"
#include "mail/MailProvider.h"

#include <memory>

namespace lumivra::mail {

// SMTP when LUMIVRA_SMTP_URL is set, else the local outbox under <data dir>/outbox.
std::unique_ptr<MailProvider> makeMailProvider(const config::ServerConfig &config, db::PgPool &pool);

} // namespace lumivra::mail
