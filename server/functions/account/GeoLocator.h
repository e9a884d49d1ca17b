#pragma once

#include <QHostAddress>
#include <QString>

#include <memory>
#include <optional>

namespace lumivra::functions::account {

// Finds the country (and, where the database knows it, the region such as a
// US state) of an IP address in a MaxMind-format database. Without a
// database, or for private and loopback addresses, nothing is found.
class GeoLocator final {
public:
    struct Place {
        QString countryCode; // ISO 3166-1 alpha-2, upper case
        QString regionCode;  // ISO 3166-2 subdivision without the country part; may be empty
    };

    // `databasePath` empty: the usual system locations are tried.
    explicit GeoLocator(const QString &databasePath);
    ~GeoLocator();
    GeoLocator(const GeoLocator &) = delete;
    GeoLocator &operator=(const GeoLocator &) = delete;

    [[nodiscard]] bool isAvailable() const;
    [[nodiscard]] std::optional<Place> locate(const QHostAddress &address) const;

private:
    struct Database;
    std::unique_ptr<Database> m_database;
};

} // namespace lumivra::functions::account
