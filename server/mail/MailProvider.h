#pragma once

#include "mail/MailMessage.h"

#include <qcoro/qcorotask.h>

#include <stdexcept>

namespace lumivra::mail {

// A message could not be delivered (bad address, refused by the relay, I/O).
class MailError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Delivers e-mail. Implementations: SmtpMailProvider (LUMIVRA_SMTP_URL set) and
// OutboxMailProvider (default: .eml files under <data dir>/outbox plus a row in
// public.mail_outbox). Reach the server's provider through ServerContext::mail().
class MailProvider {
public:
    virtual ~MailProvider() = default;
    // Sends one message; throws MailError on failure.
    virtual QCoro::Task<void> send(MailMessage message) = 0;
};

} // namespace lumivra::mail
