#include "features/shared/portal_home/PortalHomePage.h"

#include "core/auth/AuthProviders.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/PortalHeader.h"
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumivra {

namespace {

constexpr int kHomeMaxWidth = 720;

// The tutorial belongs to the user whose home this is: none in test runs, and
// none when another user's portal is only being previewed.
std::optional<QString> ownerSignedIn(const QString &profileId)
{
    if (testRunActiveProvider().value()) {
        return std::nullopt;
    }
    const std::optional<QString> userId = currentUserIdProvider().value();
    if (!userId || *userId != profileId) {
        return std::nullopt;
    }
    return userId;
}

// The home's own scrolling column. Unlike the forms' column it never sits on a
// card: the header is drawn for the backdrop, and each tile is its own card.
QVBoxLayout *scrollingColumn(QWidget *page, QVBoxLayout *pageLayout)
{
    auto *scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("homeScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, #homeCanvas { background: transparent; }"));
    auto *canvas = new QWidget(scroll);
    canvas->setObjectName(QStringLiteral("homeCanvas"));
    auto *row = new QHBoxLayout(canvas);
    row->setContentsMargins(24, 16, 24, 24);
    auto *column = new QWidget(canvas);
    column->setMaximumWidth(kHomeMaxWidth);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(column, 100);
    row->addStretch(1);
    scroll->setWidget(canvas);
    scroll->viewport()->setAutoFillBackground(false);
    pageLayout->addWidget(scroll, 1);
    return columnLayout;
}

} // namespace

PortalHomePage::PortalHomePage(const Profile &profile, const QString &roleKey,
                               widgets::PortalTutorialTrigger::StepsBuilder steps, std::function<void()> onSettings,
                               QWidget *parent)
    : QWidget(parent)
{
    auto *page = new QWidget();
    page->setObjectName(QStringLiteral("PortalHomeContent"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_column = scrollingColumn(page, pageLayout);
    m_column->setSpacing(widgets::ActionTile::kSpacing);
    m_column->addWidget(new widgets::PortalHeader(profile, std::move(onSettings), page));
    m_column->addSpacing(8);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    widgets::PortalTutorialTrigger::Environment environment;
    environment.userId = [profileId = profile.id] { return ownerSignedIn(profileId); };
    m_trigger = new widgets::PortalTutorialTrigger(roleKey, profile.tier, std::move(steps), page, this, environment);
    layout->addWidget(m_trigger);
}

} // namespace lumivra
