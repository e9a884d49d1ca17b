/*
 * Maps a country code to "S" or "N" by membership in a fixed set of southern codes; nothing else
 * is consulted.
 */
#include "functions/account/Hemisphere.h"

#include <QSet>

namespace lumivra::functions::account {

QString hemisphereOfCountry(const QString &countryCode)
{
    // A function-local static, so C++ builds the set once, on first use, with thread-safe
    // initialisation; a match must be an exact two-letter string.
    static const QSet<QString> kSouthern{
        QStringLiteral("AO"), QStringLiteral("AQ"), QStringLiteral("AR"), QStringLiteral("AS"), QStringLiteral("AU"),
        QStringLiteral("BI"), QStringLiteral("BO"), QStringLiteral("BR"), QStringLiteral("BV"), QStringLiteral("BW"),
        QStringLiteral("CD"), QStringLiteral("CG"), QStringLiteral("CK"), QStringLiteral("CL"), QStringLiteral("EC"),
        QStringLiteral("FJ"), QStringLiteral("FK"), QStringLiteral("GS"), QStringLiteral("HM"), QStringLiteral("ID"),
        QStringLiteral("IO"), QStringLiteral("KE"), QStringLiteral("KM"), QStringLiteral("LS"), QStringLiteral("MG"),
        QStringLiteral("MU"), QStringLiteral("MW"), QStringLiteral("MZ"), QStringLiteral("NA"), QStringLiteral("NC"),
        QStringLiteral("NF"), QStringLiteral("NR"), QStringLiteral("NU"), QStringLiteral("NZ"), QStringLiteral("PE"),
        QStringLiteral("PF"), QStringLiteral("PG"), QStringLiteral("PN"), QStringLiteral("PY"), QStringLiteral("RE"),
        QStringLiteral("RW"), QStringLiteral("SB"), QStringLiteral("SC"), QStringLiteral("SH"), QStringLiteral("SZ"),
        QStringLiteral("TF"), QStringLiteral("TK"), QStringLiteral("TL"), QStringLiteral("TO"), QStringLiteral("TV"),
        QStringLiteral("TZ"), QStringLiteral("UY"), QStringLiteral("VU"), QStringLiteral("WF"), QStringLiteral("WS"),
        QStringLiteral("YT"), QStringLiteral("ZA"), QStringLiteral("ZM"), QStringLiteral("ZW")};
    // Input is trimmed and upper-cased first, so " za" gives "S". Unrecognised or malformed codes
    // fall through to "N" rather than failing, so callers always get one of the two letters.
    return kSouthern.contains(countryCode.trimmed().toUpper()) ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace lumivra::functions::account
