/*
 * Prices the family bundle from a fixed table and keeps the ordered, capped list of ticked
 * children.
 */
#include "features/parent/subscription/data/FamilyPlan.h"

#include <array>

namespace lumivra {

namespace {

struct BundlePrice {
    int children;
    double month;
    double year;
};

// Platinum less 10, 13, 16 and 19 %, as listed (not computed, so rounding never drifts).
constexpr std::array<BundlePrice, 4> kBundlePrices{{
    {2, 23.40, 234.00},
    {3, 33.93, 339.30},
    {4, 43.68, 436.80},
    {5, 52.65, 526.50},
}};

} // namespace

std::optional<double> familyPlanPrice(int count, const QString &interval)
{
    // Only exact counts of 2 to 5 match a row; any other count returns nothing.
    for (const BundlePrice &price : kBundlePrices) {
        if (price.children == count) {
            // Only the literal "year" selects the yearly price; every other interval string gets
            // the monthly one.
            return interval == QLatin1String("year") ? price.year : price.month;
        }
    }
    return std::nullopt;
}

bool FamilySelection::toggle(const QString &childId)
{
    // An id already ticked is removed first, so unticking always succeeds, even at the cap.
    if (m_ids.removeOne(childId)) {
        return true;
    }
    if (m_ids.size() >= kFamilyPlanMaxChildren) {
        return false;
    }
    m_ids.append(childId);
    return true;
}

void FamilySelection::keepOnly(const QStringList &childIds)
{
    // Removes ids in place, keeping the tick order of the ones left.
    m_ids.removeIf([&childIds](const QString &id) { return !childIds.contains(id); });
}

} // namespace lumivra
