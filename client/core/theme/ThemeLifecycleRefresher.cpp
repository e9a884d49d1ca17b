/*
 * Watches the GUI application's state and, each time it becomes active after being inactive,
 * refreshes the theme pack and then the holiday through the two notifiers it holds by reference.
 */
#include "core/theme/ThemeLifecycleRefresher.h"

#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemePackNotifier.h"

#include <QGuiApplication>

namespace lumivra {

ThemeLifecycleRefresher::ThemeLifecycleRefresher(ThemePackNotifier &themes, HolidayPackNotifier &holidays,
                                                 QObject *parent)
    : QObject(parent), m_themes(themes), m_holidays(holidays)
{
    // Without a GUI application the cast yields null and nothing is connected; then only a direct
    // call to `onForeground` refreshes.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_wasActive = app->applicationState() == Qt::ApplicationActive;
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            const bool active = state == Qt::ApplicationActive;
            // Only a change from inactive to active refreshes; reports of the active state that
            // follow one another do not repeat the refresh.
            if (active && !m_wasActive) {
                onForeground();
            }
            m_wasActive = active;
        });
    }
}

void ThemeLifecycleRefresher::onForeground()
{
    // The theme pack is refreshed before the holiday.
    m_themes.refresh();
    m_holidays.refresh();
}

} // namespace lumivra
