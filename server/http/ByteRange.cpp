/*
 * Parses a single-range Range header into Whole, Partial or Unsatisfiable against a resource size.
 * The number helper accepts only plain decimal digits, and any form it cannot read falls back to
 * Whole.
 */
#include "http/ByteRange.h"

namespace lumivra::http {

namespace {

// Returns nothing for empty text, signs, spaces or any other non-digit. toLongLong also fails on
// values too large for qint64.
std::optional<qint64> number(const QByteArray &text)
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

RangeRequest parseRange(const QByteArray &header, qint64 size, qint64 maxOpenEnded)
{
    RangeRequest whole;
    const QByteArray value = header.trimmed();
    // Lists of several ranges are served whole.
    if (!value.startsWith("bytes=") || value.contains(',')) {
        return whole;
    }
    const QByteArray spec = value.mid(6).trimmed();
    const qsizetype dash = spec.indexOf('-');
    if (dash < 0) {
        return whole;
    }
    const QByteArray from = spec.left(dash).trimmed();
    const QByteArray to = spec.mid(dash + 1).trimmed();
    RangeRequest result;
    result.kind = RangeRequest::Kind::Partial;
    if (from.isEmpty()) {
        // The last N bytes.
        const auto suffix = number(to);
        if (!suffix) {
            return whole;
        }
        // A zero-length suffix, or an empty resource, cannot be satisfied.
        if (*suffix == 0 || size == 0) {
            return {RangeRequest::Kind::Unsatisfiable, {}};
        }
        // Size 1000: "-500" gives 500..999, and "-5000" is clamped to 0..999.
        result.range = {std::max<qint64>(0, size - *suffix), size - 1};
        return result;
    }
    const auto first = number(from);
    if (!first) {
        return whole;
    }
    // A start at or past the end cannot be satisfied; with size 0 every start lands here.
    if (*first >= size) {
        return {RangeRequest::Kind::Unsatisfiable, {}};
    }
    qint64 last = size - 1;
    if (!to.isEmpty()) {
        const auto parsed = number(to);
        // A reversed range, like "bytes=50-10", is treated as unreadable and served whole.
        if (!parsed || *parsed < *first) {
            return whole;
        }
        // Size 1000: "bytes=900-2000" is clamped to 900..999.
        last = std::min(*parsed, size - 1);
    } else if (maxOpenEnded > 0) {
        // Size 10000000, maxOpenEnded 1000000: "bytes=100-" gives 100..1000099.
        last = std::min(last, *first + maxOpenEnded - 1);
    }
    result.range = {*first, last};
    return result;
}

} // namespace lumivra::http
