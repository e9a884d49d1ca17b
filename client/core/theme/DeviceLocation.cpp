/*
 * Replaces both parts at once and emits changed every time, even when nothing differs.
 */
#include "core/theme/DeviceLocation.h"

namespace lumivra {

void DeviceLocationNotifier::set(std::optional<QString> countryCode, std::optional<QString> regionCode)
{
    m_value = DeviceLocation{std::move(countryCode), std::move(regionCode)};
    emit changed();
}

} // namespace lumivra
