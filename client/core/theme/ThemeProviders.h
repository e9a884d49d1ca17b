#pragma once

#include <QJsonObject>

#include <qcoro/qcorotask.h>

#include <optional>

namespace lumivra {

class DeviceLocationNotifier;
class HolidayPackNotifier;
class ThemePackNotifier;

// The app-wide appearance holders, created on first read. The theme pack starts loading its stored
// state and resolving the hemisphere once the event loop runs (after the first frame); the holiday
// reads its stored choice at once and follows the device location.
DeviceLocationNotifier &deviceLocationProvider();
ThemePackNotifier &themePackProvider();
HolidayPackNotifier &holidayPackProvider();

// Whether routed screens currently let the theme's gradient or a holiday backdrop show through.
bool screensShowBackdrop();

// The "resolve-hemisphere" answer, or none when the call failed or did not answer with a JSON
// object and status 200.
QCoro::Task<std::optional<QJsonObject>> resolveHemisphereFromBackend();

} // namespace lumivra
