/*
 * Shows the agents' leaderboard as a RefreshableList with one card per LeaderboardEntry from the
 * shared leaderboard provider. A pull to refresh only invalidates the provider. The provider's
 * changed signal then drives render(), which lets the list show its loading, failure or empty
 * state and otherwise rebuilds every card. The signed-in agent's card is found by comparing the
 * current user id with each entry's agentId, and it gets a pale brand background, a bold name and
 * the localized "you" suffix.
 */
#include "features/agent/leaderboard/AgentLeaderboardScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "features/agent/leaderboard/LeaderboardProvider.h"
#include "features/agent/leaderboard/content/AgentLeaderboardContent.h"
#include "core/widgets/kit/RefreshableList.h"

#include <QHBoxLayout>
#include <QLabel>

namespace lumivra {

namespace {

// Width and height of the rank badge in pixels. The same value goes to theme_radius::roundEnds to
// get the badge's corner radius.
constexpr int kBadgeSize = 44;

// Builds one card from the entry's rank, name and sales count, with colours from
// rankColors(entry.rank). The frame is created without a parent, so it belongs to whatever the
// caller adds it to.
QWidget *entryCard(const LeaderboardEntry &entry, bool own, const AgentLeaderboardContent &texts)
{
    const RankColors colors = rankColors(entry.rank);
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("leaderboardRow"));
    card->setProperty("ownEntry", own);
    card->setStyleSheet(QStringLiteral("QFrame#leaderboardRow { background: %1; border-radius: %2; }")
                            .arg(own ? themeStyle(QStringLiteral("{brandPale}")) : QStringLiteral("white"))
                            .arg(cssPx(theme_radius::card)));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(theme_space::beside, theme_space::list, theme_space::inset, theme_space::list);
    row->setSpacing(theme_space::beside);

    auto *badge = new QLabel(QStringLiteral("#") + QString::number(entry.rank), card);
    badge->setObjectName(QStringLiteral("leaderboardBadge"));
    badge->setFixedSize(kBadgeSize, kBadgeSize);
    badge->setAlignment(Qt::AlignCenter);
    badge->setProperty("badgeColor", colors.badge.name());
    badge->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: %3; font-weight: 700;")
                             .arg(colors.badge.name(), colors.text.name())
                             .arg(cssPx(theme_radius::roundEnds(kBadgeSize))));
    row->addWidget(badge);

    // For the own card the suffix is appended directly. With English texts, "Sam" becomes "Sam
    // (You)", which is why each youSuffix starts with a space.
    auto *name = new QLabel(own ? entry.displayName + texts.youSuffix : entry.displayName, card);
    name->setObjectName(QStringLiteral("leaderboardName"));
    name->setStyleSheet(themeStyle(QStringLiteral("font-size: 15px; color: {heading}; font-weight: %1;")).arg(own ? 700 : 500));
    // Stretch factor 1 gives the name all spare width, which pushes the sales count to the right
    // edge.
    row->addWidget(name, 1);

    auto *sales = new QLabel(salesLabel(entry.salesCount, texts.sale, texts.sales), card);
    sales->setObjectName(QStringLiteral("leaderboardSales"));
    sales->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700; color: %1;").arg(colors.salesText.name()));
    row->addWidget(sales);
    return card;
}

} // namespace

AgentLeaderboardScreen::AgentLeaderboardScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AgentLeaderboardScreen"));
    // The title is taken once, in the locale that is current at construction; it is not rebuilt on
    // later locale changes.
    const AgentLeaderboardContent &texts = localized(agentLeaderboardContent(), localeProvider().languageCode());
    m_list = RefreshableList::fillScreen(this, texts.title);
    connect(m_list, &RefreshableList::refreshRequested, this, &AgentLeaderboardScreen::refresh);
    // Every provider change re-renders the screen. The direct render() call after connecting draws
    // whatever state the provider already holds, without waiting for a signal.
    connect(&leaderboardProvider(), &Notifier::changed, this, &AgentLeaderboardScreen::render);
    render();
}

void AgentLeaderboardScreen::refresh()
{
    // Only marks the cached leaderboard stale. Nothing is redrawn here; any redraw comes through
    // the changed signal connected in the constructor.
    leaderboardProvider().invalidate();
}

void AgentLeaderboardScreen::render()
{
    const AgentLeaderboardContent &texts = localized(agentLeaderboardContent(), localeProvider().languageCode());
    const auto &state = leaderboardProvider().value();
    // A false return means the list is showing a non-data state, such as the loadFailed text or
    // the empty text, so no cards are built.
    if (!m_list->showStateOf(state, texts.loadFailed, texts.empty)) {
        return;
    }
    // With no signed-in user (nullopt), no card is marked as own. Otherwise every entry whose
    // agentId equals the id is highlighted.
    const std::optional<QString> me = currentUserIdProvider().value();
    QList<QWidget *> items;
    for (const LeaderboardEntry &entry : state.data()) {
        items.append(entryCard(entry, me && *me == entry.agentId, texts));
    }
    m_list->showItems(items);
}

} // namespace lumivra
