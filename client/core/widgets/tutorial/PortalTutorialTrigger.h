#pragma once

#include "core/auth/SubscriptionTier.h"
#include "core/widgets/tutorial/TutorialStep.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace lumivra::widgets {

// Wraps a portal home. After its first frame it shows the role's tutorial once
// per tier level reached (per user and role, on this device), then the
// seasonal and holiday announcements once per device. Nothing in test runs.
class PortalTutorialTrigger final : public QWidget {
    Q_OBJECT
public:
    using StepsBuilder = std::function<TutorialSteps(SubscriptionTier tier, const QString &languageCode)>;

    // What the trigger takes from its surroundings; empty members use the app's own.
    struct Environment {
        // The signed-in user's id; nothing when nobody is (or during a test run).
        std::function<std::optional<QString>()> userId;
        std::function<QString()> languageCode;
        // Shows a tutorial and completes when it closes.
        std::function<QCoro::Task<void>(QWidget *parent, QString languageCode, TutorialSteps steps)> present;
        // The two one-step announcements (seasonal themes, holiday themes) in a language.
        std::function<std::pair<TutorialStep, TutorialStep>(const QString &languageCode)> announcements;
    };

    PortalTutorialTrigger(QString roleKey, SubscriptionTier tier, StepsBuilder stepsBuilder, QWidget *child,
                          QWidget *parent = nullptr, Environment environment = {});

    [[nodiscard]] QWidget *child() const { return m_child; }
    // The preference key of a user's tutorial level in a role.
    static QString seenKey(const QString &userId, const QString &roleKey);

Q_SIGNALS:
    // The trigger has nothing more to show.
    void finished();

private:
    QCoro::Task<void> run();

    QString m_roleKey;
    SubscriptionTier m_tier;
    StepsBuilder m_stepsBuilder;
    QWidget *m_child;
    Environment m_env;
};

} // namespace lumivra::widgets
