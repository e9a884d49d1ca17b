#pragma once

#include <QString>

#include <array>
#include <optional>

namespace lumivra {

// The seasonal look of the application, stored by these names.
enum class ThemePack { defaultPack, spring, summer, autumn, winter };

inline constexpr std::array<ThemePack, 5> allThemePacks{
    ThemePack::defaultPack, ThemePack::spring, ThemePack::summer, ThemePack::autumn, ThemePack::winter};

QString themePackName(ThemePack pack);
std::optional<ThemePack> themePackFromName(const QString &name);

} // namespace lumivra
