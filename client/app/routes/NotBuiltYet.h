#pragma once

#include "core/widgets/routing/ScreenRegistrar.h"

namespace lumivra {

// Marks every route whose screen is not built yet (the one list of placeholders).
void markNotBuiltYet(ScreenRegistrar &r);

} // namespace lumivra
