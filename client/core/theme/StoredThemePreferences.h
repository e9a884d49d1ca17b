#pragma once

#include "core/theme/ThemePreferences.h"

namespace lumivra {

// The appearance choices kept in the device's preference store. The store is looked up on every
// access, so a store reopened elsewhere (tests) is followed; a failing store reads as empty and
// ignores writes, which leaves the appearance automatic.
class StoredThemePreferences final : public ThemePreferences {
public:
    std::optional<QString> readString(const QString &key) const override;
    std::optional<qint64> readInteger(const QString &key) const override;
    void writeString(const QString &key, const QString &value) override;
    void writeInteger(const QString &key, qint64 value) override;
    void remove(const QString &key) override;
};

} // namespace lumivra
