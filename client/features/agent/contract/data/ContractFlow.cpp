/*
 * Implements the step rules of ContractFlow: the check that guards the current step, and moving
 * forward only once that check passes.
 */
#include "features/agent/contract/data/ContractFlow.h"

#include <QRegularExpression>

namespace lumivra {

// Acknowledgements are a set of step numbers, so ticking twice or unticking a step that was never
// ticked changes nothing.
void ContractFlow::setAcknowledged(int step, bool acknowledged)
{
    if (acknowledged) {
        m_acknowledged.insert(step);
    } else {
        m_acknowledged.remove(step);
    }
}

bool ContractFlow::looksLikeEmail(const QString &email)
{
    static const QRegularExpression shape(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return shape.match(email.trimmed()).hasMatch();
}

// Both sides are trimmed and inner runs of whitespace are collapsed, then they are compared
// case-folded, so "  jane   DOE" matches "Jane Doe". A name of three characters or fewer never
// matches.
bool ContractFlow::signatureMatches(const QString &signature, const QString &legalName)
{
    const QString typed = signature.simplified();
    return typed.size() > 3 && typed.toCaseFolded() == legalName.simplified().toCaseFolded();
}

ContractFlow::Blocker ContractFlow::blocker() const
{
    // Required details are checked before the email shape, so an empty email reports Details, not
    // Email. The legal name needs more than three characters after simplifying, and the territory
    // needs at least two after trimming.
    if (onDetails()) {
        // The signature must match the legal name and be longer than three characters.
        if (details.legalName.simplified().size() <= 3 || details.territory.trimmed().size() < 2
            || details.email.trimmed().isEmpty()) {
            return Blocker::Details;
        }
        return looksLikeEmail(details.email) ? Blocker::None : Blocker::Email;
    }
    if (onSigning()) {
        return signatureMatches(signature, details.legalName) ? Blocker::None : Blocker::Signature;
    }
    return isAcknowledged(m_step) ? Blocker::None : Blocker::Acknowledge;
}

bool ContractFlow::next()
{
    // Refuses on the signing step, so m_step never passes stepCount() - 1.
    if (onSigning() || !canContinue()) {
        return false;
    }
    ++m_step;
    return true;
}

} // namespace lumivra
