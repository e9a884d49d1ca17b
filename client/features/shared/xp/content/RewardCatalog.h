#pragma once

#include "features/shared/content/LocaleTable.h"

#include <QList>
#include <QString>

#include <span>
#include <string_view>

namespace lumivra {

struct RewardOption {
    QString label;
    int xp = 0;
    QString icon; // a Material icon name
};

struct RewardCategory {
    QString name;
    quint32 color = 0; // ARGB
    QList<RewardOption> options;
};

enum class RewardCatalogue { Teacher, Parent };

// One language's names of a catalogue, in display order: each category's name
// followed by the labels of its options. Colours, XP and icons are the same in
// every language.
struct RewardCatalogNames {
    std::span<const char *const> teacher;
    std::span<const char *const> parent;
};

namespace content_en {
const RewardCatalogNames &rewardCatalogNames();
}
namespace content_es {
const RewardCatalogNames &rewardCatalogNames();
}
namespace content_af {
const RewardCatalogNames &rewardCatalogNames();
}
namespace content_zu {
const RewardCatalogNames &rewardCatalogNames();
}
namespace content_st {
const RewardCatalogNames &rewardCatalogNames();
}

inline const RewardCatalogNames &rewardCatalogNamesFor(std::string_view languageCode)
{
    static constexpr LocaleEntry<const RewardCatalogNames &(*)()> byLocale[] = {
        {.code = "en", .value = &content_en::rewardCatalogNames},
        {.code = "es", .value = &content_es::rewardCatalogNames},
        {.code = "af", .value = &content_af::rewardCatalogNames},
        {.code = "zu", .value = &content_zu::rewardCatalogNames},
        {.code = "st", .value = &content_st::rewardCatalogNames},
    };
    return pickLocale(byLocale, languageCode)();
}

// The catalogue's categories with the names of `languageCode` (English when it has none).
QList<RewardCategory> rewardCategories(RewardCatalogue catalogue, std::string_view languageCode);

} // namespace lumivra
