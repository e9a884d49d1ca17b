/*
 * Shows the three status sections in a shadowed panel that floats slowly up and down inside a
 * slightly taller host widget. The host reserves 2 × kTravel for the float plus kShadowRoom below.
 * placePanel positions the panel from m_offset, which a looping animation updates. The animation
 * starts on the first show, pauses on hide and resumes on show. Each finished run reverses
 * direction and starts again.
 */
#include "features/student/home/StudentStatusBadge.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/shell/content/PortalHeaderChromeContent.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "features/student/home/BeliefsSection.h"
#include "features/student/home/TierSection.h"
#include "features/student/home/XpSection.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace lumivra {

namespace {

constexpr int kTravel = 2;       // pixels up and down
constexpr int kFloatMs = 4000;   // one way
constexpr int kShadowRoom = 10;  // below the panel, for its shadow

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedWidth(1);
    line->setStyleSheet(themeStyle(QStringLiteral("background: {white@46}; border: none;")));
    return line;
}

} // namespace

StudentStatusBadge::StudentStatusBadge(const Profile &profile, int beliefCount, QWidget *parent)
    : QWidget(parent), m_panel(new QFrame(this))
{
    setObjectName(QStringLiteral("StudentStatusBadge"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const PortalHeaderChromeContent &chrome = localized(portalHeaderChromeContent(), localeProvider().languageCode());

    m_panel->setObjectName(QStringLiteral("StudentStatusBadgePanel"));
    m_panel->setStyleSheet(themeStyle(QStringLiteral("QFrame#StudentStatusBadgePanel { background: {heading@217}; "
                                          "border: 1px solid {white@64}; border-radius: %1; }"))
                               .arg(cssPx(theme_radius::panel)));
    auto *shadow = new QGraphicsDropShadowEffect(m_panel);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 5);
    shadow->setColor(QColor(0, 0, 0, 90));
    m_panel->setGraphicsEffect(shadow);

    auto *row = new QHBoxLayout(m_panel);
    row->setContentsMargins(theme_space::gap, theme_space::small, theme_space::gap, theme_space::small);
    row->setSpacing(0);
    m_tier = new TierSection(profile.tier, chrome.plan, m_panel);
    m_xp = new XpSection(profile.xpTotal, chrome.xp, m_panel);
    m_beliefs = new BeliefsSection(profile.tier, beliefCount, chrome.reasons, m_panel);
    // A stretch of 1 on each section splits the panel's width evenly among the three, with the
    // 1-pixel dividers between them.
    row->addWidget(m_tier, 1);
    row->addWidget(divider(m_panel));
    row->addWidget(m_xp, 1);
    row->addWidget(divider(m_panel));
    row->addWidget(m_beliefs, 1);

    m_float = new QVariantAnimation(this);
    m_float->setStartValue(double(-kTravel));
    m_float->setEndValue(double(kTravel));
    m_float->setDuration(kFloatMs);
    m_float->setEasingCurve(QEasingCurve::InOutSine);
    connect(m_float, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_offset = value.toDouble();
        placePanel();
    });
    // Forward, then back, for ever.
    connect(m_float, &QVariantAnimation::finished, this, [this] {
        // Toggling the direction turns the one-way 4000 ms run into an endless back-and-forth, and
        // the sine easing slows the panel at each end.
        m_float->setDirection(m_float->direction() == QAbstractAnimation::Forward ? QAbstractAnimation::Backward
                                                                                   : QAbstractAnimation::Forward);
        m_float->start();
    });
}

void StudentStatusBadge::setBeliefCount(int count) { m_beliefs->setBeliefCount(count); }

QSize StudentStatusBadge::sizeHint() const
{
    const QSize panel = m_panel->sizeHint();
    // For example, a panel hint 60 high gives a host hint of 60 + 4 + 10 = 74, enough for every
    // float position plus the shadow.
    return {panel.width(), panel.height() + 2 * kTravel + kShadowRoom};
}

QSize StudentStatusBadge::minimumSizeHint() const
{
    const QSize panel = m_panel->minimumSizeHint();
    // The height uses the panel's preferred height rather than its minimum, so the minimum matches
    // the hint and the panel is never squeezed vertically.
    return {panel.width(), m_panel->sizeHint().height() + 2 * kTravel + kShadowRoom};
}

void StudentStatusBadge::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePanel();
}

void StudentStatusBadge::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A paused run resumes where it stopped; a stopped one, as on the first show, starts from the
    // beginning.
    if (m_float->state() == QAbstractAnimation::Paused) {
        m_float->resume();
    } else if (m_float->state() == QAbstractAnimation::Stopped) {
        m_float->start();
    }
}

void StudentStatusBadge::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_float->state() == QAbstractAnimation::Running) {
        m_float->pause();
    }
}

void StudentStatusBadge::placePanel()
{
    // y = kTravel + the rounded offset: 2 at rest, and between 0 and 4 while floating. The panel
    // spans the full width at its preferred height.
    m_panel->setGeometry(0, kTravel + int(std::lround(m_offset)), width(), m_panel->sizeHint().height());
}

} // namespace lumivra
