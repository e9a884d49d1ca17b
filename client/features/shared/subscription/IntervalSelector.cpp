/*
 * Builds a two-button segmented control. The buttons sit in an exclusive group and write back
 * through setInterval, which keeps the stored value and the checked button in step and signals
 * only real changes.
 */
#include "features/shared/subscription/IntervalSelector.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "features/shared/subscription/data/SubscriptionRepository.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace lumivra {

IntervalSelector::IntervalSelector(const QString &monthly, const QString &yearly, QString interval, QWidget *parent)
    : QWidget(parent), m_interval(std::move(interval))
{
    setObjectName(QStringLiteral("IntervalSelector"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    // Builds one half of the control. `side` rounds only the outer corners so the two halves meet
    // flush, and the stretch of 1 gives both halves equal width.
    const auto segment = [&](const QString &label, const QString &name, const QString &side) {
        auto *button = new QPushButton(account_ui::buttonText(label), this);
        button->setObjectName(name);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(38);
        button->setStyleSheet(themeStyle(QStringLiteral(
            "QPushButton { background: {white}; color: {body}; border: 1px solid {borderStrong}; padding: 6px 18px; %1 }"
            "QPushButton:checked { background: {brandPale}; color: {appBarText}; border-color: {brand}; font-weight: 600; }"))
                                  .arg(side));
        group->addButton(button);
        row->addWidget(button, 1);
        return button;
    };
    const QString radius = cssPx(theme_radius::button);
    m_month = segment(monthly, QStringLiteral("MonthlySegment"),
                      QStringLiteral("border-top-left-radius: %1; border-bottom-left-radius: %1;").arg(radius));
    m_year = segment(yearly, QStringLiteral("YearlySegment"),
                     QStringLiteral("border-top-right-radius: %1; border-bottom-right-radius: %1;").arg(radius));
    // Runs with the value just stored, so it only normalises that value and checks the matching
    // button; no signal fires during construction.
    setInterval(m_interval);
    connect(m_month, &QPushButton::clicked, this, [this] { setInterval(QString(kMonthInterval)); });
    connect(m_year, &QPushButton::clicked, this, [this] { setInterval(QString(kYearInterval)); });
}

void IntervalSelector::setInterval(const QString &interval)
{
    const bool changed = interval != m_interval;
    // Any input other than the year value is stored as the month value, so the control always
    // holds one of its two values.
    m_interval = interval == kYearInterval ? QString(kYearInterval) : QString(kMonthInterval);
    m_month->setChecked(m_interval == kMonthInterval);
    m_year->setChecked(m_interval == kYearInterval);
    // Clicking the segment that is already checked arrives here with the same value and emits
    // nothing.
    if (changed) {
        Q_EMIT intervalChanged(m_interval);
    }
}

} // namespace lumivra
