#pragma once

#include <QString>

namespace lumivra {

struct SupabaseOptions {
    // Where the session is kept between runs; empty keeps it in memory only.
    QString sessionFile;
    bool autoRefreshToken = true;
};

} // namespace lumivra
