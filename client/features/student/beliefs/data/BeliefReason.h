#pragma once

#include <QJsonObject>
#include <QString>

#include <array>

namespace lumivra {

// The three kinds of reason, in display order.
enum class ReasonType { PastExperience, Affirmation, Expectation };

inline constexpr std::array<ReasonType, 3> kReasonTypes = {ReasonType::PastExperience, ReasonType::Affirmation,
                                                           ReasonType::Expectation};

// "past_experience", "affirmation", "expectation"
QString reasonTypeKey(ReasonType type);

// One reason of a belief.
struct BeliefReason {
    QString id;
    QString type; // as stored; one of the three keys
    QString body;

    static BeliefReason fromJson(const QJsonObject &json);

    friend bool operator==(const BeliefReason &, const BeliefReason &) = default;
};

} // namespace lumivra
