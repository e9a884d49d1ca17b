#pragma once

#include <QByteArray>

namespace lumivra::rest {

// The parts of the Prefer header this service honours.
struct Prefer {
    bool representation = false; // return=representation (default: minimal)
    enum class Resolution { None, MergeDuplicates, IgnoreDuplicates } resolution = Resolution::None;

    static Prefer parse(const QByteArray &header);
};

} // namespace lumivra::rest
