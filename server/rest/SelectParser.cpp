/*
 * Parses the select parameter by recursive descent over the text with a single cursor. parseAll
 * reads a comma-separated list and then requires that the whole input was used. list and item call
 * each other for embedded resources, and depth is capped at kMaxDepth. name reads a bare word or a
 * double-quoted name. Syntax errors go through fail, which reports the offending character and its
 * position.
 */
#include "rest/SelectParser.h"

#include "rest/RestError.h"

namespace lumivra::rest {

namespace {

constexpr int kMaxDepth = 8;
// Counted in UTF-8 bytes, not characters, since PostgreSQL limits identifiers by byte length.
constexpr int kMaxAliasBytes = 63; // PostgreSQL's identifier length

// Aliases become output column names: keep them to plain words.
bool isPlainAlias(const QString &alias)
{
    // A leading digit is rejected for aliases, though column names may start with one.
    if (alias.isEmpty() || alias.toUtf8().size() > kMaxAliasBytes || alias.at(0).isDigit()) {
        return false;
    }
    for (const QChar c : alias) {
        if (!(c.isLetterOrNumber() || c == u'_')) {
            return false;
        }
    }
    return true;
}

class Parser {
public:
    explicit Parser(const QString &text) : m_text(text) {}

    std::vector<SelectItem> parseAll()
    {
        auto items = list(0);
        skipSpace();
        // Anything left after the top-level list, such as a stray ')', fails here.
        if (m_pos != m_text.size()) {
            fail();
        }
        return items;
    }

private:
    std::vector<SelectItem> list(int depth)
    {
        // The top list is depth 0 and each embed adds one, so embeds may nest eight deep and a
        // ninth level throws.
        if (depth > kMaxDepth) {
            throw RestError::parse(QStringLiteral("failed to parse select parameter (%1)").arg(m_text),
                                   QStringLiteral("embedded resources are nested too deeply"));
        }
        std::vector<SelectItem> items;
        skipSpace();
        if (peek() == u')' || atEnd()) {
            return items; // "rel()" or an empty select
        }
        for (;;) {
            items.push_back(item(depth));
            skipSpace();
            if (peek() != u',') {
                return items;
            }
            ++m_pos;
        }
    }

    SelectItem item(int depth)
    {
        skipSpace();
        SelectItem result;
        if (peek() == u'*') {
            ++m_pos;
            result.kind = SelectItem::Kind::Star;
            return result;
        }
        QString first = name();
        skipSpace();
        // A '::' is not an alias separator: the item ends before it, and the leftover text then
        // fails in parseAll or at the enclosing ')' check.
        if (peek() == u':' && peekAt(1) != u':') {
            ++m_pos;
            skipSpace();
            result.alias = first;
            if (!isPlainAlias(first)) {
                throw RestError::parse(QStringLiteral("failed to parse select parameter (%1)").arg(m_text),
                                       QStringLiteral("an alias is a plain word of letters, digits and _"));
            }
            first = name();
            skipSpace();
        }
        result.name = first;
        // Hints are allowed only on embeds: hints not followed by '(' fail below.
        while (peek() == u'!') {
            ++m_pos;
            skipSpace();
            result.hints.append(name());
            skipSpace();
        }
        if (peek() == u'(') {
            ++m_pos;
            result.kind = SelectItem::Kind::Embed;
            result.children = list(depth + 1);
            skipSpace();
            if (peek() != u')') {
                fail();
            }
            ++m_pos;
        } else if (!result.hints.isEmpty()) {
            fail();
        }
        return result;
    }

    QString name()
    {
        if (peek() == u'"') {
            ++m_pos;
            QString value;
            // A quoted name takes any character up to the next quote; a quote cannot appear inside
            // one.
            while (!atEnd() && peek() != u'"') {
                value.append(m_text.at(m_pos++));
            }
            if (atEnd()) {
                fail();
            }
            ++m_pos;
            if (value.isEmpty()) {
                fail();
            }
            return value;
        }
        const qsizetype start = m_pos;
        while (!atEnd()) {
            const QChar c = peek();
            // Bare names take letters, digits, _ and $; any other character ends the name.
            if (c.isLetterOrNumber() || c == u'_' || c == u'$') {
                ++m_pos;
            } else {
                break;
            }
        }
        if (m_pos == start) {
            fail();
        }
        return m_text.mid(start, m_pos - start);
    }

    void skipSpace()
    {
        while (!atEnd() && peek().isSpace()) {
            ++m_pos;
        }
    }
    [[nodiscard]] bool atEnd() const { return m_pos >= m_text.size(); }
    // Returning a null QChar past the end lets callers compare characters without bounds checks.
    [[nodiscard]] QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }
    [[nodiscard]] QChar peekAt(int offset) const
    {
        return m_pos + offset < m_text.size() ? m_text.at(m_pos + offset) : QChar();
    }

    [[noreturn]] void fail() const
    {
        // Positions are reported 1-based, so a failure at index 0 says position 1.
        const QString found = atEnd() ? QStringLiteral("end of input") : QStringLiteral("\"%1\"").arg(peek());
        throw RestError::parse(QStringLiteral("failed to parse select parameter (%1)").arg(m_text),
                               QStringLiteral("unexpected %1 at position %2").arg(found).arg(m_pos + 1));
    }

    const QString &m_text;
    qsizetype m_pos = 0;
};

} // namespace

std::vector<SelectItem> parseSelect(const QString &text)
{
    Parser parser(text);
    return parser.parseAll();
}

} // namespace lumivra::rest
