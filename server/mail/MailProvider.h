#pragma once

#include "mail/MailMessage.h"

#include <qcoro/qcorotask.h>

#include <stdexcept>
#include <string>

namespace lumivra::mail {

// A message could not be delivered (bad address, refused by the relay, I/O).
class MailError : public std::runtime_error {
public:
    explicit MailError(const std::string &what, bool permanent = false)
        : std::runtime_error(what), m_permanent(permanent)
    {
    }
    // The recipient or the message itself was refused for good (an SMTP 5xx
    // reply to RCPT or DATA, an address that cannot be used): sending the same
    // message again would not help. Otherwise the failure may pass (a relay
    // that is down, busy or answers 4xx).
    [[nodiscard]] bool permanent() const { return m_permanent; }

private:
    bool m_permanent;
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
