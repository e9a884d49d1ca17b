#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace lumivra::functions::contract {

// A TrueType font read from its file: what laying out and embedding text
// needs (glyphs of Unicode characters, advance widths, vertical metrics) and
// a subset of the font with only the glyphs a document uses. Immutable once
// loaded, so one instance serves every request thread.
class TrueTypeFont final {
public:
    // Null with `error` set when the file is missing or not a TrueType font.
    static std::shared_ptr<const TrueTypeFont> load(const QString &path, QString *error);

    [[nodiscard]] const QString &postScriptName() const { return m_name; }
    // The glyph of a character (0, the missing glyph, when the font has none).
    [[nodiscard]] quint16 glyphOf(char32_t codePoint) const;
    // Advance width in thousandths of the font size.
    [[nodiscard]] int advance(quint16 glyph) const;
    // Vertical metrics and bounding box in thousandths of the font size.
    [[nodiscard]] int ascent() const { return scaled(m_ascent); }
    [[nodiscard]] int descent() const { return scaled(m_descent); }
    [[nodiscard]] int capHeight() const { return scaled(m_capHeight); }
    [[nodiscard]] int bboxValue(int index) const { return scaled(m_bbox[index]); }
    [[nodiscard]] bool isBold() const { return m_bold; }

    // The font file with only `glyphs` (and the glyphs their composites are
    // built from) outlined; glyph numbers stay as they are.
    [[nodiscard]] QByteArray subset(const QSet<quint16> &glyphs) const;

private:
    TrueTypeFont() = default;
    [[nodiscard]] int scaled(int units) const { return units * 1000 / m_unitsPerEm; }
    [[nodiscard]] QByteArray table(const char *tag) const;
    [[nodiscard]] std::pair<quint32, quint32> glyphRange(quint16 glyph) const;

    QByteArray m_file;
    QHash<QByteArray, std::pair<quint32, quint32>> m_tables; // tag -> offset, length
    QString m_name;
    int m_unitsPerEm = 1000;
    int m_ascent = 0;
    int m_descent = 0;
    int m_capHeight = 0;
    int m_bbox[4] = {};
    bool m_bold = false;
    bool m_longLoca = false;
    int m_glyphCount = 0;
    QList<quint16> m_advances;         // per glyph, font units
    QHash<char32_t, quint16> m_glyphs; // character -> glyph (Basic Multilingual Plane)
};

} // namespace lumivra::functions::contract
