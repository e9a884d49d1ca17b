#pragma once

#include <QJsonObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace lumivra {

// What the redirect rule reads: the session (no network), the test-run flag,
// and two backend reads. Reads throw on failure.
class RedirectBackend {
public:
    virtual ~RedirectBackend() = default;
    [[nodiscard]] virtual bool testRunActive() const = 0;
    [[nodiscard]] virtual std::optional<QString> signedInUserId() const = 0;
    // "profiles", the columns the app reads of its own row, "id" = userId, at most one row.
    virtual QCoro::Task<std::optional<QJsonObject>> readProfile(QString userId) = 0;
    // "agents", "onboarding_gate_required, onboarding_tax_submitted", "id" = userId, at most one row.
    virtual QCoro::Task<std::optional<QJsonObject>> readAgentGate(QString userId) = 0;
};

// The real one: the backend client and the test-run flag.
class SupabaseRedirectBackend final : public RedirectBackend {
public:
    [[nodiscard]] bool testRunActive() const override;
    [[nodiscard]] std::optional<QString> signedInUserId() const override;
    QCoro::Task<std::optional<QJsonObject>> readProfile(QString userId) override;
    QCoro::Task<std::optional<QJsonObject>> readAgentGate(QString userId) override;
};

} // namespace lumivra
