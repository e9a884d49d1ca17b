/*
 * Finds ISO country and subdivision codes for IP addresses in a libmaxminddb database; when the
 * library is not compiled in, it finds nothing. The constructor memory-maps the first candidate
 * file that opens and sets Database::open. Both isAvailable and locate check that flag, and the
 * Database destructor closes the file only if it was opened. Database is defined only in this
 * file, so the header needs no maxminddb include.
 */
#include "functions/account/GeoLocator.h"

#include <QFileInfo>
#include <QStringList>

#ifdef LUMIVRA_HAVE_MAXMINDDB
#include <maxminddb.h>
#endif

namespace lumivra::functions::account {

#ifdef LUMIVRA_HAVE_MAXMINDDB

struct GeoLocator::Database {
    MMDB_s mmdb{};
    bool open = false;
    ~Database()
    {
        if (open) {
            MMDB_close(&mmdb);
        }
    }
};

namespace {

// path is a nullptr-terminated list of keys and array indices. A missing value, or a value of any
// type other than UTF-8 string, gives an empty QString, not an error.
QString stringAt(MMDB_entry_s *entry, const char *const *path)
{
    MMDB_entry_data_s data{};
    if (MMDB_aget_value(entry, &data, path) != MMDB_SUCCESS || !data.has_data
        || data.type != MMDB_DATA_TYPE_UTF8_STRING) {
        return {};
    }
    return QString::fromUtf8(data.utf8_string, int(data.data_size));
}

} // namespace

GeoLocator::GeoLocator(const QString &databasePath) : m_database(std::make_unique<Database>())
{
    // With no configured path, city files are tried before country files, so a region is available
    // whenever a city file opens first.
    const QStringList candidates = databasePath.isEmpty()
                                       ? QStringList{QStringLiteral("/usr/share/GeoIP/GeoLite2-City.mmdb"),
                                                     QStringLiteral("/var/lib/GeoIP/GeoLite2-City.mmdb"),
                                                     QStringLiteral("/usr/share/GeoIP/dbip-city-lite.mmdb"),
                                                     QStringLiteral("/usr/share/GeoIP/GeoLite2-Country.mmdb"),
                                                     QStringLiteral("/var/lib/GeoIP/GeoLite2-Country.mmdb"),
                                                     QStringLiteral("/usr/share/GeoIP/dbip-country-lite.mmdb")}
                                       : QStringList{databasePath};
    for (const QString &path : candidates) {
        // The path is made absolute and encoded in the local 8-bit encoding for the C API. The
        // first file that opens ends the search; if none opens, open stays false and every lookup
        // finds nothing.
        if (QFileInfo(path).isReadable()
            && MMDB_open(QFileInfo(path).absoluteFilePath().toLocal8Bit().constData(), MMDB_MODE_MMAP,
                         &m_database->mmdb) == MMDB_SUCCESS) {
            m_database->open = true;
            return;
        }
    }
}

bool GeoLocator::isAvailable() const { return m_database->open; }

std::optional<GeoLocator::Place> GeoLocator::locate(const QHostAddress &address) const
{
    // Addresses that are not global, or that are site-local or unique-local, are never looked up.
    if (!m_database->open || address.isNull() || !address.isGlobal() || address.isSiteLocal()
        || address.isUniqueLocalUnicast()) {
        return std::nullopt;
    }
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4); // also unwraps IPv4-mapped IPv6
    // The string lookup gets dotted IPv4 text for IPv4 and IPv4-mapped addresses, and normal IPv6
    // text otherwise.
    const QByteArray text = (isV4 ? QHostAddress(v4) : address).toString().toLatin1();
    int gaiError = 0;
    int mmdbError = MMDB_SUCCESS;
    MMDB_lookup_result_s result = MMDB_lookup_string(&m_database->mmdb, text.constData(), &gaiError, &mmdbError);
    // A text parse failure, a database error or no matching network each give nullopt.
    if (gaiError != 0 || mmdbError != MMDB_SUCCESS || !result.found_entry) {
        return std::nullopt;
    }
    static const char *const kCountry[] = {"country", "iso_code", nullptr};
    // Only the first subdivision is read; its iso_code holds the region part alone.
    static const char *const kRegion[] = {"subdivisions", "0", "iso_code", nullptr};
    Place place{stringAt(&result.entry, kCountry).toUpper(), stringAt(&result.entry, kRegion).toUpper()};
    // A missing or malformed country string makes the whole place unknown, even when a region was
    // found.
    if (place.countryCode.size() != 2) {
        return std::nullopt;
    }
    return place;
}

#else

// Without the library, the given path is ignored, isAvailable is always false and locate always
// gives nullopt.
struct GeoLocator::Database {};

GeoLocator::GeoLocator(const QString &) : m_database(std::make_unique<Database>()) {}

bool GeoLocator::isAvailable() const { return false; }

std::optional<GeoLocator::Place> GeoLocator::locate(const QHostAddress &) const { return std::nullopt; }

#endif

GeoLocator::~GeoLocator() = default;

} // namespace lumivra::functions::account
