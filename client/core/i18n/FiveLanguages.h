#pragma once

#include "core/i18n/Localized.h"

namespace lumivra {

// A record in each of the five interface languages, as a LocalizedMap.
template <typename T>
LocalizedMap<T> inFiveLanguages(const T &en, const T &es, const T &af, const T &zu, const T &st)
{
    return LocalizedMap<T>{{QStringLiteral("en"), en},
                           {QStringLiteral("es"), es},
                           {QStringLiteral("af"), af},
                           {QStringLiteral("zu"), zu},
                           {QStringLiteral("st"), st}};
}

} // namespace lumivra
