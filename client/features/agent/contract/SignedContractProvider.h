#pragma once

#include "core/state/AsyncHolder.h"

namespace lumivra {

using SignedContractHolder = AsyncHolder<bool>;

// Whether the signed-in user has signed the agent referral agreement (false
// when nobody is signed in). Reloads when the user changes; invalidate after a signing.
SignedContractHolder &hasSignedAgentContractProvider();

} // namespace lumivra
