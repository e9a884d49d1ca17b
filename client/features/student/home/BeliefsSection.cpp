/*
 * The badge column that shows the student's belief count under a serif "B" mark. A tap opens the
 * beliefs journal only when the tier check grants access. setBeliefCount replaces the shown
 * number.
 */
#include "features/student/home/BeliefsSection.h"

#include "core/theme/ThemeColors.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/shell/content/PortalHeaderChromeContent.h"
#include "features/shared/subscription/TierGate.h"

#include <QLabel>

namespace lumivra {

namespace {

// Created without a parent; the BadgeSection constructor reparents it into the column.
QLabel *letterMark()
{
    auto *mark = new QLabel(QStringLiteral("B"));
    mark->setObjectName(QStringLiteral("BeliefsMark"));
    mark->setFixedSize(30, 30);
    mark->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("serif"));
    font.setPixelSize(24);
    font.setBold(true);
    font.setItalic(true);
    mark->setFont(font);
    mark->setStyleSheet(themeStyle(QStringLiteral("color: {star}; background: transparent;")));
    return mark;
}

} // namespace

BeliefsSection::BeliefsSection(SubscriptionTier tier, int beliefCount, const QString &caption, QWidget *parent)
    : BadgeSection(letterMark(), caption, QString::number(beliefCount),
                   [this, tier] {
                       const PortalHeaderChromeContent &chrome =
                           localized(portalHeaderChromeContent(), localeProvider().languageCode());
                       // Platinum is passed as the required tier. The router push happens only
                       // when checkTierAccess returns true.
                       if (checkTierAccess(this, tier, chrome.beliefsJournalDescription, chrome.beliefsJournal,
                                           SubscriptionTier::Platinum)) {
                           routerProvider().push(QStringLiteral("/student/beliefs"));
                       }
                   },
                   parent)
{
    setObjectName(QStringLiteral("BeliefsSection"));
}

// Only the shown text changes, for example 4 becomes "4". The tier captured by the tap handler
// stays as it was.
void BeliefsSection::setBeliefCount(int count) { setValue(QString::number(count)); }

} // namespace lumivra
