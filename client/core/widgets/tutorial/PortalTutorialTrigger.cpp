/*
 * Wraps a portal home and, once construction has returned, runs a coroutine that may show
 * tutorials. It shows the role's tutorial when the stored level for this user and role is below
 * the current tier's position, then the two once-per-device announcements. All four outside
 * dependencies come from Environment, so callers can swap them, and empty members fall back to the
 * app's own. Preference errors end the run quietly, and `finished` is emitted at the end whenever
 * the widget still exists.
 */
#include "core/widgets/tutorial/PortalTutorialTrigger.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/util/PreferenceStore.h"
#include "core/widgets/tutorial/PortalAnnouncements.h"
#include "core/widgets/tutorial/TutorialDialog.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace lumivra::widgets {

namespace {

const QString kThemeAnnouncementKey = QStringLiteral("theme_pack_announcement_seen");
const QString kHolidayAnnouncementKey = QStringLiteral("holiday_theme_announcement_seen");

std::optional<QString> signedInUserId()
{
    // Checks the test-run flag first, so a test run has no user id even when someone is signed in.
    if (testRunActiveProvider().value()) {
        return std::nullopt;
    }
    return currentUserIdProvider().value();
}

// Sets a once-per-device flag; true when it was not set before (the caller shows its announcement).
bool takeFlag(const QString &key)
{
    // A missing value reads as not yet set.
    if (preferences().getBool(key).value_or(false)) {
        return false;
    }
    preferences().setBool(key, true);
    // Synced at once, so the flag persists even if the app closes while the announcement is
    // showing.
    preferences().sync();
    return true;
}

} // namespace

PortalTutorialTrigger::PortalTutorialTrigger(QString roleKey, SubscriptionTier tier, StepsBuilder stepsBuilder,
                                             QWidget *child, QWidget *parent, Environment environment)
    : QWidget(parent), m_roleKey(std::move(roleKey)), m_tier(tier), m_stepsBuilder(std::move(stepsBuilder)),
      m_child(child), m_env(std::move(environment))
{
    setObjectName(QStringLiteral("PortalTutorialTrigger"));
    // Fills each empty Environment member with the app's default implementation.
    if (!m_env.userId) {
        m_env.userId = &signedInUserId;
    }
    if (!m_env.languageCode) {
        m_env.languageCode = [] { return localeProvider().languageCode(); };
    }
    if (!m_env.present) {
        m_env.present = &showPortalTutorial;
    }
    if (!m_env.announcements) {
        m_env.announcements = &portalAnnouncements;
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_child) {
        layout->addWidget(m_child);
    }
    // After the home's first frame.
    QTimer::singleShot(0, this, [this] { run(); });
}

QString PortalTutorialTrigger::seenKey(const QString &userId, const QString &roleKey)
{
    // For example, user "abc" in role "student" gives tutorial_seen_tier_abc_student.
    return QStringLiteral("tutorial_seen_tier_") + userId + QLatin1Char('_') + roleKey;
}

QCoro::Task<void> PortalTutorialTrigger::run()
{
    // The widget can be destroyed while run is suspended, and the QPointer lets it check for that
    // after each await.
    QPointer<PortalTutorialTrigger> self(this);
    // The environment is copied, so the later steps do not read members of a destroyed `this`.
    const Environment env = m_env;
    const std::optional<QString> userId = env.userId();
    const QString language = env.languageCode();
    TutorialSteps steps;
    bool proceed = false;
    try {
        if (userId) {
            const QString key = seenKey(*userId, m_roleKey);
            const int level = tierPosition(m_tier);
            // A missing value reads as -1, so the first visit at any tier shows the tutorial. For
            // example, with a stored level of 1 and a tier position of 2, the tutorial shows and 2
            // is stored; a later run at position 2 shows nothing.
            if (preferences().getInt(key).value_or(-1) < level) {
                steps = m_stepsBuilder(m_tier, language);
                // Stored before anything shows, so closing early counts as seen.
                preferences().setInt(key, level);
                preferences().sync();
                proceed = true;
            }
        }
    } catch (...) {
        proceed = false; // an unusable preference store ends the trigger quietly
    }
    // An empty step list still counts as seen, because the level was already stored.
    if (proceed && self && !steps.empty()) {
        co_await env.present(self, language, std::move(steps));
    }
    const auto announcements = env.announcements(language);
    const std::array<std::pair<QString, TutorialStep>, 2> onePerDevice{
        std::pair{kThemeAnnouncementKey, announcements.first},
        std::pair{kHolidayAnnouncementKey, announcements.second}};
    // The announcements run only when this run newly reached a tutorial level (proceed is true).
    // With no user, an already-seen level or a preference error, none of them are shown.
    for (const auto &[key, step] : onePerDevice) {
        if (!proceed || !self) {
            break;
        }
        bool show = false;
        try {
            // A failure in takeFlag ends the loop before the next announcement.
            show = takeFlag(key);
        } catch (...) {
            proceed = false;
        }
        if (show) {
            TutorialSteps one{step};
            co_await env.present(self, language, std::move(one));
        }
    }
    // `finished` is emitted even when nothing was shown, as long as the widget still exists.
    if (self) {
        Q_EMIT self->finished();
    }
}

} // namespace lumivra::widgets
