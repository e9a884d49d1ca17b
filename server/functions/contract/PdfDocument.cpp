/*
 * Lays out paragraphs as positioned glyph lines, then writes them into a PDF byte array along with
 * footers and embedded font subsets. paragraph() turns words into glyph ids through the regular or
 * bold TrueTypeFont, wraps them to the text width and passes each line to placeLine(). placeLine()
 * lowers the cursor m_y and starts a new page when the bottom margin would be crossed. Each glyph
 * shaped is recorded with its character in m_unicode, and write() later uses that record for the
 * width table, the font subset and the ToUnicode map. write() must run last: it adds the footers,
 * then emits every object through ObjectWriter, which records byte offsets for the cross-reference
 * table.
 */
#include "functions/contract/PdfDocument.h"

#include <QCryptographicHash>

#include <algorithm>
#include <utility>

namespace lumivra::functions::contract {

namespace {

// Applies to all four sides, so kTextWidth comes to 595.28 − 2 × 56.7 = 481.88 pt.
constexpr double kMargin = 56.7; // 2 cm
// Footer baseline in points up from the bottom edge; 28 lies below kBottom, so footers sit inside
// the bottom margin where body text never goes.
constexpr double kFooterY = 28.0;
// The lowest baseline placeLine() lets body text reach before it opens a new page.
constexpr double kBottom = kMargin;
constexpr double kTextWidth = PdfDocument::kPageWidth - 2 * kMargin;

// Formats a number for content streams with at most two decimals and no trailing zeros: 10.0 gives
// "10.00", then "10.", then "10"; 13.5 gives "13.5". The decimal point stops the zero loop, so 100
// stays "100".
QByteArray number(double value)
{
    QByteArray text = QByteArray::number(value, 'f', 2);
    while (text.endsWith('0')) {
        text.chop(1);
    }
    if (text.endsWith('.')) {
        text.chop(1);
    }
    return text;
}

// Four uppercase hex digits with zero padding, e.g. glyph 65 becomes "0041"; rightJustified does
// not truncate, so larger values keep all their digits.
QByteArray hex16(quint32 value) { return QByteArray::number(value, 16).rightJustified(4, '0').toUpper(); }

// UTF-16BE with a byte-order mark, as PDF text strings outside content streams are written.
QByteArray textString(const QString &text)
{
    // Each QChar is already one UTF-16 code unit, so a character outside the BMP passes through as
    // its two surrogate units.
    QByteArray out = "<FEFF";
    for (const QChar c : text) {
        out += hex16(c.unicode());
    }
    return out + '>';
}

// Hex UTF-16 for one code point, in the form ToUnicode targets take: a BMP character gives one
// unit, any other a surrogate pair. For U+1F600, v = 0xF600, v >> 10 = 0x3D and v & 0x3FF = 0x200,
// which gives D83D DE00.
QByteArray utf16Hex(char32_t codePoint)
{
    if (codePoint < 0x10000) {
        return hex16(quint32(codePoint));
    }
    const char32_t v = codePoint - 0x10000;
    return hex16(0xD800 + (v >> 10)) + hex16(0xDC00 + (v & 0x3ff));
}

// zlib data for /FlateDecode (qCompress adds a four-byte length in front).
QByteArray deflate(const QByteArray &data) { return qCompress(data, 6).mid(4); }

// Appends numbered PDF objects to one buffer and remembers where each starts, so finish() can
// write the cross-reference table. Ids come from reserve() before any body is written, which lets
// an object refer forward to one written later. Every reserved id must be written before finish(),
// because an unwritten id keeps the offset -1.
class ObjectWriter {
public:
    ObjectWriter() { m_out = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"; }
    // Ids are 1-based: the n-th reserve() returns n, and slot n − 1 holds that object's offset.
    int reserve() { m_offsets.append(-1); return int(m_offsets.size()); }
    void object(int id, const QByteArray &body)
    {
        // Records the byte position of the "N 0 obj" line, which is what the xref entry must point
        // at.
        m_offsets[id - 1] = m_out.size();
        m_out += QByteArray::number(id) + " 0 obj\n" + body + "\nendobj\n";
    }
    void stream(int id, QByteArray dictionaryEntries, const QByteArray &data)
    {
        // /Length is the size of data as passed in, so for a deflated stream it is the compressed
        // size.
        dictionaryEntries += " /Length " + QByteArray::number(data.size());
        m_offsets[id - 1] = m_out.size();
        m_out += QByteArray::number(id) + " 0 obj\n<<" + dictionaryEntries + " >>\nstream\n" + data
                 + "\nendstream\nendobj\n";
    }
    QByteArray finish(int root, int info, const QByteArray &fileId)
    {
        const qsizetype xref = m_out.size();
        // The subsection covers object 0, the free-list head, plus every reserved id. Each entry
        // is exactly 20 bytes, with a 10-digit offset, so readers can index into it.
        m_out += "xref\n0 " + QByteArray::number(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
        for (const qsizetype offset : m_offsets) {
            m_out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        }
        // /Size counts object 0 as well; the same id is given as both file identifiers.
        m_out += "trailer\n<< /Size " + QByteArray::number(m_offsets.size() + 1) + " /Root " + QByteArray::number(root)
                 + " 0 R /Info " + QByteArray::number(info) + " 0 R /ID [<" + fileId + "> <" + fileId
                 + ">] >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        return m_out;
    }

private:
    QByteArray m_out;
    QList<qsizetype> m_offsets;
};

} // namespace

// The cursor starts at the top-margin line; placeLine() subtracts a line's height before placing
// it, so the first baseline falls one line height below the margin.
PdfDocument::PdfDocument(std::shared_ptr<const TrueTypeFont> regular, std::shared_ptr<const TrueTypeFont> bold)
    : m_regular(std::move(regular)), m_bold(std::move(bold)), m_y(kPageHeight - kMargin)
{
}

// Font 0 is regular and 1 is bold, as font() resolves them. lineHeight is the baseline-to-baseline
// step, and spaceBefore is the gap space() adds ahead of a paragraph.
PdfDocument::StyleMetrics PdfDocument::metricsOf(Style style)
{
    switch (style) {
    case Style::Title:
        return {.font = 1, .size = 18, .lineHeight = 24, .spaceBefore = 0, .grey = false};
    case Style::Heading:
        return {.font = 1, .size = 13, .lineHeight = 17, .spaceBefore = 14, .grey = false};
    case Style::Subheading:
        return {.font = 1, .size = 10, .lineHeight = 14, .spaceBefore = 9, .grey = false};
    case Style::Body:
        return {.font = 0, .size = 10, .lineHeight = 13.5, .spaceBefore = 4, .grey = false};
    case Style::Strong:
        return {.font = 1, .size = 10, .lineHeight = 13.5, .spaceBefore = 4, .grey = false};
    case Style::Small:
        return {.font = 0, .size = 8, .lineHeight = 11, .spaceBefore = 3, .grey = true};
    }
    // Reached only when style holds a value outside the enumerators; such a value is treated as
    // Body.
    return {.font = 0, .size = 10, .lineHeight = 13.5, .spaceBefore = 4, .grey = false};
}

// Advances are in thousandths of the font size, so glyphs totalling 1500 units at 10 pt measure 15
// pt.
double PdfDocument::widthOf(const QList<quint16> &glyphs, int fontIndex, double size) const
{
    double units = 0;
    for (const quint16 glyph : glyphs) {
        units += font(fontIndex).advance(glyph);
    }
    return units * size / 1000.0;
}

// Maps each code point to a glyph. Unmapped characters become glyph 0 and are not recorded, so
// they get no ToUnicode entry. Recording a glyph here is what puts it into the subset and the
// width table in write(); when two characters share a glyph, the later one is kept.
QList<quint16> PdfDocument::shape(const QString &text, int fontIndex)
{
    QList<quint16> glyphs;
    for (const char32_t c : text.toUcs4()) {
        const quint16 glyph = font(fontIndex).glyphOf(c);
        glyphs.append(glyph);
        if (glyph != 0) {
            m_unicode[fontIndex].insert(glyph, c);
        }
    }
    return glyphs;
}

void PdfDocument::placeLine(QList<quint16> glyphs, double x, const StyleMetrics &metrics)
{
    // A line that would fall below kBottom opens a new page first and becomes that page's first
    // line. A page exists only as the number m_page until write() emits it.
    if (m_y - metrics.lineHeight < kBottom) {
        ++m_page;
        m_y = kPageHeight - kMargin;
        // Marks the new page as empty so space() ignores gaps until its first line is placed.
        m_pageEmpty = true;
    }
    m_y -= metrics.lineHeight;
    m_lines.append({.page = m_page, .x = x, .y = m_y, .font = metrics.font, .size = metrics.size,
                    .grey = metrics.grey, .glyphs = std::move(glyphs)});
    m_pageEmpty = false;
}

void PdfDocument::space(double points)
{
    // Drops spacing at the top of a page so a heading that opens a page is not pushed down.
    // Spacing never starts a page itself; the next placeLine() does that.
    if (!m_pageEmpty) {
        m_y -= points;
    }
}

void PdfDocument::paragraph(const QString &text, Style style, double indent, const QString &bullet)
{
    const StyleMetrics metrics = metricsOf(style);
    space(metrics.spaceBefore);
    const double left = kMargin + indent;
    const double width = kTextWidth - indent;
    // The space glyph is shaped once per paragraph; shaping it also records it for the font
    // subset.
    const QList<quint16> spaceGlyph = shape(QStringLiteral(" "), metrics.font);
    const double spaceWidth = widthOf(spaceGlyph, metrics.font, metrics.size);
    bool first = true;
    // Places one line. For the paragraph's first placed line only, it copies that line's page and
    // baseline to draw the bullet right-aligned 4 pt left of the text. The copy is taken after
    // placeLine(), so the bullet follows its line even onto a new page.
    const auto flush = [&](QList<quint16> line) {
        placeLine(std::move(line), left, metrics);
        if (first && !bullet.isEmpty()) {
            Line mark = m_lines.last();
            mark.glyphs = shape(bullet, metrics.font);
            mark.x = left - widthOf(mark.glyphs, metrics.font, metrics.size) - 4;
            m_lines.append(std::move(mark));
        }
        first = false;
    };
    // Each '\n' starts a new line. An empty or blank source line still yields a Line with no
    // glyphs: it moves the cursor down, but write() draws nothing for it.
    for (const QString &rawLine : text.split(QLatin1Char('\n'))) {
        QList<quint16> line;
        double lineWidth = 0;
        for (const QString &word : rawLine.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QList<quint16> glyphs = shape(word, metrics.font);
            double wordWidth = widthOf(glyphs, metrics.font, metrics.size);
            // The non-empty check means a word is never pushed off a line that holds nothing yet.
            if (!line.isEmpty() && lineWidth + spaceWidth + wordWidth > width) {
                flush(std::exchange(line, {}));
                lineWidth = 0;
            }
            // A word wider than the line is cut where it no longer fits.
            while (wordWidth > width) {
                QList<quint16> piece;
                double pieceWidth = 0;
                // Takes glyphs while they fit. The first glyph is always taken, even if wider than
                // width, so every pass shortens the word and the outer loop ends.
                while (!glyphs.isEmpty()) {
                    const double w = widthOf({glyphs.first()}, metrics.font, metrics.size);
                    if (!piece.isEmpty() && pieceWidth + w > width) {
                        break;
                    }
                    piece.append(glyphs.takeFirst());
                    pieceWidth += w;
                }
                // Each piece becomes its own line. The remaining glyphs are measured again, and
                // once they fit they continue below as an ordinary word on an empty line.
                flush(std::move(piece));
                wordWidth = widthOf(glyphs, metrics.font, metrics.size);
            }
            if (!line.isEmpty()) {
                line += spaceGlyph;
                lineWidth += spaceWidth;
            }
            line += glyphs;
            lineWidth += wordWidth;
        }
        // A source line whose glyphs all went into cut pieces leaves line empty and adds no extra
        // blank line. A source line that is empty or only spaces still gives one.
        if (!line.isEmpty() || rawLine.trimmed().isEmpty()) {
            flush(std::move(line));
        }
    }
}

void PdfDocument::setFooter(const QString &left, const QString &pageOf)
{
    m_footerLeft = left;
    m_pageOf = pageOf;
}

// Adds one or two grey Small-size lines per page at kFooterY, always in the regular font, with the
// page text right-aligned to the right margin. It runs after all paragraphs, so {pages} holds the
// final count; each call appends another set.
void PdfDocument::addFooters()
{
    const StyleMetrics small = metricsOf(Style::Small);
    const int pages = pageCount();
    for (int page = 0; page < pages; ++page) {
        if (!m_footerLeft.isEmpty()) {
            m_lines.append({.page = page, .x = kMargin, .y = kFooterY, .font = 0, .size = small.size, .grey = true,
                            .glyphs = shape(m_footerLeft, 0)});
        }
        if (!m_pageOf.isEmpty()) {
            QString text = m_pageOf;
            text.replace(QLatin1String("{page}"), QString::number(page + 1))
                .replace(QLatin1String("{pages}"), QString::number(pages));
            QList<quint16> glyphs = shape(text, 0);
            const double x = kPageWidth - kMargin - widthOf(glyphs, 0, small.size);
            m_lines.append({.page = page, .x = x, .y = kFooterY, .font = 0, .size = small.size, .grey = true,
                            .glyphs = std::move(glyphs)});
        }
    }
}

// Reserves the catalog, page tree and info ids first so pages can point at the tree before it is
// written. Then, for each of the two fonts, it writes a Type0 font, its CIDFont, a descriptor, the
// embedded subset and a ToUnicode map. A page and a content stream follow for each page, and the
// tree, catalog and info bodies come last.
QByteArray PdfDocument::write(const QString &title, const QDateTime &created)
{
    // Footers are shaped before the fonts are written so their glyphs end up in the subsets and
    // maps.
    addFooters();
    const int pages = pageCount();
    ObjectWriter pdf;
    const int catalog = pdf.reserve();
    const int pageTree = pdf.reserve();
    const int info = pdf.reserve();

    QByteArray fontResources;
    for (int index = 0; index < 2; ++index) {
        const TrueTypeFont &f = font(index);
        QList<quint16> used = m_unicode[index].keys();
        // Glyph 0 is always present. The sort gives the subset tag key and the width list a stable
        // order.
        used.append(0);
        std::sort(used.begin(), used.end());
        used.erase(std::unique(used.begin(), used.end()), used.end());
        const QSet<quint16> usedSet(used.begin(), used.end());

        // Subset tag: six capitals that change with the glyphs used.
        QByteArray key = f.postScriptName().toUtf8();
        // The tag key is the PostScript name plus the sorted glyph list, so the same font and
        // glyphs always give the same tag.
        for (const quint16 glyph : used) {
            key += QByteArray::number(glyph) + ',';
        }
        const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha1);
        QByteArray tag;
        for (int i = 0; i < 6; ++i) {
            // Each of the first six digest bytes picks a letter by remainder 26: byte 75 gives 75
            // % 26 = 23, which is 'X'.
            tag += char('A' + quint8(digest[i]) % 26);
        }
        const QByteArray baseName = tag + '+' + f.postScriptName().toLatin1();

        const int type0 = pdf.reserve();
        const int cidFont = pdf.reserve();
        const int descriptor = pdf.reserve();
        const int fontFile = pdf.reserve();
        const int toUnicode = pdf.reserve();
        // Fonts are named /F1 for regular and /F2 for bold; content streams select them with
        // line.font + 1.
        fontResources += " /F" + QByteArray::number(index + 1) + ' ' + QByteArray::number(type0) + " 0 R";

        // With Identity-H, each two-byte code in a content string is a CID, and /CIDToGIDMap
        // /Identity makes that CID the glyph number. So hex16(glyph) in the page operators
        // addresses the glyph directly.
        pdf.object(type0, "<< /Type /Font /Subtype /Type0 /BaseFont /" + baseName
                              + " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(cidFont)
                              + " 0 R] /ToUnicode " + QByteArray::number(toUnicode) + " 0 R >>");
        // Lists widths only for the used glyphs, as "gid [width]" entries such as "36 [667]";
        // every other glyph falls back to /DW 1000.
        QByteArray widths = "[";
        for (const quint16 glyph : used) {
            widths += QByteArray::number(glyph) + " [" + QByteArray::number(f.advance(glyph)) + "] ";
        }
        widths += ']';
        pdf.object(cidFont, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + baseName
                                + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                + " /FontDescriptor " + QByteArray::number(descriptor) + " 0 R /DW 1000 /W "
                                + widths + " /CIDToGIDMap /Identity >>");
        // The bounding box and vertical metrics are already in thousandths of the size, the units
        // the descriptor expects.
        pdf.object(descriptor, "<< /Type /FontDescriptor /FontName /" + baseName + " /Flags 32 /FontBBox ["
                                   + QByteArray::number(f.bboxValue(0)) + ' ' + QByteArray::number(f.bboxValue(1))
                                   + ' ' + QByteArray::number(f.bboxValue(2)) + ' '
                                   + QByteArray::number(f.bboxValue(3)) + "] /ItalicAngle 0 /Ascent "
                                   + QByteArray::number(f.ascent()) + " /Descent " + QByteArray::number(f.descent())
                                   + " /CapHeight " + QByteArray::number(f.capHeight()) + " /StemV "
                                   + (f.isBold() ? "140" : "80") + " /FontFile2 " + QByteArray::number(fontFile)
                                   + " 0 R >>");
        // The subset keeps the original glyph numbers, which the identity mappings above rely on.
        // /Length1 is the program size before deflate.
        const QByteArray program = f.subset(usedSet);
        pdf.stream(fontFile, " /Filter /FlateDecode /Length1 " + QByteArray::number(program.size()), deflate(program));

        // A ToUnicode CMap with two-byte codes, matching the codes the content streams use.
        QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                          "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                          "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                          "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        QList<quint16> mapped = m_unicode[index].keys();
        std::sort(mapped.begin(), mapped.end());
        // Entries are written in blocks of at most 100 per beginbfchar, so 230 glyphs give blocks
        // of 100, 100 and 30.
        for (qsizetype at = 0; at < mapped.size(); at += 100) {
            const qsizetype n = std::min<qsizetype>(100, mapped.size() - at);
            cmap += QByteArray::number(n) + " beginbfchar\n";
            for (qsizetype i = at; i < at + n; ++i) {
                cmap += '<' + hex16(mapped[i]) + "> <" + utf16Hex(m_unicode[index].value(mapped[i])) + ">\n";
            }
            cmap += "endbfchar\n";
        }
        cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        pdf.stream(toUnicode, " /Filter /FlateDecode", deflate(cmap));
    }

    QByteArray kids;
    for (int page = 0; page < pages; ++page) {
        const int pageObject = pdf.reserve();
        const int contents = pdf.reserve();
        kids += QByteArray::number(pageObject) + " 0 R ";
        QByteArray ops;
        // Each page scans all lines. Lines with no glyphs, such as blank paragraph lines, write
        // nothing.
        for (const Line &line : m_lines) {
            if (line.page != page || line.glyphs.isEmpty()) {
                continue;
            }
            QByteArray glyphs;
            for (const quint16 glyph : line.glyphs) {
                glyphs += hex16(glyph);
            }
            // Each line is its own text object: a grey 0.4 or black fill, font and size, a Td to
            // the baseline start in points from the lower-left corner, then the glyph string.
            ops += QByteArray(line.grey ? "0.4 g" : "0 g") + " BT /F" + QByteArray::number(line.font + 1) + ' '
                   + number(line.size) + " Tf " + number(line.x) + ' ' + number(line.y) + " Td <" + glyphs
                   + "> Tj ET\n";
        }
        pdf.stream(contents, " /Filter /FlateDecode", deflate(ops));
        pdf.object(pageObject, "<< /Type /Page /Parent " + QByteArray::number(pageTree) + " 0 R /MediaBox [0 0 "
                                   + number(kPageWidth) + ' ' + number(kPageHeight) + "] /Resources << /Font <<"
                                   + fontResources + " >> >> /Contents " + QByteArray::number(contents) + " 0 R >>");
    }
    pdf.object(pageTree, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>");
    pdf.object(catalog, "<< /Type /Catalog /Pages " + QByteArray::number(pageTree) + " 0 R >>");
    // The time is converted to UTC first, so the trailing Z holds whatever zone the QDateTime
    // carries.
    const QByteArray date = "D:" + created.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + 'Z';
    pdf.object(info, "<< /Title " + textString(title) + " /Producer (Lumivra) /CreationDate (" + date + ") >>");
    // The file id is an MD5 of the title, footer text and date, so identical inputs give an
    // identical id.
    const QByteArray fileId =
        QCryptographicHash::hash(title.toUtf8() + m_footerLeft.toUtf8() + date, QCryptographicHash::Md5).toHex().toUpper();
    return pdf.finish(catalog, info, fileId);
}

} // namespace lumivra::functions::contract
