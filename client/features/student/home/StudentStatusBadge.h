#pragma once

#include "core/auth/Profile.h"

#include <QWidget>

class QFrame;
class QVariantAnimation;

namespace lumivra {

class BeliefsSection;
class TierSection;
class XpSection;

// The student's plan, XP and number of belief entries on a dark translucent
// panel that floats gently up and down.
class StudentStatusBadge final : public QWidget {
    Q_OBJECT
public:
    StudentStatusBadge(const Profile &profile, int beliefCount, QWidget *parent = nullptr);

    void setBeliefCount(int count);

    [[nodiscard]] TierSection *tierSection() const { return m_tier; }
    [[nodiscard]] XpSection *xpSection() const { return m_xp; }
    [[nodiscard]] BeliefsSection *beliefsSection() const { return m_beliefs; }
    // The panel's current lift, between -2 (up) and 2 (down).
    [[nodiscard]] double floatOffset() const { return m_offset; }
    [[nodiscard]] QVariantAnimation *floatAnimation() const { return m_float; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The float only runs while the badge is on screen (another tab may cover the home).
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void placePanel();

    QFrame *m_panel;
    TierSection *m_tier;
    XpSection *m_xp;
    BeliefsSection *m_beliefs;
    QVariantAnimation *m_float;
    double m_offset = 0;
};

} // namespace lumivra
