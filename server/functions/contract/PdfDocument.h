#pragma once

#include "functions/contract/TrueTypeFont.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

namespace lumivra::functions::contract {

// A text document written as a PDF: A4 pages filled top to bottom with
// wrapped lines, a footer on every page (a left text and a page number), and
// the fonts embedded as subsets with a Unicode map, so the text can be
// selected, searched and copied.
class PdfDocument final {
public:
    enum class Style { Title, Heading, Subheading, Body, Strong, Small };

    PdfDocument(std::shared_ptr<const TrueTypeFont> regular, std::shared_ptr<const TrueTypeFont> bold);

    // Wraps `text` to the page width (less `indent`); a `bullet` hangs in the indent
    // of the first line. Line breaks in `text` start new lines.
    void paragraph(const QString &text, Style style, double indent = 0, const QString &bullet = {});
    void space(double points);
    // Footer of every page; "{page}" and "{pages}" in `pageOf` are replaced.
    void setFooter(const QString &left, const QString &pageOf);

    [[nodiscard]] int pageCount() const { return m_page + 1; }
    // Adds the footers and writes the file; call once, at the end.
    [[nodiscard]] QByteArray write(const QString &title, const QDateTime &created);

    static constexpr double kPageWidth = 595.28; // A4 in points
    static constexpr double kPageHeight = 841.89;

private:
    struct Line {
        int page;
        double x;
        double y;
        int font; // 0 regular, 1 bold
        double size;
        bool grey;
        QList<quint16> glyphs;
    };
    struct StyleMetrics {
        int font;
        double size;
        double lineHeight;
        double spaceBefore;
        bool grey;
    };
    static StyleMetrics metricsOf(Style style);
    [[nodiscard]] const TrueTypeFont &font(int index) const { return index == 0 ? *m_regular : *m_bold; }
    [[nodiscard]] double widthOf(const QList<quint16> &glyphs, int font, double size) const;
    QList<quint16> shape(const QString &text, int font);
    void placeLine(QList<quint16> glyphs, double x, const StyleMetrics &metrics);
    void addFooters();

    std::shared_ptr<const TrueTypeFont> m_regular;
    std::shared_ptr<const TrueTypeFont> m_bold;
    QList<Line> m_lines;
    QHash<quint16, char32_t> m_unicode[2]; // what each used glyph stands for
    int m_page = 0;
    double m_y;
    bool m_pageEmpty = true;
    QString m_footerLeft;
    QString m_pageOf;
};

} // namespace lumivra::functions::contract
