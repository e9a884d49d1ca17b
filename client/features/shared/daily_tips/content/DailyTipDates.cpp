/*
 * Writes a full date in one of five languages from a built-in table of weekday names, month names
 * and a placeholder pattern. Unknown codes fall back to the first row, English.
 */
#include "features/shared/daily_tips/content/DailyTipDates.h"

#include <array>

namespace lumivra {
namespace {

struct DateWords {
    QStringView code;
    std::array<const char *, 7> weekdays; // Monday first, as QDate::dayOfWeek counts
    std::array<const char *, 12> months;
    const char *pattern;                  // {weekday}, {day}, {month}, {year}
};

// Each row fills every slot of both arrays, because dailyTipLongDate indexes them by dayOfWeek() -
// 1 and month() - 1 without checks.
const DateWords kLanguages[] = {
    {.code = u"en",
     .weekdays = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
     .months = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                "November", "December"},
     .pattern = "{weekday}, {month} {day}, {year}"},
    {.code = u"es",
     .weekdays = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"},
     .months = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
                "noviembre", "diciembre"},
     .pattern = "{weekday}, {day} de {month} de {year}"},
    {.code = u"af",
     .weekdays = {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrydag", "Saterdag", "Sondag"},
     .months = {"Januarie", "Februarie", "Maart", "April", "Mei", "Junie", "Julie", "Augustus", "September", "Oktober",
                "November", "Desember"},
     .pattern = "{weekday} {day} {month} {year}"},
    {.code = u"zu",
     .weekdays = {"uMsombuluko", "uLwesibili", "uLwesithathu", "uLwesine", "uLwesihlanu", "uMgqibelo", "iSonto"},
     .months = {"Januwari", "Februwari", "Mashi", "Ephreli", "Meyi", "Juni", "Julayi", "Agasti", "Septhemba",
                "Okthoba", "Novemba", "Disemba"},
     .pattern = "{weekday}, {day} {month} {year}"},
    {.code = u"st",
     .weekdays = {"Mantaha", "Labobedi", "Laboraro", "Labone", "Labohlano", "Moqebelo", "Sontaha"},
     .months = {"Pherekgong", "Hlakola", "Hlakubele", "Mmesa", "Motsheanong", "Phupjane", "Phupu", "Phato", "Lwetse",
                "Mphalane", "Pudungwana", "Tshitwe"},
     .pattern = "{weekday}, {day} {month} {year}"},
};

const DateWords &wordsFor(QStringView code)
{
    for (const DateWords &words : kLanguages) {
        if (words.code == code) {
            return words;
        }
    }
    // The first row is the fallback, so English has to stay first.
    return kLanguages[0];
}

} // namespace

QString dailyTipLongDate(QDate date, QStringView languageCode)
{
    // An invalid date has no weekday or month to index, so it yields an empty string.
    if (!date.isValid()) {
        return {};
    }
    const DateWords &words = wordsFor(languageCode);
    // The pattern sets each language's order of parts. For "af" and 2026-12-14, "{weekday} {day}
    // {month} {year}" becomes "Maandag 14 Desember 2026". Day and year are plain numbers, so the
    // 5th is "5".
    QString text = QString::fromUtf8(words.pattern);
    text.replace(QLatin1String("{weekday}"), QString::fromUtf8(words.weekdays[date.dayOfWeek() - 1]));
    text.replace(QLatin1String("{month}"), QString::fromUtf8(words.months[date.month() - 1]));
    text.replace(QLatin1String("{day}"), QString::number(date.day()));
    text.replace(QLatin1String("{year}"), QString::number(date.year()));
    return text;
}

} // namespace lumivra
