#pragma once

#include "core/auth/Profile.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QLabel;

class QToolButton;

namespace lumivra::widgets {

class TierChip;

// The row at the top of every portal home: "Hello, <name>" with the user's
// code below, the role switch for test accounts, the settings button and the tier chip.
class PortalHeader final : public QWidget {
    Q_OBJECT
public:
    // What lies behind the header: a holiday backdrop, or a seasonal gradient.
    struct Backdrop {
        bool holidayActive = false;
        bool seasonalPack = false; // a pack other than the default
    };

    PortalHeader(const Profile &profile, std::function<void()> onSettings, QWidget *parent = nullptr);

    // Recolours the texts for what lies behind them (white over holiday scenes and seasonal gradients).
    void setBackdrop(Backdrop backdrop);
    static QColor greetingColor(Backdrop backdrop);
    static QColor codeColor(Backdrop backdrop);

private:
    QLabel *m_greeting;
    QLabel *m_code;
    QToolButton *m_settings;
    TierChip *m_chip;
};

} // namespace lumivra::widgets
