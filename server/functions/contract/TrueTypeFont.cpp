/*
 * Parses a TrueType font file into the metrics and character map that text layout needs, and
 * builds a trimmed copy of the file for embedding. load() reads the table directory, then head,
 * hhea, maxp, OS/2, hmtx, cmap, name and the last loca entry. Any read past a table or the file
 * throws std::out_of_range, which load() turns into a null result. Metrics are stored in font
 * units, and the accessors scale them through scaled(). subset() keeps every glyph number but
 * copies outlines only for the requested glyphs and their composite components, then rebuilds
 * loca, the table directory and the checksums.
 */
#include "functions/contract/TrueTypeFont.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <map>

namespace lumivra::functions::contract {

namespace {

// Big-endian reads that throw instead of reading outside data, which is how truncated fonts are
// rejected. A table absent from the file comes back as an empty array, so any field read from it
// throws.
quint16 u16(const QByteArray &data, qsizetype at)
{
    if (at < 0 || at + 2 > data.size()) {
        throw std::out_of_range("font");
    }
    return qFromBigEndian<quint16>(data.constData() + at);
}

qint16 i16(const QByteArray &data, qsizetype at) { return qint16(u16(data, at)); }

quint32 u32(const QByteArray &data, qsizetype at)
{
    if (at < 0 || at + 4 > data.size()) {
        throw std::out_of_range("font");
    }
    return qFromBigEndian<quint32>(data.constData() + at);
}

// Big-endian writers, matching how every TrueType field is stored.
void put16(QByteArray &out, quint16 value)
{
    out.append(char(value >> 8));
    out.append(char(value & 0xff));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, quint16(value >> 16));
    put16(out, quint16(value & 0xffff));
}

// TrueType table checksum: the data is padded with zeros to a multiple of four, then summed as
// big-endian 32-bit words with wraparound. Bytes 00 00 00 01 02 give 0x00000001 + 0x02000000 =
// 0x02000001.
quint32 checksum(const QByteArray &data)
{
    QByteArray padded = data;
    while (padded.size() % 4 != 0) {
        padded.append('\0');
    }
    quint32 sum = 0;
    for (qsizetype at = 0; at < padded.size(); at += 4) {
        sum += qFromBigEndian<quint32>(padded.constData() + at);
    }
    return sum;
}

// Flags of a composite glyph's component.
constexpr quint16 kWordArguments = 0x0001;
constexpr quint16 kScale = 0x0008;
constexpr quint16 kMoreComponents = 0x0020;
constexpr quint16 kXyScale = 0x0040;
constexpr quint16 kTwoByTwo = 0x0080;

} // namespace

// Failures never escape as exceptions: they return null and write *error, so error must point to a
// string.
std::shared_ptr<const TrueTypeFont> TrueTypeFont::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the font %1").arg(path);
        return nullptr;
    }
    std::shared_ptr<TrueTypeFont> font(new TrueTypeFont);
    font->m_file = file.readAll();
    const QByteArray &f = font->m_file;
    try {
        // Only the TrueType-outline version value is accepted; any other leading value fails here.
        if (u32(f, 0) != 0x00010000) {
            throw std::out_of_range("not TrueType outlines");
        }
        const int tableCount = u16(f, 4);
        for (int i = 0; i < tableCount; ++i) {
            // Directory records follow the 12-byte header at 16 bytes each: tag, checksum, offset,
            // length.
            const qsizetype record = 12 + 16 * i;
            const quint32 offset = u32(f, record + 8);
            const quint32 length = u32(f, record + 12);
            // The sum is taken in 64 bits so offset + length cannot wrap around past the file
            // size.
            if (qint64(offset) + length > f.size()) {
                throw std::out_of_range("table outside the file");
            }
            font->m_tables.insert(f.mid(record, 4), {offset, length});
        }
        const QByteArray head = font->table("head");
        // Fields read from head: unitsPerEm at 18, xMin to yMax at 36–42, macStyle at 44 (bit 0
        // means bold) and indexToLocFormat at 50 (1 means 32-bit loca entries).
        font->m_unitsPerEm = u16(head, 18);
        for (int i = 0; i < 4; ++i) {
            font->m_bbox[i] = i16(head, 36 + 2 * i);
        }
        font->m_bold = (u16(head, 44) & 1) != 0;
        font->m_longLoca = i16(head, 50) == 1;
        const QByteArray hhea = font->table("hhea");
        font->m_ascent = i16(hhea, 4);
        font->m_descent = i16(hhea, 6);
        // numberOfHMetrics; glyphs past this count share the last stored advance.
        const int metricCount = u16(hhea, 34);
        font->m_glyphCount = u16(font->table("maxp"), 4);
        // A zero unitsPerEm would divide by zero in scaled(), and zero metric or glyph counts
        // would leave the advance and loca reads without a base.
        if (font->m_unitsPerEm <= 0 || metricCount == 0 || font->m_glyphCount == 0) {
            throw std::out_of_range("empty metrics");
        }
        const QByteArray os2 = font->table("OS/2");
        // Uses sCapHeight at 88 from an OS/2 table of version 2 or later and at least 90 bytes; an
        // older or absent table falls back to the ascent.
        font->m_capHeight = (os2.size() >= 90 && u16(os2, 0) >= 2) ? i16(os2, 88) : font->m_ascent;

        const QByteArray hmtx = font->table("hmtx");
        font->m_advances.reserve(font->m_glyphCount);
        for (int glyph = 0; glyph < font->m_glyphCount; ++glyph) {
            // Each long metric is 4 bytes (advance, then side bearing). With 3 metrics, glyph 7
            // reads entry 2 at byte 8.
            font->m_advances.append(u16(hmtx, 4 * std::min(glyph, metricCount - 1)));
        }

        // Unicode characters through the Windows Unicode (BMP) format 4 subtable.
        const QByteArray cmap = font->table("cmap");
        qsizetype subtable = -1;
        // Looks for platform 3, encoding 1 records; if several match, the last one wins.
        for (int i = 0; i < u16(cmap, 2); ++i) {
            if (u16(cmap, 4 + 8 * i) == 3 && u16(cmap, 6 + 8 * i) == 1) {
                subtable = u32(cmap, 8 + 8 * i);
            }
        }
        // Only format 4 is read, so characters beyond the BMP never map, and glyphOf() returns 0
        // for them.
        if (subtable < 0 || u16(cmap, subtable) != 4) {
            throw std::out_of_range("no Unicode character map");
        }
        // segCountX2 sits at +6. The four arrays follow the 14-byte header, with a 2-byte pad
        // after the end codes.
        const int segments = u16(cmap, subtable + 6) / 2;
        const qsizetype ends = subtable + 14;
        const qsizetype starts = ends + 2 * segments + 2;
        const qsizetype deltas = starts + 2 * segments;
        const qsizetype rangeOffsets = deltas + 2 * segments;
        for (int s = 0; s < segments; ++s) {
            const quint16 end = u16(cmap, ends + 2 * s);
            const quint16 start = u16(cmap, starts + 2 * s);
            const quint16 delta = u16(cmap, deltas + 2 * s);
            const quint16 rangeOffset = u16(cmap, rangeOffsets + 2 * s);
            // c is 32-bit, so the loop can finish a segment that ends at 0xFFFF; code 0xFFFF
            // itself is skipped.
            for (quint32 c = start; c <= end && c != 0xffff; ++c) {
                quint16 glyph = 0;
                if (rangeOffset == 0) {
                    // The sum wraps at 16 bits: code 0x41 with delta 0xFFE3 gives 65 − 29 = glyph
                    // 36.
                    glyph = quint16(c + delta);
                } else {
                    // idRangeOffset counts bytes from its own slot, so the glyph id lies at that
                    // slot + offset + 2 bytes per code past start. A non-zero result is then
                    // shifted by delta.
                    glyph = u16(cmap, rangeOffsets + 2 * s + rangeOffset + 2 * (c - start));
                    if (glyph != 0) {
                        glyph = quint16(glyph + delta);
                    }
                }
                // Glyph 0 and ids beyond the glyph count are not stored, so glyphOf() answers 0
                // for those characters.
                if (glyph != 0 && glyph < font->m_glyphCount) {
                    font->m_glyphs.insert(char32_t(c), glyph);
                }
            }
        }

        // The PostScript name (name 6), as the PDF's font name.
        const QByteArray names = font->table("name");
        // stringOffset: where string storage begins, relative to the start of the name table.
        const qsizetype strings = u16(names, 4);
        // Stops at the first name id 6 record that yields a non-empty name.
        for (int i = 0; i < u16(names, 2) && font->m_name.isEmpty(); ++i) {
            const qsizetype record = 6 + 12 * i;
            if (u16(names, record + 6) != 6) {
                continue;
            }
            const QByteArray raw = names.mid(strings + u16(names, record + 10), u16(names, record + 8));
            // Platform 3 strings are UTF-16BE and are read one code unit at a time; strings from
            // other platforms are taken as Latin-1.
            if (u16(names, record) == 3) {
                for (qsizetype at = 0; at + 1 < raw.size(); at += 2) {
                    font->m_name.append(QChar(u16(raw, at)));
                }
            } else {
                font->m_name = QString::fromLatin1(raw);
            }
        }
        if (font->m_name.isEmpty()) {
            font->m_name = QStringLiteral("Embedded");
        }
        (void)font->glyphRange(quint16(font->m_glyphCount - 1)); // loca and glyf are readable
    } catch (const std::out_of_range &) {
        *error = QStringLiteral("%1 is not a usable TrueType font").arg(path);
        return nullptr;
    }
    return font;
}

// Returns a copy of the table's bytes, or an empty array when the tag is absent.
QByteArray TrueTypeFont::table(const char *tag) const
{
    const auto found = m_tables.constFind(QByteArray(tag));
    if (found == m_tables.constEnd()) {
        return {};
    }
    return m_file.mid(found->first, found->second);
}

// Locates an outline through loca, whose entries are 32-bit offsets, or 16-bit halves doubled when
// m_longLoca is false. Short entries 10 and 24 give bytes 20 to 48, a length of 28. Returns an
// absolute file offset and a length, which is zero for a glyph without an outline, and throws when
// the entries run backwards or past glyf.
std::pair<quint32, quint32> TrueTypeFont::glyphRange(quint16 glyph) const
{
    const auto loca = m_tables.value(QByteArrayLiteral("loca"));
    const auto glyf = m_tables.value(QByteArrayLiteral("glyf"));
    quint32 start = 0;
    quint32 end = 0;
    if (m_longLoca) {
        start = u32(m_file, loca.first + 4 * glyph);
        end = u32(m_file, loca.first + 4 * (glyph + 1));
    } else {
        start = 2U * u16(m_file, loca.first + 2 * glyph);
        end = 2U * u16(m_file, loca.first + 2 * (glyph + 1));
    }
    if (end < start || end > glyf.second) {
        throw std::out_of_range("glyph outside glyf");
    }
    return {glyf.first + start, end - start};
}

quint16 TrueTypeFont::glyphOf(char32_t codePoint) const { return m_glyphs.value(codePoint, 0); }

// Glyphs beyond the advance table have a width of 0.
int TrueTypeFont::advance(quint16 glyph) const
{
    return glyph < m_advances.size() ? scaled(m_advances[glyph]) : 0;
}

// Each glyph keeps its slot, so the PDF can address glyphs by their original numbers; glyphs that
// are not kept become empty outlines.
QByteArray TrueTypeFont::subset(const QSet<quint16> &glyphs) const
{
    // The glyphs composites are built from come along.
    QSet<quint16> kept = glyphs;
    // Glyph 0, the missing glyph, is always kept.
    kept.insert(0);
    QList<quint16> pending(kept.begin(), kept.end());
    // A worklist walk: each newly found component is queued exactly once, so nested composites are
    // followed and cycles still end.
    while (!pending.isEmpty()) {
        const quint16 glyph = pending.takeLast();
        if (glyph >= m_glyphCount) {
            continue;
        }
        const auto [offset, length] = glyphRange(glyph);
        // A negative numberOfContours marks a composite glyph; simple and empty glyphs have no
        // components to follow.
        if (length < 10 || i16(m_file, offset) >= 0) {
            continue;
        }
        // Components start after the 10-byte glyph header. Each one is flags and a glyph id (4
        // bytes), then its arguments and an optional transform.
        qsizetype at = offset + 10;
        quint16 flags = kMoreComponents;
        while ((flags & kMoreComponents) != 0 && at + 4 <= qsizetype(offset + length)) {
            flags = u16(m_file, at);
            const quint16 component = u16(m_file, at + 2);
            if (!kept.contains(component)) {
                kept.insert(component);
                pending.append(component);
            }
            // Arguments take two words (4 bytes) or two bytes, and the transform takes one, two or
            // four 2-byte values. Flags 0x0021, for example, skip 4 + 4 + 0 = 8 bytes.
            at += 4 + ((flags & kWordArguments) != 0 ? 4 : 2);
            at += (flags & kScale) != 0 ? 2 : (flags & kXyScale) != 0 ? 4 : (flags & kTwoByTwo) != 0 ? 8 : 0;
        }
    }

    QByteArray glyf;
    QByteArray loca;
    for (int glyph = 0; glyph < m_glyphCount; ++glyph) {
        // loca is always written with 32-bit offsets: one per glyph, plus a final end offset. Each
        // outline is padded to four bytes so every offset stays aligned.
        put32(loca, quint32(glyf.size()));
        if (kept.contains(quint16(glyph))) {
            const auto [offset, length] = glyphRange(quint16(glyph));
            glyf.append(m_file.constData() + offset, length);
            while (glyf.size() % 4 != 0) {
                glyf.append('\0');
            }
        }
    }
    put32(loca, quint32(glyf.size()));

    std::map<QByteArray, QByteArray> tables; // sorted by tag, as the directory must be
    QByteArray head = table("head");
    head.replace(8, 4, QByteArray(4, '\0'));         // checkSumAdjustment, set below
    head.replace(50, 2, QByteArray::fromHex("0001")); // long loca offsets
    tables[QByteArrayLiteral("head")] = head;
    tables[QByteArrayLiteral("loca")] = loca;
    tables[QByteArrayLiteral("glyf")] = glyf;
    // These tables are copied unchanged when present; every table not listed here, such as cmap
    // and name, is left out.
    for (const char *tag : {"hhea", "hmtx", "maxp", "cvt ", "fpgm", "prep"}) {
        const QByteArray content = table(tag);
        if (!content.isEmpty()) {
            tables[QByteArray(tag)] = content;
        }
    }

    // power is the largest power of two not above the table count. With 9 tables, searchRange is
    // 128, entrySelector is 3 and rangeShift is 144 − 128 = 16.
    const auto count = quint16(tables.size());
    quint16 power = 1;
    quint16 log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray out;
    put32(out, 0x00010000);
    put16(out, count);
    put16(out, quint16(power * 16));
    put16(out, log2);
    put16(out, quint16(count * 16 - power * 16));
    // Table data starts right after the 12-byte header and one 16-byte record per table.
    quint32 offset = 12 + 16U * count;
    qsizetype headOffset = 0;
    QByteArray body;
    for (const auto &[tag, content] : tables) {
        out.append(tag);
        put32(out, checksum(content));
        put32(out, offset);
        put32(out, quint32(content.size()));
        // Remembers where head lands so its checkSumAdjustment can be patched once the whole file
        // exists.
        if (tag == "head") {
            headOffset = offset;
        }
        QByteArray padded = content;
        while (padded.size() % 4 != 0) {
            padded.append('\0');
        }
        body.append(padded);
        offset += quint32(padded.size());
    }
    out.append(body);
    // The whole-file checksum is taken while the adjustment field is still zero and subtracted
    // from the constant the format fixes. head's directory checksum was also computed with that
    // zero in place.
    const quint32 adjustment = 0xB1B0AFBA - checksum(out);
    qToBigEndian<quint32>(adjustment, out.data() + headOffset + 8);
    return out;
}

} // namespace lumivra::functions::contract
