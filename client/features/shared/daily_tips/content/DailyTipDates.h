#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

namespace lumivra {

// `date` written in full (weekday, day, month name, year) the way `languageCode` writes it:
// "Monday, December 14, 2026", "lunes, 14 de diciembre de 2026", "Maandag 14 Desember 2026",
// "uMsombuluko, 14 Disemba 2026", "Mantaha, 14 Tshitwe 2026". English for other codes.
// The names are our own: the toolkit's locale data has no Sesotho.
QString dailyTipLongDate(QDate date, QStringView languageCode);

} // namespace lumivra
