#pragma once

#include <QSet>
#include <QString>

namespace lumivra {

// The steps of signing the referral agreement: the details step (0), one
// reading step per part of the agreement (1 … readingSteps), and the signing
// step. Decides whether the current step can be left and, when not, why.
class ContractFlow final {
public:
    explicit ContractFlow(int readingSteps) : m_readingSteps(readingSteps) {}

    enum class Blocker { None, Details, Email, Acknowledge, Signature };

    struct Details {
        QString legalName;
        QString email;
        QString phone;
        QString address;
        QString territory;
    };

    [[nodiscard]] int stepCount() const { return m_readingSteps + 2; }
    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] bool onDetails() const { return m_step == 0; }
    [[nodiscard]] bool onSigning() const { return m_step == stepCount() - 1; }
    // The part of the agreement the current step shows (0-based), or -1.
    [[nodiscard]] int readingIndex() const { return onDetails() || onSigning() ? -1 : m_step - 1; }

    Details details;
    QString signature;

    void setAcknowledged(int step, bool acknowledged);
    [[nodiscard]] bool isAcknowledged(int step) const { return m_acknowledged.contains(step); }

    // Why the current step cannot be left (None when it can).
    [[nodiscard]] Blocker blocker() const;
    [[nodiscard]] bool canContinue() const { return blocker() == Blocker::None; }
    // Moves on when the step can be left and is not the last; true when it moved.
    bool next();

    // The signature is the legal name as typed, case and spacing aside, and
    // longer than three characters.
    [[nodiscard]] static bool signatureMatches(const QString &signature, const QString &legalName);
    [[nodiscard]] static bool looksLikeEmail(const QString &email);

private:
    int m_readingSteps;
    int m_step = 0;
    QSet<int> m_acknowledged;
};

} // namespace lumivra
