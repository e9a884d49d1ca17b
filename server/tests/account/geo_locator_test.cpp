/*
 * Tests GeoLocator against a tiny MaxMind-format database that is built in memory and written to a
 * temporary file, then checks hemisphereOfCountry. TinyMmdb encodes one data record holding a
 * country code and a subdivision code. Its search tree follows the bits of one network prefix, so
 * only addresses under that prefix reach the record. writeTo must succeed before the locator opens
 * the file.
 */
#include "functions/account/GeoLocator.h"
#include "functions/account/Hemisphere.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using lumivra::functions::account::GeoLocator;
using lumivra::functions::account::hemisphereOfCountry;

namespace {

// A minimal MaxMind DB (format 2.0, IPv4, 24-bit records) in which one
// network maps to one record: enough to read back what the locator looks up.
class TinyMmdb {
public:
    // The bytes are laid out in this order: the search tree, sixteen zero bytes, the data section,
    // then the metadata map. Every string and map must stay under 29 bytes or entries, because the
    // size is stored in the control byte's low five bits.
    TinyMmdb(quint32 network, int prefixLength, const QByteArray &country, const QByteArray &region)
    {
        // There is one tree node per prefix bit, and node i decides bit i of the address.
        const quint32 nodeCount = quint32(prefixLength);
        QByteArray data;
        appendMap(data, 2);
        appendString(data, "country");
        appendMap(data, 1);
        appendString(data, "iso_code");
        appendString(data, country);
        appendString(data, "subdivisions");
        data.append(char(1)).append(char(11 - 7)); // array of one element
        appendMap(data, 1);
        appendString(data, "iso_code");
        appendString(data, region);

        // A record equal to the node count means there is no data on that branch.
        const quint32 empty = nodeCount;
        // A record above the node count points into the data section at record - nodeCount - 16,
        // so nodeCount + 16 lands on byte 0, where the country map starts.
        const quint32 record = nodeCount + 16; // data offset 0
        for (int depth = 0; depth < prefixLength; ++depth) {
            // Address bits are read from the most significant down. For 0x08080800, depth 4 reads
            // bit 27, which is 1.
            const bool one = (network >> (31 - depth)) & 1U;
            // On the last node, the matching branch holds the data record instead of another node,
            // so a /24 prefix gives nodes 0 to 23 and no deeper path.
            const quint32 next = depth + 1 < prefixLength ? quint32(depth + 1) : record;
            append24(m_bytes, one ? empty : next);
            append24(m_bytes, one ? next : empty);
        }
        // These zero bytes separate the tree from the data section, and the record offset above
        // counts them.
        m_bytes.append(QByteArray(16, '\0'));
        m_bytes.append(data);
        m_bytes.append("\xAB\xCD\xEFMaxMind.com");
        appendMap(m_bytes, 9);
        appendString(m_bytes, "node_count");
        appendUnsigned(m_bytes, 6, nodeCount);
        appendString(m_bytes, "record_size");
        appendUnsigned(m_bytes, 5, 24);
        appendString(m_bytes, "ip_version");
        appendUnsigned(m_bytes, 5, 4);
        appendString(m_bytes, "database_type");
        appendString(m_bytes, "Test-City");
        appendString(m_bytes, "languages");
        // An extended type puts 0 in the control byte's type bits and the type minus 7 in the next
        // byte; here it is an array of size 0.
        m_bytes.append(char(0)).append(char(11 - 7));
        appendString(m_bytes, "binary_format_major_version");
        appendUnsigned(m_bytes, 5, 2);
        appendString(m_bytes, "binary_format_minor_version");
        appendUnsigned(m_bytes, 5, 0);
        appendString(m_bytes, "build_epoch");
        // Extended type 9, written as 9 - 7, with a four-byte payload taken from the hex string.
        m_bytes.append(char(4)).append(char(9 - 7)).append(QByteArray::fromHex("60000000"));
        appendString(m_bytes, "description");
        appendMap(m_bytes, 0);
    }

    // Returns the path on success and an empty string if the file cannot be opened or is written
    // short.
    [[nodiscard]] QString writeTo(const QString &path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(m_bytes) != m_bytes.size()) {
            return {};
        }
        return path;
    }

private:
    static void append24(QByteArray &out, quint32 value)
    {
        out.append(char((value >> 16) & 0xFF)).append(char((value >> 8) & 0xFF)).append(char(value & 0xFF));
    }
    // The map control byte has type 7 in the top three bits and the entry count in the low five.
    static void appendMap(QByteArray &out, int entries) { out.append(char((7 << 5) | entries)); }
    // The string control byte has type 2 and the byte length, followed by the raw bytes.
    static void appendString(QByteArray &out, const QByteArray &text)
    {
        out.append(char((2 << 5) | text.size())).append(text);
    }
    // Writes the value big-endian with leading zero bytes dropped. For example, 24 becomes control
    // byte (5 << 5) | 1 then 0x18, and 0 becomes a bare control byte of size 0.
    static void appendUnsigned(QByteArray &out, int type, quint32 value)
    {
        QByteArray digits;
        for (quint32 rest = value; rest != 0; rest >>= 8) {
            digits.prepend(char(rest & 0xFF));
        }
        out.append(char((type << 5) | digits.size())).append(digits);
    }

    QByteArray m_bytes;
};

} // namespace

TEST(GeoLocator, ReadsCountryAndRegionOfPublicAddressesOnly)
{
    QTemporaryDir dir;
    const QString path = TinyMmdb(0x08080800, 24, "US", "TX").writeTo(dir.filePath(QStringLiteral("test.mmdb")));
    ASSERT_FALSE(path.isEmpty());
    const GeoLocator locator(path);
    ASSERT_TRUE(locator.isAvailable());
    const auto place = locator.locate(QHostAddress(QStringLiteral("8.8.8.8")));
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->countryCode, QStringLiteral("US"));
    EXPECT_EQ(place->regionCode, QStringLiteral("TX"));
    EXPECT_TRUE(locator.locate(QHostAddress(QStringLiteral("::ffff:8.8.8.9"))).has_value());
    EXPECT_FALSE(locator.locate(QHostAddress(QStringLiteral("8.8.9.1"))).has_value());
    EXPECT_FALSE(locator.locate(QHostAddress(QStringLiteral("127.0.0.1"))).has_value());
    EXPECT_FALSE(locator.locate(QHostAddress(QStringLiteral("10.1.2.3"))).has_value());

    // A path with no file leaves the locator unavailable, and lookups then return no value instead
    // of failing.
    const GeoLocator missing(dir.filePath(QStringLiteral("absent.mmdb")));
    EXPECT_FALSE(missing.isAvailable());
    EXPECT_FALSE(missing.locate(QHostAddress(QStringLiteral("8.8.8.8"))).has_value());
}

// Lower-case "au" must still map to the south, and an unknown code such as XX falls to the north.
TEST(GeoLocator, HemisphereFollowsTheCountry)
{
    for (const char *south : {"ZA", "au", "BR", "NZ", "AR"}) {
        EXPECT_EQ(hemisphereOfCountry(QString::fromLatin1(south)), QStringLiteral("S")) << south;
    }
    for (const char *north : {"US", "GB", "NG", "IN", "XX"}) {
        EXPECT_EQ(hemisphereOfCountry(QString::fromLatin1(north)), QStringLiteral("N")) << north;
    }
}
