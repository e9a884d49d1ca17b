/*
 * Holds the interface language as a StateValue. It starts as "en", takes a supported code
 * remembered in the device preferences, and follows the signed-in profile's language when the
 * profile loads with a different one. setLocale updates the value, the device preference and, for
 * a signed-in user, the profile row, in that order.
 */
#include "core/i18n/LocaleNotifier.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/SupportedLanguages.h"
#include "core/state/ProviderRegistry.h"
#include "core/auth/ProfileRepository.h"
#include "core/supabase/Supabase.h"
#include "core/util/PreferenceStore.h"

#include <QJsonObject>
#include <QPointer>

namespace lumivra {

namespace {
// The same key name is used on the device and as the profile column.
const QString PreferenceKey = QStringLiteral("preferred_language");
}

LocaleNotifier::LocaleNotifier(QObject *parent) : StateValue<QString>(QStringLiteral("en"), parent)
{
    // Any exception from reading preferences is swallowed so construction never fails; the
    // language then stays "en".
    try {
        const auto remembered = preferences().getString(PreferenceKey);
        if (remembered && isSupportedLanguage(*remembered)) {
            set(*remembered);
        }
    } catch (...) {
        // An unreadable store leaves the language as it is.
    }
    ProfileHolder &profile = currentProfileProvider();
    // Connects before reading the value, so no later profile change is missed.
    connect(&profile, &Notifier::changed, this, &LocaleNotifier::onProfileChanged);
    (void)profile.value(); // keeps it loading; a profile loaded before now is not taken over
}

void LocaleNotifier::onProfileChanged()
{
    const auto &state = currentProfileProvider().value();
    // Skips while the profile is loading or failed and when nobody is signed in.
    if (!state.hasData() || !state.data()) {
        return;
    }
    const QString code = state.data()->preferredLanguage;
    // Unsupported codes are ignored, and an equal code writes nothing to the device.
    if (code == value() || !isSupportedLanguage(code)) {
        return;
    }
    set(code);
    // Written and synced at once so the choice survives an abrupt exit.
    preferences().setString(PreferenceKey, code);
    preferences().sync();
}

QCoro::Task<void> LocaleNotifier::setLocale(QString code)
{
    if (!isSupportedLanguage(code)) {
        co_return;
    }
    QPointer<LocaleNotifier> self(this);
    set(code);
    preferences().setString(PreferenceKey, code);
    preferences().sync();
    // The device copy is already stored, so a signed-out user keeps the change locally.
    const auto userId = currentUserIdProvider().value();
    if (!userId) {
        co_return;
    }
    // An error from this write reaches the caller after the local switch has happened.
    co_await ProfileRepository().setPreferredLanguage(*userId, code);
}

LocaleNotifier &localeProvider()
{
    return ProviderRegistry::provide<LocaleNotifier>("locale", [] { return new LocaleNotifier(); });
}

} // namespace lumivra
