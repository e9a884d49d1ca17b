/*
 * Builds the plan column of the student's badge. A 30-pixel round mark is painted with the tier's
 * gradient and a white star, then handed to BadgeSection with the caption and the tier's display
 * name. A tap on the section pushes the upgrade-plan route.
 */
#include "features/student/home/TierSection.h"

#include "core/router/RouterProvider.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "features/shared/subscription/TierOption.h"
#include "features/student/home/StudentTierStyle.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace lumivra {

namespace {

constexpr int kDiameter = 30;

QLabel *tierMark(SubscriptionTier tier, qreal ratio)
{
    // The pixmap is sized in device pixels and then tagged with the ratio, so the drawing below
    // stays in 30-unit logical coordinates but renders sharply on high-density screens.
    QPixmap pixmap(QSize(kDiameter, kDiameter) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto [start, end] = studentTierGradient(tier);
    QLinearGradient gradient(0, 0, kDiameter, 0);
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QRectF(0, 0, kDiameter, kDiameter));
    // The star is 18 units wide, so the offset (30 - 18) / 2 = 6 centres it inside the circle.
    painter.drawPixmap(QPointF(6, 6), widgets::materialPixmap(QStringLiteral("star"), Qt::white, 18, ratio));
    painter.end();
    auto *mark = new QLabel;
    mark->setObjectName(QStringLiteral("TierMark"));
    mark->setFixedSize(kDiameter, kDiameter);
    mark->setPixmap(pixmap);
    return mark;
}

} // namespace

TierSection::TierSection(SubscriptionTier tier, const QString &caption, QWidget *parent)
    : BadgeSection(tierMark(tier, parent ? parent->devicePixelRatioF() : 1.0), caption, tierDisplayName(tier),
                   [] { routerProvider().push(QStringLiteral("/upgrade-plan")); }, parent)
{
    setObjectName(QStringLiteral("TierSection"));
}

} // namespace lumivra
