#pragma once

#include "core/state/StateValue.h"

namespace lumivra {

// The test-run flag: on while a visitor looks around a portal without an account.
class TestRunActiveNotifier final : public StateValue<bool> {
public:
    explicit TestRunActiveNotifier(QObject *parent = nullptr) : StateValue<bool>(false, parent) {}
    void activate() { set(true); }
    void deactivate() { set(false); }
};

} // namespace lumivra
