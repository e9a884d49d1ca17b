#pragma once

#include <QString>

#include <vector>

namespace lumivra::rest {

// One key of `order=col[.asc|.desc][.nullsfirst|.nullslast]`.
struct OrderTerm {
    QString column;
    bool descending = false;
    enum class Nulls { Default, First, Last } nulls = Nulls::Default;

    // Parses a comma-separated list; throws RestError (PGRST100).
    static std::vector<OrderTerm> parseList(const QString &text);
};

} // namespace lumivra::rest
