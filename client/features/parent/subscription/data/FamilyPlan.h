#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lumivra {

inline constexpr int kFamilyPlanMinChildren = 2;
inline constexpr int kFamilyPlanMaxChildren = 5;

// The bundle price in US dollars for `count` children on Platinum per
// "month" or "year"; nothing for fewer than 2 or more than 5. Shown only: the
// server charges its own table.
std::optional<double> familyPlanPrice(int count, const QString &interval);

// The ticked children of the family plan screen, in the order they were ticked.
class FamilySelection {
public:
    // Ticks (only while fewer than five are ticked) or unticks `childId`;
    // true when the selection changed.
    bool toggle(const QString &childId);
    // Drops ids no longer among `childIds` (a child unlinked meanwhile).
    void keepOnly(const QStringList &childIds);
    [[nodiscard]] const QStringList &ids() const { return m_ids; }
    [[nodiscard]] bool contains(const QString &childId) const { return m_ids.contains(childId); }
    [[nodiscard]] bool canSubscribe() const { return m_ids.size() >= kFamilyPlanMinChildren; }

private:
    QStringList m_ids;
};

} // namespace lumivra
