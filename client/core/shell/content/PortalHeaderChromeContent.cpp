/*
 * Builds the header and status-badge texts for each language once, in a function-local static map,
 * and returns that same map on every later call. Each language's literal leaves the two
 * beliefs-journal fields empty. withBeliefs then fills them from the student tab texts of the same
 * language code. So every language listed here also needs an entry in studentNavContent, which is
 * looked up with at().
 */
#include "core/shell/content/PortalHeaderChromeContent.h"

#include "core/shell/content/StudentNavContent.h"

namespace lumivra {

namespace {

// Index of the beliefs journal among the six student tabs: labels[1] is "Beliefs Journal" in
// English, so the shortcut copies exactly that tab's name and description.
constexpr int kBeliefsTab = 1;

// The beliefs shortcut names and describes the journal exactly as its tab does.
PortalHeaderChromeContent withBeliefs(PortalHeaderChromeContent chrome, const QString &languageCode)
{
    // The code passed here is the same code the entry is keyed by, so each header language reads
    // its own student tab texts.
    const StudentNavContent &nav = studentNavContent().at(languageCode);
    chrome.beliefsJournal = nav.labels[kBeliefsTab];
    chrome.beliefsJournalDescription = nav.descriptions[kBeliefsTab];
    return chrome;
}

} // namespace

const LocalizedMap<PortalHeaderChromeContent> &portalHeaderChromeContent()
{
    // The map is built on the first call. studentNavContent() also builds its own static on first
    // call, so its texts exist before any withBeliefs runs.
    static const LocalizedMap<PortalHeaderChromeContent> content{
        {QStringLiteral("en"), withBeliefs({.hello = "Hello,",
                                            .yourCode = "Your code:",
                                            .settings = "Settings",
                                            .plan = "PLAN",
                                            .xp = "XP",
                                            .reasons = "REASONS",
                                            .beliefsJournal = {},
                                            .beliefsJournalDescription = {}}, "en")},
        {QStringLiteral("es"),
         withBeliefs({.hello = "Hola,",
                      .yourCode = "Tu código:",
                      .settings = "Ajustes",
                      .plan = "PLAN",
                      .xp = "XP",
                      .reasons = "RAZONES",
                      .beliefsJournal = {},
                      .beliefsJournalDescription = {}}, "es")},
        {QStringLiteral("af"),
         withBeliefs({.hello = "Hallo,",
                      .yourCode = "Jou kode:",
                      .settings = "Instellings",
                      .plan = "PLAN",
                      .xp = "XP",
                      .reasons = "REDES",
                      .beliefsJournal = {},
                      .beliefsJournalDescription = {}}, "af")},
        {QStringLiteral("zu"),
         withBeliefs({.hello = "Sawubona,",
                      .yourCode = "Ikhodi yakho:",
                      .settings = "Izilungiselelo",
                      .plan = "UHLELO",
                      .xp = "XP",
                      .reasons = "IZIZATHU",
                      .beliefsJournal = {},
                      .beliefsJournalDescription = {}}, "zu")},
        {QStringLiteral("st"),
         withBeliefs({.hello = "Dumela,",
                      .yourCode = "Khoutu ya hao:",
                      .settings = "Disetting",
                      .plan = "MORALO",
                      .xp = "XP",
                      .reasons = "MABAKA",
                      .beliefsJournal = {},
                      .beliefsJournalDescription = {}}, "st")},
    };
    return content;
}

} // namespace lumivra
