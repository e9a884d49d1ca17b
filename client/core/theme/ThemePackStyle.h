#pragma once

#include "core/theme/ParticleKind.h"
#include "core/theme/ThemePack.h"

#include <QColor>

namespace lumivra {

// Background gradient and falling particles of one pack.
struct ThemePackStyle {
    QColor gradientTop;
    QColor gradientBottom;
    ParticleKind particles = ParticleKind::none;
};

ThemePackStyle themePackStyle(ThemePack pack);

} // namespace lumivra
