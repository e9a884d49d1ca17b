#pragma once

#include <QJsonObject>
#include <QString>

namespace lumivra {

// One entry of the student's beliefs journal.
struct Belief {
    QString id;
    QString title;
    int reasonCount = 0; // length of the embedded "belief_reasons" list

    // Applies a default for every absent column (no embedded reasons: 0).
    static Belief fromJson(const QJsonObject &json);

    friend bool operator==(const Belief &, const Belief &) = default;
};

} // namespace lumivra
