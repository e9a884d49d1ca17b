#pragma once

#include "core/auth/SubscriptionTier.h"
#include "core/widgets/shell/ShellPageStack.h"

#include <QSizeF>
#include <QWidget>

#include <functional>

namespace lumivra::widgets {

class StudentNavBar;
class StudentNavRail;

// The student portal's shell: in wide windows a rail of tab images on the
// left, in narrow windows an illustrated bar floating over the bottom of the
// page. Every tab but Home needs platinum; the tier gate decides.
class StudentNavShell final : public QWidget {
    Q_OBJECT
public:
    // The signed-in student's tier (free while no profile is loaded, as in a test run).
    using TierSource = std::function<SubscriptionTier()>;
    // The tier gate (checkTierAccess): (context, current tier, description, feature name, required tier)
    // → whether the feature may open; it shows its own dialog when not.
    using TierGate = std::function<bool(QWidget *context, SubscriptionTier currentTier, const QString &description,
                                        const QString &featureName, SubscriptionTier requiredTier)>;

    StudentNavShell(AppRouter &router, ShellPageStack::PageFactory pages, TierGate gate, TierSource tier = {},
                    QWidget *parent = nullptr);

    // A tap on tab `index`: asks the gate for tabs after Home, then goes there.
    void tapTab(int index);
    [[nodiscard]] int currentTab() const;
    [[nodiscard]] ShellPageStack *pages() const { return m_pages; }
    [[nodiscard]] StudentNavRail *rail() const { return m_rail; }
    [[nodiscard]] StudentNavBar *bar() const { return m_bar; }

    // Layout helpers for any widget inside the window (student pages use the clearance as their bottom inset).
    static bool isWide(const QWidget *context);
    static QSizeF barSize(const QWidget *context);
    static double bottomClearance(const QWidget *context);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();

    TierGate m_gate;
    TierSource m_tier;
    ShellPageStack *m_pages;
    StudentNavRail *m_rail;
    StudentNavBar *m_bar;
};

// The current profile's tier, free when none is loaded.
SubscriptionTier currentProfileTier();

} // namespace lumivra::widgets
