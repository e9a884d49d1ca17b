/*
 * Defines the Afrikaans become-agent page content as compile-time tables. Bullet lists and table
 * rows feed the numbered steps, the steps and benefit groups feed the page record, and becomeAgent
 * returns that record. Every span points at an array with static storage in this file, so the
 * returned reference and everything it reaches stay valid for the whole run.
 */
#include "features/shared/become_agent/content/BecomeAgentContent.h"

namespace lumivra::content_af {

namespace {

// Bullets of step 3, reached through its span; the order here is the order shown.
constexpr const char *kSharingChannels[] = {
    "Ouers by die skoolhek, sportklub, kerk of gemeenskapsgroep",
    "Onderwysers en skoolhoofde by skole wat jy ken",
    "WhatsApp-groepe en familiekletse – met mense se toestemming",
    "Jou sosiale media, met die plakkate en besigheidskaartjies in Ekstra hulpbronne",
    "Oueraande, skoolkermisse en tutorsentrums",
};

// Each row has exactly three cells to match the header. The last column is 10% of the second and
// is written with a decimal comma; for example, $13 a month gives $1,30, and $130 a year gives
// $13,00.
constexpr std::array<const char *, 3> kCommissionRows[] = {
    {"Silver (leerder)", "$3 / maand", "$0,30 / maand"},
    {"Gold (leerder)", "$6 / maand", "$0,60 / maand"},
    {"Platinum (leerder, onderwyser of agent)", "$13 / maand", "$1,30 / maand"},
    {"Platinum, jaarliks betaal", "$130 / jaar", "$13,00 / jaar"},
    {"Skoolplek", "$13 per plek / maand", "$1,30 per plek / maand"},
};
// Places the commission rows under a three-column header; the span takes its length from the
// array, so adding a row needs no count.
constexpr BecomeAgentDataTableContent kCommissionTable = {
    .header = {"Plan", "Intekenaar betaal", "Jy verdien (10%)"},
    .rows = kCommissionRows,
};

// Rows of the payout table in step 5; the third cell names where in the app each item is handled.
constexpr std::array<const char *, 3> kPayoutRows[] = {
    {"Ondertekende verwysingsooreenkoms", "Lees en onderteken dit in die toep", "Instellings"},
    {"Bankbesonderhede", "Rekeningnommer en roetering, ACH- of SWIFT-besonderhede", "Bestuur rekening"},
    {"Belastingvorm", "IRS 1099-NEC (Amerikaanse burgers) of W-8BEN (almal anders)", "Bestuur rekening"},
};
constexpr BecomeAgentDataTableContent kPayoutTable = {
    .header = {"Wat ons nodig het", "Besonderhede", "Waar in die toep"},
    .rows = kPayoutRows,
};

// Step numbers are written out rather than taken from position, so inserting or reordering a step
// means renumbering by hand. Designated initialisers must stay in the struct's field order.
// Writing bullets = {} gives an empty span, and any trailing field left out keeps its null
// default, which marks that part as unused. The step 4 example follows from the seat row: 200
// seats at $1,30 a seat comes to $260 a month.
constexpr BecomeAgentStepContent kSteps[] = {
    {.number = 1,
     .title = "Verken die hele toep",
     .body = "Leer Vey van binne ken voordat jy dit aanbeveel. Maak die demo-portale oop en verken wat leerders, "
             "ouers, onderwysers en skole sien: die lesse, klankleer, lees, Nilo en die huiswerkhulpmiddels. "
             "Gesinne vertrou agente wat hul vrae eerlik kan beantwoord.",
     .bullets = {}},
    {.number = 2,
     .title = "Regulasies oor kinders en bepalings",
     .body = "Vey word deur kinders gebruik, so lees die bepalings vir leerders, ouers en skole en die "
             "Verwysingsooreenkoms noukeurig. Bevorder Vey net by ouers, onderwysers en skole, nooit direk by "
             "kinders nie, en versamel nooit 'n kind se persoonlike besonderhede nie. Wees eerlik oor pryse en oor "
             "wat elke plan insluit.",
     .bullets = {}},
    {.number = 3,
     .title = "Begin jou skakel deel",
     .body = "Sodra jy die ooreenkoms onderteken het, kry jy jou eie agentkode. Deel dit saam met die aflaaiskakel "
             "sodat elke gesin of skool wat met jou kode registreer, aan jou gekoppel word. Goeie plekke om dit te "
             "deel:",
     .bullets = kSharingChannels,
     .closingLine = "Vra altyd voordat jy mense by groepe of lyste voeg, en respekteer 'n \"nee dankie\"."},
    {.number = 4,
     .title = "Verdien elke maand 10%",
     .body = "Jy verdien 10% van die bruto intekenprys van elke Silver-, Gold- of Platinum-intekenaar wat met jou "
             "kode geregistreer het, elke maand, so lank as wat hulle ingeteken bly – hernuwings ingesluit.",
     .bullets = {},
     .closingLine = nullptr,
     .table = &kCommissionTable,
     .footnote = "Bedrae in Amerikaanse dollar. Free- en Bronze-planne, terugbetalings en belasting verdien nie "
                 "kommissie nie.",
     .noteLead = "Voorbeeld:",
     .noteText = "'n skool met 200 leerderplekke teen die maandelikse tarief verdien vir jou elke maand $260."},
    {.number = 5,
     .title = "Kry betaal",
     .body = "Kommissie word maand vir maand in jou kommissieregister bymekaargetel en ná die einde van elke maand "
             "uitbetaal, sodra hierdie besonderhede op lêer is:",
     .bullets = {},
     .closingLine = nullptr,
     .table = &kPayoutTable},
    {.number = 6,
     .title = "Gebruik jou hulpbronne",
     .body = "Maak 'n persoonlike besigheidskaartjie of plakkaat met jou naam, kode en kontakbesonderhede in Ekstra "
             "hulpbronne, lees die wenke van Vey Ambassador Daily, en gebruik die demo-portale om 'n gesin of skool "
             "binne minute deur die toep te neem.",
     .bullets = {}},
    {.number = 7,
     .title = "Groei en klim op die ranglys",
     .body = "Hou aan om gesinne en skole te help, volg vriendelik op, en sien hoe jou verkope groei. "
             "Platinum-agente kan die ranglys sien, hul posisie teenoor ander agente volg en hul agentkode "
             "aanpas.",
     .bullets = {}},
};

// Lines of the first benefit group; each of the four groups below pairs a name with one such list.
constexpr const char *kIncomeLines[] = {
    "10% kommissie elke maand op elke betalende intekenaar wat jy verwys",
    "Herhalende inkomste so lank as wat jou intekenaars ingeteken bly",
    "'n Duidelike kommissieregister, maand vir maand",
};
constexpr const char *kFreedomLines[] = {
    "Werk wanneer en waar jy wil, langs jou werk of studies",
    "Geen voorraad om te koop nie en geen teikens om te haal nie",
    "Agenttoegang is gratis om mee te begin",
};
constexpr const char *kSupportLines[] = {
    "Klaargemaakte besigheidskaartjies en plakkate met jou eie besonderhede",
    "Demo-portale om elke deel van die toep te wys",
    "Daaglikse wenke oor eties verkoop aan skole en gesinne",
};
constexpr const char *kImpactLines[] = {
    "Help kinders leer hoe om te leer",
    "Gee ouers en onderwysers beter hulpmiddels om hulle te ondersteun",
    "Bring sterk leerstrategieë na skole in jou gemeenskap",
};
// Group order here is the order in which the benefit groups appear in the content.
constexpr BecomeAgentBenefitGroupContent kBenefitGroups[] = {
    {.name = "Inkomste", .lines = kIncomeLines},
    {.name = "Vryheid", .lines = kFreedomLines},
    {.name = "Ondersteuning", .lines = kSupportLines},
    {.name = "Impak", .lines = kImpactLines},
};

// Fields follow the order of BecomeAgentContent, and all eighteen are set, so none of the page's
// texts is null in this language.
constexpr BecomeAgentContent kContent = {
    .title = "Hoe om 'n Vey-agent te word",
    .subtitle = "Deel 'n toep wat kinders help om te leer hoe om te leer, en verdien 'n maandelikse kommissie vir "
                "elke gesin en skool wat jy na Vey bring.",
    .introBody = "Elke ouer wil hê hul kind moet goed doen op skool, en elke skool wil beter uitslae hê. As 'n "
                 "Vey-agent stel jy hulle voor aan 'n toep wat leerders leer hoe om te leer, en terselfdertyd bou jy "
                 "'n herhalende inkomste op.",
    .whatAgentDoesHeading = "Wat 'n Vey-agent doen",
    .whatAgentDoesBody = "'n Vey-agent is 'n onafhanklike verwysingsvennoot. Jy deel die toep met ouers, onderwysers "
                         "en skole met jou persoonlike agentkode, en jy verdien elke maand 10% van die bruto "
                         "intekenprys so lank as wat elke intekenaar wat jy verwys het, ingeteken bly.",
    .stepsHeading = "Stappe om 'n Vey-agent te word",
    .steps = kSteps,
    .benefitsTitle = "Voordele daarvan om 'n Vey-agent te word",
    .benefitGroups = kBenefitGroups,
    .alreadyAgentTitle = "Jy is reeds 'n agent!",
    .alreadyAgentAgentBody = "Gaan na die Agentportaal om jou kode, jou posisie op die ranglys en jou kommissie te "
                             "sien.",
    .alreadyAgentOtherBody = "Jou {role}-rekening het ook agenttoegang. Skakel oor wanneer jy wil.",
    .goToAgentPortal = "Gaan na die Agentportaal",
    .sameAccountTitle = "Gebruik jou bestaande rekening",
    .sameAccountBody = "Dit voeg agenttoegang by jou bestaande {role}-rekening – jy hoef nie apart te registreer of "
                       "'n ander e-posadres te gebruik nie.",
    .sameAccountButton = "Voeg agenttoegang by",
    .signUpLabel = "Registreer as 'n agent",
    .footer = "Agente is onafhanklike kontrakteurs. Kommissie word ingevolge die Vey-verwysingsooreenkoms betaal.",
};

} // namespace

// Returns the single constexpr record, so repeated calls share the same object.
const BecomeAgentContent &becomeAgent()
{
    return kContent;
}

} // namespace lumivra::content_af
