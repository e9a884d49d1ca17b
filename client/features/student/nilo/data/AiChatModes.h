#pragma once

#include <QString>

#include <vector>

namespace lumivra {

// One of Nilo's modes as a route opens it. These texts are the same in every language.
struct AiChatMode {
    QString route;
    QString persona;  // the mode key the relay knows
    QString title;
    QString status;
    QString opening;  // sent first, never shown
};

const std::vector<AiChatMode> &aiChatModes();
// The mode of `route`, or nullptr.
const AiChatMode *aiChatModeForRoute(const QString &route);

} // namespace lumivra
