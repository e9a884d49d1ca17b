#pragma once

#include <QByteArray>

#include <optional>

namespace lumivra::http {

// One satisfiable byte range of a resource, both ends inclusive.
struct ByteRange {
    qint64 first = 0;
    qint64 last = 0;
    [[nodiscard]] qint64 length() const { return last - first + 1; }
};

struct RangeRequest {
    enum class Kind { Whole, Partial, Unsatisfiable } kind = Kind::Whole;
    ByteRange range;
};

// Reads a Range header ("bytes=0-99", "bytes=100-", "bytes=-500") against a
// resource of `size` bytes. Anything it does not understand, and lists of
// several ranges, fall back to the whole resource, as HTTP allows.
// `maxOpenEnded` caps "bytes=N-" so a player's open request gets a bounded slice.
RangeRequest parseRange(const QByteArray &header, qint64 size, qint64 maxOpenEnded);

} // namespace lumivra::http
