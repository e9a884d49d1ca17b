#pragma once

#include <QObject>

namespace lumivra {

class HolidayPackNotifier;
class ThemePackNotifier;

// Recomputes the theme pack and then the holiday whenever the application comes back to the
// foreground, so a new season or holiday shows without a restart.
class ThemeLifecycleRefresher final : public QObject {
    Q_OBJECT
public:
    ThemeLifecycleRefresher(ThemePackNotifier &themes, HolidayPackNotifier &holidays, QObject *parent = nullptr);

    void onForeground();

private:
    ThemePackNotifier &m_themes;
    HolidayPackNotifier &m_holidays;
    bool m_wasActive = true;
};

} // namespace lumivra
