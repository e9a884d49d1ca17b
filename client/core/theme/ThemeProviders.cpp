/*
 * Creates the app-wide appearance holders through ProviderRegistry, each on first request. It
 * wires the theme pack to the backend "resolve-hemisphere" function. Both pack holders share one
 * stored preferences object and the device location holder.
 */
#include "core/theme/ThemeProviders.h"

#include "core/state/ProviderRegistry.h"
#include "core/supabase/Supabase.h"
#include "core/supabase/SupabaseClient.h"
#include "core/theme/DeviceLocation.h"
#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/StoredThemePreferences.h"
#include "core/theme/ThemePackNotifier.h"
#include "core/theme/VeyTheme.h"

#include <QPointer>
#include <QTimer>

namespace lumivra {

namespace {

ThemePreferences &storedPreferences()
{
    // Function-local static: built on the first call and shared by both notifiers.
    static StoredThemePreferences preferences;
    return preferences;
}

} // namespace

QCoro::Task<std::optional<QJsonObject>> resolveHemisphereFromBackend()
{
    std::optional<QJsonObject> answer;
    try {
        const FunctionResponse response = co_await supabase().functions().invoke(QStringLiteral("resolve-hemisphere"));
        // Anything but status 200 with a JSON object body leaves the answer empty.
        if (response.status == 200 && response.data.isObject()) {
            answer = response.data.toObject();
        }
    } catch (...) {
        // A thrown call is turned into none, so the caller only deals with the optional.
        answer.reset();
    }
    co_return answer;
}

DeviceLocationNotifier &deviceLocationProvider()
{
    return ProviderRegistry::provide<DeviceLocationNotifier>("deviceLocation",
                                                             [] { return new DeviceLocationNotifier(); });
}

ThemePackNotifier &themePackProvider()
{
    return ProviderRegistry::provide<ThemePackNotifier>("themePack", [] {
        auto *notifier = new ThemePackNotifier(storedPreferences(), deviceLocationProvider(),
                                               [] { return resolveHemisphereFromBackend(); });
        // Defers start() until the event loop runs, which keeps loading out of the factory. With
        // notifier as the context, the call is dropped if the notifier is destroyed first.
        QTimer::singleShot(0, notifier, [notifier] { notifier->start(); });
        return notifier;
    });
}

HolidayPackNotifier &holidayPackProvider()
{
    return ProviderRegistry::provide<HolidayPackNotifier>("holidayPack", [] {
        auto *notifier = new HolidayPackNotifier(storedPreferences(), deviceLocationProvider());
        // The holiday's load() runs here, before the holder is returned for the first time.
        notifier->load();
        return notifier;
    });
}

bool screensShowBackdrop()
{
    // The background layers create both holders when the app starts; without
    // them nothing paints a backdrop, and asking must not start their loading.
    if (!ProviderRegistry::exists("themePack") || !ProviderRegistry::exists("holidayPack")) {
        return false;
    }
    // The holiday value is an optional: any holiday present makes screens transparent, whatever
    // the pack.
    return screensAreTransparent(themePackProvider().value(), holidayPackProvider().value().has_value());
}

} // namespace lumivra
