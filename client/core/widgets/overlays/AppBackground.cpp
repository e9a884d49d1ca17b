/*
 * Stacks a pack gradient and a holiday backdrop over the whole widget. The backdrop is shown only
 * while a holiday is set, and the gradient otherwise. Both children are resized to fill the widget
 * on every resize, and mouse input passes through to what lies beneath.
 */
#include "core/widgets/overlays/AppBackground.h"

#include "core/widgets/overlays/HolidayBackdrop.h"
#include "core/widgets/overlays/PackGradientBackground.h"

namespace lumivra {

AppBackground::AppBackground(QWidget *parent)
    : QWidget(parent), m_gradient(new PackGradientBackground(this)), m_backdrop(new HolidayBackdrop(this))
{
    setObjectName(QStringLiteral("AppBackground"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_backdrop->hide();
}

void AppBackground::setPack(ThemePack pack)
{
    m_gradient->setPack(pack);
}

void AppBackground::setHoliday(std::optional<HolidayPack> holiday)
{
    m_backdrop->setHoliday(holiday);
    // std::nullopt hides the backdrop and shows the gradient again.
    m_backdrop->setVisible(holiday.has_value());
    m_gradient->setVisible(!holiday.has_value());
}

void AppBackground::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_gradient->setGeometry(rect());
    m_backdrop->setGeometry(rect());
}

} // namespace lumivra
