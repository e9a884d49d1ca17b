/*
 * Builds the XP column of the student's badge. A 30-pixel mark is painted as a soft green glow
 * with a shaded orb at its centre, then handed to BadgeSection with the caption and the XP total
 * as text. A tap opens the XP info dialog in the language that is current at the moment of the
 * tap.
 */
#include "features/student/home/XpSection.h"

#include "core/theme/ThemeColors.h"

#include "core/i18n/LocaleNotifier.h"
#include "features/student/home/XpInfoDialog.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRadialGradient>

namespace lumivra {

namespace {

constexpr int kMarkSize = 30;

QLabel *orbMark(qreal ratio)
{
    QPixmap pixmap(QSize(kMarkSize, kMarkSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // With a 30-unit mark the centre is (15, 15), and the glow fills the whole circle.
    const QPointF centre(kMarkSize / 2.0, kMarkSize / 2.0);
    QRadialGradient glow(centre, kMarkSize / 2.0);
    // The glow fades from alpha 170 at the centre to fully transparent at the rim.
    glow.setColorAt(0.0, QColor(74, 222, 128, 170));
    glow.setColorAt(1.0, QColor(74, 222, 128, 0));
    painter.setBrush(glow);
    painter.drawEllipse(centre, kMarkSize / 2.0, kMarkSize / 2.0);
    // The orb's gradient centre is moved 2 units up and left, with radius 8. This puts the light
    // colour off-centre on the 7-unit orb, so it reads as a highlight.
    QRadialGradient orb(centre - QPointF(2, 2), 8);
    orb.setColorAt(0.0, QColor(theme_colors::xpOrbLight));
    orb.setColorAt(0.6, QColor(theme_colors::xpOrb));
    orb.setColorAt(1.0, QColor(theme_colors::xpOrbDark));
    painter.setBrush(orb);
    painter.drawEllipse(centre, 7, 7);
    painter.end();
    auto *mark = new QLabel;
    mark->setObjectName(QStringLiteral("XpMark"));
    mark->setFixedSize(kMarkSize, kMarkSize);
    mark->setPixmap(pixmap);
    return mark;
}

} // namespace

XpSection::XpSection(int xpTotal, const QString &caption, QWidget *parent)
    : BadgeSection(orbMark(parent ? parent->devicePixelRatioF() : 1.0), caption, QString::number(xpTotal),
                   [this] {
                       // The dialog is parented to the top-level window rather than to this
                       // section. It reads the language code at tap time, so a language change
                       // made after the badge was built is still picked up.
                       auto *dialog = new XpInfoDialog(localeProvider().languageCode(), window());
                       // With WA_DeleteOnClose, each tap creates a dialog that deletes itself once
                       // it closes.
                       dialog->setAttribute(Qt::WA_DeleteOnClose);
                       // open() shows the dialog window-modal and returns at once, so the lambda
                       // does not block.
                       dialog->open();
                   },
                   parent)
{
    setObjectName(QStringLiteral("XpSection"));
}

} // namespace lumivra
