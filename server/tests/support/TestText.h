#pragma once

#include <QString>

// Test sources are compiled in batches, so a helper that several of them use
// is defined here once.
inline QString str(const char *text) { return QString::fromUtf8(text); }
