#pragma once

#include "core/state/Notifier.h"

namespace lumivra {

class AuthStateChanges;

// Tells the router to run its redirect rule again: once when created and once
// for every authentication event.
class RouterRefreshSignal final : public Notifier {
    Q_OBJECT
public:
    explicit RouterRefreshSignal(AuthStateChanges &events, QObject *parent = nullptr);
};

} // namespace lumivra
