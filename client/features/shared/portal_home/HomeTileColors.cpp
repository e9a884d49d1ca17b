#include "features/shared/portal_home/HomeTileColors.h"

#include "core/theme/VeyTheme.h"

namespace lumivra::home_colors {

QColor themeColor()
{
    // Every pack shares the scheme's primary colour; only backgrounds differ.
    static const QColor primary = buildVeyTheme(ThemePack::defaultPack, false).primary;
    return primary;
}

} // namespace lumivra::home_colors
