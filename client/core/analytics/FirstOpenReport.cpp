/*
 * Sends a one-time "record-first-open" call and sets the stored flag only after the call returns,
 * so a failed call leaves the flag unset.
 */
#include "core/analytics/FirstOpenReport.h"

#include "core/supabase/Supabase.h"
#include "core/util/PreferenceStore.h"

#include <QJsonObject>

namespace lumivra {

namespace {
const QString FlagKey = QStringLiteral("has_recorded_first_open");
}

QCoro::Task<void> recordFirstOpenIfNeeded()
{
    try {
        if (preferences().getBool(FlagKey).value_or(false)) {
            co_return;
        }
        const QJsonValue body = QJsonObject{{QStringLiteral("platform"), QStringLiteral("windows")}};
        co_await supabase().functions().invoke(QStringLiteral("record-first-open"), body);
        preferences().setBool(FlagKey, true);
        // Flushes the flag to storage right after setting it.
        preferences().sync();
    } catch (...) {
        // Tried again at the next launch.
    }
}

} // namespace lumivra
