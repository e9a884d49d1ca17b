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

const DateWords kLanguages[] = {
    {u"en",
     {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
     {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
      "November", "December"},
     "{weekday}, {month} {day}, {year}"},
    {u"es",
     {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"},
     {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
      "noviembre", "diciembre"},
     "{weekday}, {day} de {month} de {year}"},
    {u"af",
     {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrydag", "Saterdag", "Sondag"},
     {"Januarie", "Februarie", "Maart", "April", "Mei", "Junie", "Julie", "Augustus", "September", "Oktober",
      "November", "Desember"},
     "{weekday} {day} {month} {year}"},
    {u"zu",
     {"uMsombuluko", "uLwesibili", "uLwesithathu", "uLwesine", "uLwesihlanu", "uMgqibelo", "iSonto"},
     {"Januwari", "Februwari", "Mashi", "Ephreli", "Meyi", "Juni", "Julayi", "Agasti", "Septhemba",
      "Okthoba", "Novemba", "Disemba"},
     "{weekday}, {day} {month} {year}"},
    {u"st",
     {"Mantaha", "Labobedi", "Laboraro", "Labone", "Labohlano", "Moqebelo", "Sontaha"},
     {"Pherekgong", "Hlakola", "Hlakubele", "Mmesa", "Motsheanong", "Phupjane", "Phupu", "Phato", "Lwetse",
      "Mphalane", "Pudungwana", "Tshitwe"},
     "{weekday}, {day} {month} {year}"},
};

const DateWords &wordsFor(QStringView code)
{
    for (const DateWords &words : kLanguages) {
        if (words.code == code) {
            return words;
        }
    }
    return kLanguages[0];
}

} // namespace

QString dailyTipLongDate(QDate date, QStringView languageCode)
{
    if (!date.isValid()) {
        return {};
    }
    const DateWords &words = wordsFor(languageCode);
    QString text = QString::fromUtf8(words.pattern);
    text.replace(QLatin1String("{weekday}"), QString::fromUtf8(words.weekdays[date.dayOfWeek() - 1]));
    text.replace(QLatin1String("{month}"), QString::fromUtf8(words.months[date.month() - 1]));
    text.replace(QLatin1String("{day}"), QString::number(date.day()));
    text.replace(QLatin1String("{year}"), QString::number(date.year()));
    return text;
}

} // namespace lumivra
