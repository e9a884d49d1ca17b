/*
 * Converts theme packs to and from the names they are stored under.
 */
#include "core/theme/ThemePack.h"

namespace lumivra {

QString themePackName(ThemePack pack)
{
    switch (pack) {
    case ThemePack::defaultPack: return QStringLiteral("defaultPack");
    case ThemePack::spring: return QStringLiteral("spring");
    case ThemePack::summer: return QStringLiteral("summer");
    case ThemePack::autumn: return QStringLiteral("autumn");
    case ThemePack::winter: return QStringLiteral("winter");
    }
    // Reached only by a value outside the enum, which reads as the default pack.
    return QStringLiteral("defaultPack");
}

std::optional<ThemePack> themePackFromName(const QString &name)
{
    // A linear, case-sensitive search; an unknown or empty name gives no pack instead of a
    // default.
    for (ThemePack pack : allThemePacks) {
        if (themePackName(pack) == name) {
            return pack;
        }
    }
    return std::nullopt;
}

} // namespace lumivra
