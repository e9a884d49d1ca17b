#pragma once

#include "core/state/StateValue.h"

#include <qcoro/qcorotask.h>

namespace lumivra {

// The current interface language (one of the five codes), starting as "en".
// It takes the device's remembered choice ("preferred_language") at once, and
// the signed-in profile's language whenever the profile (re)loads with a
// different one; setLocale changes it on the user's request.
class LocaleNotifier final : public StateValue<QString> {
public:
    explicit LocaleNotifier(QObject *parent = nullptr);

    // Switches now, remembers the code on the device and, when someone is
    // signed in, stores it in the profile. A failing backend write is thrown to
    // the caller; the device keeps the new language either way.
    QCoro::Task<void> setLocale(QString code);

    [[nodiscard]] const QString &languageCode() const { return value(); }

private:
    void onProfileChanged();
};

// The one language holder (created on first read, which VeyApp does at once).
LocaleNotifier &localeProvider();

} // namespace lumivra
