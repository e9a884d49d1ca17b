#pragma once

#include "core/state/Notifier.h"

#include <QObject>
#include <QString>

#include <optional>

namespace lumivra {

// Where the device is, as far as the backend could tell; both parts unknown at first.
struct DeviceLocation {
    std::optional<QString> countryCode;
    std::optional<QString> regionCode;
    bool operator==(const DeviceLocation &) const = default;
};

class DeviceLocationNotifier final : public Notifier {
    Q_OBJECT
public:
    using Notifier::Notifier;

    const DeviceLocation &value() const { return m_value; }
    void set(std::optional<QString> countryCode, std::optional<QString> regionCode);

private:
    DeviceLocation m_value;
};

} // namespace lumivra
