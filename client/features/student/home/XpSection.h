#pragma once

#include "features/student/home/BadgeSection.h"

namespace lumivra {

// The badge's XP column: a glowing green orb, "XP" and the XP total. A tap
// explains what XP is and how to earn it.
class XpSection final : public BadgeSection {
    Q_OBJECT
public:
    XpSection(int xpTotal, const QString &caption, QWidget *parent = nullptr);
};

} // namespace lumivra
