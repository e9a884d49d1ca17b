#include "core/shell/content/PortalHeaderChromeContent.h"

#include "core/shell/content/StudentNavContent.h"

namespace lumivra {

namespace {

constexpr int kBeliefsTab = 1;

// The beliefs shortcut names and describes the journal exactly as its tab does.
PortalHeaderChromeContent withBeliefs(PortalHeaderChromeContent chrome, const QString &languageCode)
{
    const StudentNavContent &nav = studentNavContent().at(languageCode);
    chrome.beliefsJournal = nav.labels[kBeliefsTab];
    chrome.beliefsJournalDescription = nav.descriptions[kBeliefsTab];
    return chrome;
}

} // namespace

const LocalizedMap<PortalHeaderChromeContent> &portalHeaderChromeContent()
{
    static const LocalizedMap<PortalHeaderChromeContent> content{
        {QStringLiteral("en"), withBeliefs({"Hello,", "Your code:", "Settings", "PLAN", "XP", "REASONS", {}, {}}, "en")},
        {QStringLiteral("es"),
         withBeliefs({"Hola,", "Tu código:", "Ajustes", "PLAN", "XP", "RAZONES", {}, {}}, "es")},
        {QStringLiteral("af"),
         withBeliefs({"Hallo,", "Jou kode:", "Instellings", "PLAN", "XP", "REDES", {}, {}}, "af")},
        {QStringLiteral("zu"),
         withBeliefs({"Sawubona,", "Ikhodi yakho:", "Izilungiselelo", "UHLELO", "XP", "IZIZATHU", {}, {}}, "zu")},
        {QStringLiteral("st"),
         withBeliefs({"Dumela,", "Khoutu ya hao:", "Disetting", "MORALO", "XP", "MABAKA", {}, {}}, "st")},
    };
    return content;
}

} // namespace lumivra
