#pragma once

#include <QString>

// Helpers shared by the content tests.
namespace lumivra::testing {

// Lower-case letters and digits only, words joined by single spaces: two texts that differ only in
// case, punctuation or spacing compare equal.
inline QString normalizedText(const QString &text)
{
    QString out;
    bool pendingSpace = false;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            if (pendingSpace && !out.isEmpty()) {
                out += u' ';
            }
            pendingSpace = false;
            out += c.toLower();
        } else {
            pendingSpace = true;
        }
    }
    return out;
}

// Trimmed, non-empty, no doubled or stray white space, and no unfilled "{placeholder}": none of
// these texts takes placeholders.
inline bool isCleanText(const QString &text)
{
    return !text.isEmpty() && text == text.trimmed() && !text.contains(u"  ") && !text.contains(u'\n')
        && !text.contains(u'\t') && !text.contains(u'{') && !text.contains(u'}');
}

} // namespace lumivra::testing
