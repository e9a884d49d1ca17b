#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace lumivra {

// Start-up cannot go on: the backend configuration is missing or unusable.
class ConfigurationError final : public std::runtime_error {
public:
    explicit ConfigurationError(const QString &message) : std::runtime_error(message.toStdString()) {}
    [[nodiscard]] QString message() const { return QString::fromStdString(what()); }
};

} // namespace lumivra
