/*
 * Builds the parent's plan choice screen: two cards, one for the individual plan and one for the
 * family plan. Each card stores a route and pushes it to the router when clicked. The card is a
 * private frame class that lays out a round icon badge, a title and subtitle, and a chevron.
 */
#include "features/parent/subscription/ParentPlanScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "features/parent/subscription/content/ParentPlanContent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// A tappable row: circular icon, bold title, grey subtitle, chevron.
class PlanChoiceCard final : public QFrame {
public:
    // The route is also set as the "route" property, so it can be read from the widget without
    // access to this private class.
    PlanChoiceCard(const QString &icon, const QString &title, const QString &subtitle, QString route, QWidget *parent)
        : QFrame(parent), m_route(std::move(route))
    {
        setObjectName(QStringLiteral("PlanChoiceCard"));
        setProperty("route", m_route);
        setCursor(Qt::PointingHandCursor);
        // The id selector on the object name limits the border and hover background to the card
        // frame itself, so its child labels do not take on the card's border.
        setStyleSheet(themeStyle(QStringLiteral(
            "#PlanChoiceCard { background: {white}; border: 1px solid {border}; border-radius: %1; }"
            "#PlanChoiceCard:hover { background: {brandWash}; }")).arg(cssPx(theme_radius::card)));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(theme_space::inset, theme_space::beside, theme_space::block, theme_space::beside);
        row->setSpacing(theme_space::beside);
        auto *badge = new QLabel(this);
        badge->setFixedSize(48, 48);
        badge->setAlignment(Qt::AlignCenter);
        // The icon is drawn at 26 pixels inside the 48-pixel badge, scaled by the device pixel
        // ratio for sharp rendering on high-density screens.
        badge->setPixmap(widgets::materialPixmap(icon, QColor::fromRgba(theme_colors::brand), 26, devicePixelRatioF()));
        badge->setStyleSheet(themeStyle(QStringLiteral("background: {brandPale}; border-radius: %1;"))
                                 .arg(cssPx(theme_radius::roundEnds(48))));
        row->addWidget(badge);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(theme_space::lines);
        auto *titleLabel = new QLabel(title, this);
        titleLabel->setWordWrap(true);
        titleLabel->setStyleSheet(themeStyle(QStringLiteral("color: {heading}; font-size: 16px; font-weight: 700;")));
        texts->addWidget(titleLabel);
        auto *subtitleLabel = new QLabel(subtitle, this);
        subtitleLabel->setWordWrap(true);
        subtitleLabel->setStyleSheet(themeStyle(QStringLiteral("color: {muted}; font-size: 13px;")));
        texts->addWidget(subtitleLabel);
        // Stretch factor 1 lets the text column take the spare width, pushing the chevron to the
        // right edge.
        row->addLayout(texts, 1);
        auto *chevron = new QLabel(this);
        chevron->setPixmap(
            widgets::materialPixmap(QStringLiteral("chevron_right"), QColor::fromRgba(theme_colors::muted), 24, devicePixelRatioF()));
        row->addWidget(chevron);
    }

protected:
    // Navigates only on a left-button release inside the card, so a press dragged off the card
    // before release does not navigate.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            routerProvider().push(m_route);
        }
    }

private:
    QString m_route;
};

} // namespace

ParentPlanScreen::ParentPlanScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ParentPlanScreen"));
    const ParentPlanContent &t = localized(parentPlanContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, t.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 560, account_ui::OnBackdrop::Card);
    column->setSpacing(theme_space::block);
    // Both card routes must match the paths registered for the individual and family plan screens.
    column->addWidget(new PlanChoiceCard(QStringLiteral("person"), t.individualTitle, t.individualSubtitle,
                                         QStringLiteral("/parent/individual-plan"), this));
    column->addWidget(new PlanChoiceCard(QStringLiteral("family_restroom"), t.familyTitle, t.familySubtitle,
                                         QStringLiteral("/parent/family-plan"), this));
    // Keeps the two cards at the top of the column when the window is taller than they need.
    column->addStretch(1);
}

} // namespace lumivra
