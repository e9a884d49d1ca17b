#pragma once

#include "core/auth/Profile.h"
#include "core/widgets/tutorial/PortalTutorialTrigger.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace lumivra {

// The frame of a teacher or parent home: the tutorial trigger around a
// scrolling column that starts with the portal header.
class PortalHomePage final : public QWidget {
    Q_OBJECT
public:
    PortalHomePage(const Profile &profile, const QString &roleKey, widgets::PortalTutorialTrigger::StepsBuilder steps,
                   std::function<void()> onSettings, QWidget *parent = nullptr);

    // The column under the header, for the home's tiles.
    [[nodiscard]] QVBoxLayout *column() const { return m_column; }
    [[nodiscard]] widgets::PortalTutorialTrigger *trigger() const { return m_trigger; }

private:
    QVBoxLayout *m_column;
    widgets::PortalTutorialTrigger *m_trigger;
};

} // namespace lumivra
