/*
 * Holds the Afrikaans legal texts for the four roles that accept terms at sign-up. Each text is a
 * constexpr array of UTF-8 string literals, grouped into TermsSection tables. Each section points
 * at one paragraph array, named with the suffix P, and may point at one bullet array, named with
 * the suffix B. An empty list is written as {}. The four tables are gathered in kRoleTerms and
 * exposed through roleTerms(). Everything has static storage, so the spans handed out stay valid
 * for the whole run.
 */
#include "features/shared/terms/content/TermsSection.h"

namespace lumivra::content_af {

namespace {

// Opening paragraphs of the learner terms. They ask readers under 18 to read with a parent or
// guardian, and they say who "ons" and "jy" mean. Adjacent literals join into one paragraph, and
// each array element becomes its own wrapped label in the viewer.
constexpr const char *kStudent0P[] = {
    "Welkom by Vey! Hierdie bepalings verduidelik die reëls vir die gebruik van die Lumivra (Vey)-leertoep as 'n "
    "leerder. As jy jonger as 18 is, lees hulle asseblief saam met jou ouer of voog en maak seker dat hulle instem "
    "voordat jy jou rekening skep of gebruik.",
    "Wanneer ons \"Vey\" of \"ons\" sê, bedoel ons die uitgewer van die Lumivra (Vey)-toep. "
    "Wanneer ons \"jy\" sê, bedoel ons die leerder wat die toep gebruik.",
};
// Describes the app's learning features and the portals for teachers and parents. The second
// paragraph says the app does not replace school or professional advice.
constexpr const char *kStudent1P[] = {
    "Vey leer leerders hoe om te leer. Dit het kort lesse oor leerstrategieë en oor die oortuigings wat jy oor "
    "jouself het, 'n klankleerprogram, 'n leeskursus, selfassesserings, 'n Woordeskatbouer, 'n Oortuigingsjoernaal, "
    "'n Huiswerkdagboek en Nilo, 'n KI-studieassistent. Jou onderwysers en ouers kan hul eie portale gebruik om "
    "huiswerk te gee, jou vordering te volg en jou met XP te beloon.",
    "Vey help jou leer, maar dit vervang nie jou skool, jou onderwysers of professionele raad nie.",
};
// A lead-in that ends with a colon. It works only because the viewer always draws paragraphs
// before bullets, so kStudent2B appears right under it.
constexpr const char *kStudent2P[] = {
    "Om jonger leerders veilig te hou, geld hierdie ouderdomsreëls:",
};
// Age rules: an own account from 13, consent from a parent or guardian between 13 and 17, and
// accounts run by a parent or the school below 13. A fourth bullet limits use to learning. The
// viewer adds the bullet sign, so the text carries none.
constexpr const char *kStudent2B[] = {
    "Jy mag vanaf die ouderdom van 13 jou eie rekening hê.",
    "As jy tussen 13 en 17 is, het jy die toestemming van 'n ouer of wettige voog nodig om jou rekening te skep en "
    "te gebruik.",
    "As jy jonger as 13 is, moet jou rekening geskep en bestuur word deur jou ouer of voog of deur jou skool, wat "
    "namens jou toestemming gee.",
    "Vey is net vir leer. Jy mag dit nie vir enige kommersiële, skadelike of onwettige doel gebruik nie.",
};
// Account and privacy section. It covers password care, the data collected and who can see it,
// deletion in Settings, and the privacy laws it names. Each of its four elements becomes a
// separate paragraph.
constexpr const char *kStudent3P[] = {
    "Hou jou wagwoord geheim en moenie dat iemand anders jou rekening gebruik nie. As jy dink iemand anders ken jou "
    "wagwoord, verander dit in Instellings en sê vir 'n ouer of onderwyser.",
    "Ons versamel net wat ons nodig het om Vey vir jou te laat werk: jou naam, e-posadres, die taal wat jy kies, jou "
    "plan, jou XP, jou les- en assesseringsuitslae, wat jy in jou joernale en dagboek skryf, die huiswerk wat jy "
    "inhandig en jou boodskappe. Ons gebruik hierdie inligting om die toep te verskaf, om jou vordering te wys aan "
    "die onderwysers, ouers en skool wat aan jou rekening gekoppel is, en om die diens veilig te hou. Ons verkoop "
    "nooit jou persoonlike inligting nie en ons wys nie vir jou advertensies nie.",
    "Jou gekoppelde ouer of voog kan jou huiswerk, jou woordeskat en, net om te lees, die boodskappe wat aan jou "
    "gestuur word, sien. Jou onderwysers kan die werk sien wat jy in hul klasse inhandig.",
    "Jy, of jou ouer of voog, kan jou rekening enige tyd in Instellings uitvee. As dit uitgevee word, word jou data "
    "permanent verwyder en dit kan nie ongedaan gemaak word nie. Ons privaatheidspraktyke volg die Wet op die "
    "Beskerming van Persoonlike Inligting (POPIA) in Suid-Afrika en die Children's Online Privacy Protection Act "
    "(COPPA) en verwante wette in die Verenigde State.",
};
// A lead-in listing what the learner agrees not to do. The bullets that follow finish this
// sentence.
constexpr const char *kStudent4P[] = {
    "Wees vriendelik, eerlik en respekvol op Vey. Wanneer jy die toep gebruik, stem jy in dat jy nie die volgende "
    "sal doen nie:",
};
// Prohibited conduct. Each bullet ends in a semicolon except the last, which ends in a full stop,
// so the six read as one sentence after the lead-in in kStudent4P.
constexpr const char *kStudent4B[] = {
    "iemand boelie, dreig, beledig of in die verleentheid stel, of boodskappe stuur wat onbeskof, haatdraend of "
    "onvanpas is;",
    "persoonlike besonderhede soos jou huisadres of telefoonnommer deel met mense wat jy nie ken nie;",
    "voorgee dat jy iemand anders is, of iemand anders se rekening gebruik;",
    "Vey se lesse, video's of ander inhoud buite die toep kopieer, verkoop of deel;",
    "probeer om die toep te breek, te kraak of te oorlaai, of die plan wat 'n funksie oopsluit, omseil;",
    "werk wat Nilo of iemand anders gedoen het, inhandig asof dit heeltemal joune is wanneer jou onderwyser dit nie "
    "toegelaat het nie.",
};
// Paid plans and billing for learners: who may buy, automatic renewal, card handling through
// Stripe, cancellation, and prices in US dollars.
constexpr const char *kStudent5P[] = {
    "Sommige funksies van Vey het 'n betaalde plan nodig (Bronze, Silver, Gold of Platinum). Net 'n ouer, voog of "
    "ander volwassene met toestemming om te betaal, mag 'n plan vir jou koop. Planne word elke maand of elke jaar "
    "outomaties hernu totdat hulle gekanselleer word, en betalings word deur ons betalingsverskaffer, Stripe, "
    "hanteer; ons sien of stoor nooit volledige kaartnommers nie.",
    "Kansellasie stop toekomstige betalings; jou plan bly aktief tot die einde van die tydperk waarvoor reeds betaal "
    "is. Ons gee nie terugbetalings vir 'n deel van 'n tydperk nie, tensy die wet dit vereis. Pryse word in "
    "Amerikaanse dollar gewys voordat jy betaal.",
};
// Explains the AI assistant Nilo, how its input is used, and a warning to check its answers and
// keep private details out of it.
constexpr const char *kStudent6P[] = {
    "Nilo is 'n kunsmatige-intelligensie-assistent wat help met huiswerk, hersiening, klankleer en skoolvakke. Wat "
    "jy vir Nilo tik of afneem, word na 'n KI-diensverskaffer gestuur om 'n antwoord te gee en word nie deur ons "
    "gebruik om vir jou te adverteer nie.",
    "Nilo kan foute maak. Kontroleer altyd belangrike antwoorde by jou onderwyser of in jou handboek, en deel nooit "
    "privaat besonderhede soos wagwoorde, adresse of telefoonnommers met Nilo nie.",
};
// Messaging, and what to do when something feels unsafe. It points readers to the suggestions box
// in Settings.
constexpr const char *kStudent7P[] = {
    "Op planne wat boodskappe insluit, kan jy in die toep met jou onderwysers, jou ouers en ander mense wat aan jou "
    "gekoppel is, gesels. Boodskappe is nie privaat vir jou gekoppelde ouer of voog nie, wat die boodskappe wat aan "
    "jou gestuur word, kan lees.",
    "As enigiets op Vey jou onveilig of ongemaklik laat voel, stop, sê vir 'n ouer, onderwyser of ander volwassene "
    "wat jy vertrou, en laat weet ons deur die voorstellebus in Instellings. Ons kan inhoud verwyder en rekeninge "
    "opskort wat hierdie reëls oortree.",
};
// Covers updates to the terms, account suspension, and the learner's right to stop using the app
// and delete the account.
constexpr const char *kStudent8P[] = {
    "Ons kan Vey en hierdie bepalings van tyd tot tyd bywerk. As ons 'n belangrike verandering maak, sal ons jou in "
    "die toep laat weet, en as jy aanhou om Vey te gebruik, beteken dit dat jy die bygewerkte bepalings aanvaar.",
    "Ons kan 'n rekening opskort of sluit wat hierdie bepalings oortree of ander gebruikers in gevaar stel. Jy kan "
    "enige tyd ophou om Vey te gebruik en jou rekening uitvee.",
};
// A single closing acknowledgement paragraph for learners, so section 9 has no bullet list.
constexpr const char *kStudent9P[] = {
    "Deur 'n leerderrekening te skep of te gebruik, bevestig jy dat jy hierdie Gebruiksbepalings vir leerders en ons "
    "privaatheidspraktyke hierbo gelees en verstaan het, en dat, as jy jonger as 18 is, jou ouer of voog dit saam met "
    "jou gelees het en daarmee instem.",
};
// Ten sections: an unnumbered heading section, then sections 1 to 9. The numbers are part of the
// title text, so moving or inserting a section means editing those titles by hand. A section with
// bullets = {} shows paragraphs only.
constexpr TermsSection kStudent[] = {
    {.title = "Gebruiksbepalings vir leerders", .paragraphs = kStudent0P, .bullets = {}},
    {.title = "1. Oor Vey", .paragraphs = kStudent1P, .bullets = {}},
    {.title = "2. Wie Vey kan gebruik", .paragraphs = kStudent2P, .bullets = kStudent2B},
    {.title = "3. Jou rekening en privaatheid", .paragraphs = kStudent3P, .bullets = {}},
    {.title = "4. Gebruik van die platform", .paragraphs = kStudent4P, .bullets = kStudent4B},
    {.title = "5. Betaling (vir leerders)", .paragraphs = kStudent5P, .bullets = {}},
    {.title = "6. Nilo, ons KI-studieassistent", .paragraphs = kStudent6P, .bullets = {}},
    {.title = "7. Boodskappe en veiligheid", .paragraphs = kStudent7P, .bullets = {}},
    {.title = "8. Veranderinge en die sluit van jou rekening", .paragraphs = kStudent8P, .bullets = {}},
    {.title = "9. Jou erkenning", .paragraphs = kStudent9P, .bullets = {}},
};

// Opening paragraphs of the teacher acceptable use policy. The text addresses the teacher with the
// formal "u", unlike the learner terms.
constexpr const char *kTeacher0P[] = {
    "Hierdie Beleid vir Aanvaarbare Gebruik bepaal hoe onderwysers die Lumivra (Vey)-toep (\"Vey\") mag gebruik. "
    "Deur 'n onderwyserrekening te skep, stem u in om dit na te kom, saam met die beleide van u skool en die wet "
    "van die plek waar u skoolhou.",
    "In hierdie beleid beteken \"ons\" die uitgewer van Vey en \"u\" die onderwyser wat die rekening hou.",
};
// The purpose paragraph, which lists the teacher tools and says which plan adds messaging.
constexpr const char *kTeacher1P[] = {
    "Vey gee onderwysers hulpmiddels om klasse te hou, huiswerk met aanhegsels te gee en na te gaan, woordeskat toe "
    "te ken, XP toe te ken en, op die Platinum-plan, boodskappe aan leerders en ouers te stuur. Hierdie beleid "
    "bestaan om leerders, ouers, onderwysers en skole te beskerm, en om die platform 'n veilige plek te hou om te "
    "leer.",
};
// A single paragraph that introduces the professional-use bullets below it.
constexpr const char *kTeacher2P[] = {
    "Gebruik u onderwyserrekening net vir wettige onderrigdoeleindes en gedra u op Vey soos u in u klaskamer sou.",
};
// Four professional-use rules: classes, fair assignments and XP, tone, and no advertising.
constexpr const char *kTeacher2B[] = {
    "Skep klasse en voeg leerders net by wanneer u hulle onderrig of u skool se magtiging het om dit te doen.",
    "Gee huiswerk, terugvoer en XP-toekennings wat regverdig, ouderdomsgepas en aan leer verwant is.",
    "Hou u toon professioneel en respekvol in alles wat u skryf.",
    "Moenie Vey gebruik om produkte of dienste aan leerders of ouers te adverteer, te verkoop of te bevorder nie.",
};
// A one-line statement of responsibility that comes before the security bullets.
constexpr const char *kTeacher3P[] = {
    "U is verantwoordelik vir alles wat deur u rekening gedoen word.",
};
// Account security steps: a strong private password, signing out on shared computers, and
// reporting a suspected break-in.
constexpr const char *kTeacher3B[] = {
    "Gebruik 'n sterk wagwoord, hou dit privaat en moenie u rekening met kollegas of leerders deel nie.",
    "Teken uit op gedeelde rekenaars.",
    "Verander u wagwoord dadelik, en laat weet ons en u skool, as u glo dat iemand anders toegang tot u rekening "
    "gekry het.",
};
// A lead-in on the children's data teachers can see, which that data must be kept confidential.
constexpr const char *kTeacher4P[] = {
    "Deur Vey kan u persoonlike inligting oor kinders sien, soos name, persoonlike kodes, huiswerk, punte en "
    "boodskappe. U moet dit as vertroulik behandel.",
};
// Rules for learner data: limited use, no copying out, correct personal codes, the laws named, and
// reporting exposure. One bullet is a single long literal that runs past the others' wrap width.
// That is only a source layout difference; the label wraps either way.
constexpr const char *kTeacher4B[] = {
    "Gebruik leerderinligting net om die betrokke leerders te onderrig en te ondersteun.",
    "Moenie leerderinligting buite Vey kopieer, aflaai, uitvoer of deel nie, behalwe soos u skool se beleide en die "
    "wet toelaat.",
    "Voeg 'n leerder net met sy of haar korrekte persoonlike kode by 'n klas, en verwyder leerders wat u klas verlaat.",
    "Volg die databeskermingswette wat op u van toepassing is, insluitend die Wet op die Beskerming van Persoonlike "
    "Inligting (POPIA) in Suid-Afrika en, in die Verenigde State, FERPA en COPPA, asook u skool se "
    "privaatheidsbeleide.",
    "Rapporteer enige data wat u glo per ongeluk blootgestel is, sonder versuim aan u skool en aan ons.",
};
// Introduces messaging and asks that it stay professional and suited to the learner's age.
constexpr const char *kTeacher5P[] = {
    "Boodskappe op Vey laat u kommunikeer met die leerders, ouers en kollegas wat aan u gekoppel is. Alle "
    "kommunikasie moet professioneel, skoolverwant en gepas vir die leerder se ouderdom wees.",
};
// Messaging rules, including that a linked parent can read messages sent to the learner.
constexpr const char *kTeacher5B[] = {
    "Kommunikeer met leerders net oor leer en skoolsake.",
    "Moet nooit 'n leerder vra om 'n gesprek na 'n privaat kanaal, sosiale media of 'n persoonlike telefoonnommer te "
    "skuif nie.",
    "Onthou dat 'n leerder se gekoppelde ouer of voog die boodskappe kan lees wat aan die leerder gestuur word.",
};
// Explains that messages are kept for review. This array and kTeacher6B form a second section
// whose title marks it as a continuation of section 5.
constexpr const char *kTeacher6P[] = {
    "Boodskappe word bewaar sodat gesprekke nagegaan kan word as 'n bekommernis geopper word. Moenie enigiets stuur "
    "wat u nie gemaklik sou voel dat 'n ouer, u skoolhoof of ons lees nie.",
};
// Extra messaging manners: reasonable hours, no sharing between families, and calm handling of
// disagreements.
constexpr const char *kTeacher6B[] = {
    "Moenie laat in die nag of buite redelike ure boodskappe stuur nie, tensy u skool dit verwag.",
    "Moenie persoonlike inligting oor een leerder of gesin met 'n ander deel nie.",
    "Hanteer meningsverskille met ouers kalm en betrek u skool waar nodig.",
};
// A lead-in on the teacher's responsibility for uploaded and written content.
constexpr const char *kTeacher7P[] = {
    "U is verantwoordelik vir die huiswerk, aanhegsels, terugvoer en ander inhoud wat u oplaai of skryf.",
};
constexpr const char *kTeacher7B[] = {
    "Laai net materiaal op wat u die reg het om te deel en wat geskik is vir u leerders.",
    "Moenie enigiets oplaai wat gewelddadig, seksueel, haatdraend, diskriminerend, lasterlik of onwettig is nie.",
    "Moenie lêers oplaai wat wanware bevat of persoonlike inligting wat leerders nie nodig het nie.",
    "Respekteer die kopiereg op Vey se eie lesse, video's en materiaal; dit mag binne die toep gebruik word, maar "
    "nie gekopieer of herverkoop word nie.",
};
// The child-safety and reporting paragraphs. They send reports to the school's procedure and to
// the suggestions box or support contacts.
constexpr const char *kTeacher8P[] = {
    "Kinderveiligheid kom eerste. As u enigiets op Vey sien of ontvang wat daarop dui dat 'n kind dalk in gevaar is, "
    "volg dadelik u skool se beskermingsprosedure en die rapporteringspligte van u land, en laat weet ons deur die "
    "voorstellebus of ons ondersteuningskontakte sodat ons op die platform kan optree.",
    "Rapporteer ook boeliegedrag, onvanpaste boodskappe, nabootsing of misbruik van die platform. Ons kan die "
    "betrokke inhoud nagaan en rekeninge opskort terwyl ons ondersoek instel.",
};
// A short colon lead-in. The paragraph-before-bullet order makes kTeacher9B follow it directly.
constexpr const char *kTeacher9P[] = {
    "U mag nie die volgende doen nie:",
};
// Five restrictions, separated by semicolons and ending with a full stop, read as one list after
// the lead-in.
constexpr const char *kTeacher9B[] = {
    "Vey gebruik om leerders te kontak vir enige doel wat nie met hul onderwys verband hou nie;",
    "rekeninge vir ander skep sonder hul toestemming of dié van hul ouers;",
    "probeer om toegang te kry tot data, rekeninge of funksies waarop u nie geregtig is nie, of die vlakbeperkings "
    "omseil;",
    "die toep of sy bediener kopieer, skraap, terugontwerp of oorlaai;",
    "die KI-assistent gebruik om inhoud te skep wat hierdie beleid oortree.",
};
// A single billing paragraph for teachers: free accounts, the paid messaging plan, renewal,
// Stripe, and refunds.
constexpr const char *kTeacher10P[] = {
    "Onderwyserrekeninge is gratis; die Platinum-plan voeg boodskappe by en kos die prys wat in die toep gewys word "
    "(in Amerikaanse dollar) per maand of per jaar. Planne word outomaties hernu totdat dit gekanselleer word, "
    "betalings word deur Stripe hanteer, kansellasie stop toekomstige fakturering, en geen gedeeltelike "
    "terugbetalings word vir die res van 'n tydperk gegee nie, tensy die wet dit vereis.",
};
// Suspension and self-deletion, and what deletion removes.
constexpr const char *kTeacher11P[] = {
    "Ons kan 'n onderwyserrekening wat hierdie beleid oortree, opskort of sluit, en ons kan die betrokke skool "
    "inlig. U kan u rekening enige tyd in Instellings uitvee; dit verwyder u klasse, huiswerk en boodskappe en kan "
    "nie ongedaan gemaak word nie.",
};
// The teacher's closing acknowledgement.
constexpr const char *kTeacher12P[] = {
    "Deur 'n onderwyserrekening te skep, bevestig u dat u hierdie Beleid vir Aanvaarbare Gebruik gelees en verstaan "
    "het en dit sal nakom, en dat u die privaatheid en veiligheid van u leerders sal beskerm.",
};
// Thirteen sections. Two of them carry the number 5, because the communication topic is split
// across kTeacher5* and kTeacher6*, and the viewer draws each part as its own titled block with a
// divider.
constexpr TermsSection kTeacher[] = {
    {.title = "Beleid vir Aanvaarbare Gebruik vir onderwysers — Lumivra", .paragraphs = kTeacher0P, .bullets = {}},
    {.title = "1. Doel", .paragraphs = kTeacher1P, .bullets = {}},
    {.title = "2. Professionele gebruik", .paragraphs = kTeacher2P, .bullets = kTeacher2B},
    {.title = "3. Rekeningsekuriteit", .paragraphs = kTeacher3P, .bullets = kTeacher3B},
    {.title = "4. Hantering van leerderdata", .paragraphs = kTeacher4P, .bullets = kTeacher4B},
    {.title = "5. Kommunikasie", .paragraphs = kTeacher5P, .bullets = kTeacher5B},
    {.title = "5. Kommunikasie (vervolg)", .paragraphs = kTeacher6P, .bullets = kTeacher6B},
    {.title = "6. Gedrag rakende inhoud", .paragraphs = kTeacher7P, .bullets = kTeacher7B},
    {.title = "7. Veiligheid en rapportering", .paragraphs = kTeacher8P, .bullets = {}},
    {.title = "8. Beperkings", .paragraphs = kTeacher9P, .bullets = kTeacher9B},
    {.title = "9. Intekening en fakturering", .paragraphs = kTeacher10P, .bullets = {}},
    {.title = "10. Opskorting en beëindiging", .paragraphs = kTeacher11P, .bullets = {}},
    {.title = "11. Erkenning", .paragraphs = kTeacher12P, .bullets = {}},
};

// The first element is a short dated line that shows as an ordinary paragraph before the scope
// paragraph, which also defines "ons" and "u".
constexpr const char *kParent0P[] = {
    "Datum van inwerkingtreding: 19 Januarie 2026",
    "Hierdie bepalings geld vir ouers en wettige voogde wat die Lumivra (Vey)-toep (\"Vey\") gebruik om rekeninge "
    "vir hul kinders te skep of te koppel, hul leer te volg en planne vir hulle te koop. \"Ons\" beteken die uitgewer "
    "van Vey; \"u\" beteken die ouer of voog wat die rekening hou. Lees dit asseblief noukeurig voordat u voortgaan.",
};
// A single overview paragraph of the app and the parent portal.
constexpr const char *kParent1P[] = {
    "Vey is 'n leertoep wat skoolleerders leer hoe om te leer, met lesse oor leerstrategieë en oortuigings, "
    "klankleer, lees, selfassesserings, 'n Woordeskatbouer, 'n Oortuigingsjoernaal, 'n Huiswerkdagboek en Nilo, 'n "
    "KI-studieassistent. U ouerportaal laat u toe om u kinders by te voeg of te koppel, hul huiswerk en woordeskat te "
    "sien, XP aan hulle toe te ken, die boodskappe te lees wat aan hulle gestuur word en hul planne te bestuur. Vey "
    "ondersteun u kind se skoolopleiding; dit vervang nie hul skool of professionele raad nie.",
};
// A colon lead-in for the two eligibility bullets.
constexpr const char *kParent2P[] = {
    "Om 'n ouerrekening te hou, bevestig u dat:",
};
// The eligibility conditions. The first bullet ends in "en", which joins it to the second.
constexpr const char *kParent2B[] = {
    "u 18 jaar of ouer is; en",
    "u die ouer of wettige voog is van elke kind wat u registreer of koppel, of dat u die magtiging van hul wettige "
    "voog het om namens hulle op te tree.",
};
// Plan choices, including the family plan for two to five children, with prices in US dollars and
// card handling through Stripe.
constexpr const char *kParent3P[] = {
    "U kan 'n individuele plan vir een kind op enige betaalde vlak koop, of 'n Gesinsplan wat twee tot vyf van u "
    "kinders teen een prys op Platinum plaas. Pryse word in Amerikaanse dollar gewys voordat u betaal, en betaling "
    "word deur ons betalingsverskaffer, Stripe, hanteer; ons sien of stoor nooit u volledige kaartnommer nie.",
};
// Billing rules: the billing cycle, renewal, cancellation, refunds, and falling back to the free
// tier.
constexpr const char *kParent3B[] = {
    "Planne word maandeliks of jaarliks gefaktureer, soos u by die betaling kies, en word aan die einde van elke "
    "tydperk outomaties hernu totdat dit gekanselleer word.",
    "U kan enige tyd kanselleer; kansellasie stop alle toekomstige fakturering, en die plan bly aktief tot die einde "
    "van die tydperk waarvoor reeds betaal is.",
    "Ons gee nie gedeeltelike terugbetalings vir die ongebruikte deel van 'n tydperk nie, behalwe waar die wet van u "
    "land dit vereis.",
    "As 'n betaling misluk of 'n plan eindig, keer u kind se rekening terug na die gratis vlak.",
};
// The parental consent and privacy paragraphs. This array backs the unnumbered privacy policy
// heading placed between numbered sections 3 and 4.
constexpr const char *kParent4P[] = {
    "Deur 'n rekening vir 'n kind te skep, of daaraan te koppel, gee u as die kind se ouer of voog u toestemming dat "
    "ons hul persoonlike inligting versamel en gebruik soos hier beskryf. Dit is die toestemming wat vereis word "
    "deur die Wet op die Beskerming van Persoonlike Inligting (POPIA) in Suid-Afrika en deur die Children's Online "
    "Privacy Protection Act (COPPA) in die Verenigde State.",
    "Ons versamel die inligting wat nodig is om Vey te laat werk: name, e-posadresse, gekose taal, plan- en "
    "faktureringstatus, XP, les- en assesseringsuitslae, joernaal-, woordeskat- en huiswerkinskrywings, opgelaaide "
    "lêers en boodskappe. Ons gebruik dit net om die diens te verskaf, te beveilig en te verbeter. Ons verkoop nie "
    "persoonlike inligting nie, ons wys nie advertensies aan kinders nie, en ons deel inligting net met die "
    "diensverskaffers wat Vey vir ons bedryf (webbediening, betalings, e-pos en die KI-model agter Nilo), onderworpe "
    "aan vertroulikheids- en databeskermingsverpligtinge, of waar die wet dit vereis.",
    "U kan u kind se inligting deur u portaal nagaan, ons vra om dit reg te stel, en u kind se rekening enige tyd "
    "vanuit u portaal uitvee; uitvee is permanent.",
};
// A single paragraph on who sees a child's data, how Nilo input is used, anonymous statistics, and
// how long data is kept.
constexpr const char *kParent5P[] = {
    "U kind se inligting is sigbaar vir u, vir die onderwysers van die klasse waarby u kind aansluit en, waar u kind "
    "se skool Vey gebruik, vir daardie skool. Vrae en foto's wat u kind na Nilo stuur, word aan 'n "
    "KI-diensverskaffer deurgegee om antwoorde te gee en word nie deur ons vir advertering gebruik nie. Ons gebruik "
    "saamgevoegde, anonieme syfers, soos hoeveel lesse voltooi word, om Vey te verbeter. Ons hou inligting net so "
    "lank as wat die rekening bestaan, of so lank as wat die wet vereis, en beskerm dit met redelike tegniese en "
    "organisatoriese voorsorgmaatreëls.",
};
// The parent's closing acknowledgement, shown under an unnumbered heading.
constexpr const char *kParent6P[] = {
    "Deur 'n ouerrekening te skep, bevestig u dat u hierdie Bepalings en Voorwaardes vir ouers en die "
    "Privaatheidsbeleid hierbo gelees het en daarmee instem, dat u aan die vereistes voldoen, en dat u die "
    "toestemming hierbo beskryf gee vir elke kind wat u registreer of koppel.",
};
// Seven sections. Numbered and unnumbered headings mix, and the numbers are fixed text rather than
// counted.
constexpr TermsSection kParent[] = {
    {.title = "Lumivra (Vey) — Bepalings en Voorwaardes vir ouers", .paragraphs = kParent0P, .bullets = {}},
    {.title = "1. Oor Vey", .paragraphs = kParent1P, .bullets = {}},
    {.title = "2. Geskiktheid", .paragraphs = kParent2P, .bullets = kParent2B},
    {.title = "3. Fakturering", .paragraphs = kParent3P, .bullets = kParent3B},
    {.title = "Privaatheidsbeleid", .paragraphs = kParent4P, .bullets = {}},
    {.title = "4. Gebruik van data", .paragraphs = kParent5P, .bullets = {}},
    {.title = "Erkenning", .paragraphs = kParent6P, .bullets = {}},
};

// The first element is a heading-like line. It is drawn as a normal-weight paragraph, because the
// viewer only makes section titles bold.
constexpr const char *kSchool0P[] = {
    "1. INLEIDING",
    "Hierdie bepalings reël 'n skool se gebruik van die Lumivra (Vey)-toep (\"Vey\") deur 'n skoolrekening, "
    "insluitend die plekke wat dit vir sy leerders koop. Dit vorm 'n ooreenkoms tussen die skool en die uitgewer van "
    "Vey (\"ons\"). Die persoon wat dit aanvaar, bevestig dat hy of sy gemagtig is om die skool te bind.",
};
// Definitions given only as bullets. The matching section uses paragraphs = {}, so it shows a
// title, a rule line and this list.
constexpr const char *kSchool1B[] = {
    "\"Skool\" beteken die onderwysinstelling wat die skoolrekening hou.",
    "\"Lid\" beteken 'n onderwyser, leerder of ouer wat die Skool by sy rekening voeg of daaraan koppel.",
    "\"Plek\" beteken die reg van een leerderlid om Vey ingevolge die Skool se intekening te gebruik, teen die tarief "
    "van die Platinum-vlak.",
    "\"Leerderdata\" beteken enige persoonlike inligting oor 'n leerder wat in Vey ingevoer of geskep word.",
    "\"Intekentydperk\" beteken die maandelikse of jaarlikse tydperk waarvoor die Skool vir Plekke betaal het.",
};
// A single paragraph on who may open a school account and who manages its members.
constexpr const char *kSchool2P[] = {
    "'n Skoolrekening mag net oopgemaak word deur 'n geregistreerde skool of ander erkende onderwysinstelling, wat "
    "deur 'n gemagtigde personeellid optree. Die Skool besluit watter onderwysers, leerders en ouers Lede word, en "
    "elke Lid gebruik Vey ingevolge die bepalings vir sy of haar eie rol. Die Skool is verantwoordelik daarvoor om "
    "sy eie aanmeldbesonderhede veilig te hou en om Lede te verwyder wat die Skool verlaat.",
};
// A colon lead-in for the school's undertakings.
constexpr const char *kSchool3P[] = {
    "Die Skool onderneem om:",
};
// Five undertakings separated by semicolons. The fourth ends in "en" before the final item.
constexpr const char *kSchool3B[] = {
    "net mense by te voeg wat werklik sy onderwysers, leerders of hul ouers is, met hul korrekte persoonlike kodes;",
    "seker te maak dat sy onderwysers die Beleid vir Aanvaarbare Gebruik vir onderwysers nakom;",
    "Vey te gebruik in ooreenstemming met sy eie beleide en met die onderwys- en databeskermingswette wat op hom van "
    "toepassing is;",
    "ons onverwyld in te lig oor enige misbruik, sekuriteitsvoorval of kinderbeskermingsbekommernis waarvan hy "
    "bewus word; en",
    "die getal leerders wat Plekke gebruik, binne die getal Plekke te hou wat hy gekoop het.",
};
// A single paragraph on parental consent, the laws it names, and the duty to keep records of
// consent.
constexpr const char *kSchool4P[] = {
    "Voordat 'n leerder jonger as 18 Vey deur die Skool gebruik, moet die Skool die toestemming van die leerder se "
    "ouer of wettige voog verkry het waar die wet dit vereis, of moet die Skool regtens geregtig wees om daardie "
    "toestemming namens die ouer vir opvoedkundige doeleindes te gee. Dit sluit toestemming in ingevolge die Wet op "
    "die Beskerming van Persoonlike Inligting (POPIA) in Suid-Afrika en, in die Verenigde State, die toestemming of "
    "skoolmagtiging wat ingevolge COPPA en FERPA toegelaat word. Die Skool moet 'n rekord van sulke toestemmings hou "
    "en dit op redelike versoek aan ons toon.",
};
// Data roles between the school and the publisher, sharing with service providers, breach notice,
// and deletion.
constexpr const char *kSchool5P[] = {
    "Tussen die Skool en ons beheer die Skool die Leerderdata van sy leerders en verwerk ons dit namens die Skool, "
    "slegs om Vey te verskaf. Ons verkoop nie Leerderdata nie, gebruik dit nie vir advertering nie en bou nie "
    "bemarkingsprofiele van leerders nie. Ons deel dit net met die diensverskaffers wat Vey vir ons bedryf "
    "(webbediening, betalings, e-pos en die KI-model agter Nilo), onderworpe aan skriftelike vertroulikheids- en "
    "databeskermingsverpligtinge.",
    "Ons beskerm Leerderdata met redelike tegniese en organisatoriese voorsorgmaatreëls, lig die Skool sonder onnodige "
    "vertraging in as ons bewus word van 'n oortreding wat sy leerders raak, en vee Leerderdata uit of gee dit terug "
    "wanneer die Skool se rekening gesluit word, tensy die wet vereis dat ons dit hou. Leerders, ouers en die Skool "
    "kan individuele rekeninge enige tyd uit die toep verwyder.",
};
// A single paragraph on per-learner seat pricing, renewal through Stripe, cancellation, refunds
// and tax.
constexpr const char *kSchool6P[] = {
    "Plekke word per leerder, per maand of per jaar geprys, teen die tariewe wat voor die betaling in Amerikaanse "
    "dollar in die toep gewys word. Betaling word deur Stripe hanteer, en die intekening word aan die einde van elke "
    "Intekentydperk outomaties hernu totdat dit gekanselleer word. Die Skool kan enige tyd deur Bestuur fakturering "
    "kanselleer; kansellasie stop toekomstige fakturering en Plekke bly aktief tot die einde van die tydperk "
    "waarvoor reeds betaal is. Geen gedeeltelike terugbetalings word gegee vir ongebruikte Plekke of ongebruikte dele "
    "van 'n tydperk nie, behalwe waar die wet dit vereis. Belasting is die Skool se verantwoordelikheid, tensy dit by "
    "die gewysde prys ingesluit is.",
};
// The optional school agency and referral commission, with a bar on pressuring families.
constexpr const char *kSchool7P[] = {
    "'n Skool kan kies om 'n skoolagentskap te aktiveer en gesinne en ander skole met sy eie verwysingskode na Vey te "
    "verwys. Kommissie word slegs ingevolge, en onderworpe aan, die Vey-verwysingsooreenkoms betaal, wat die Skool "
    "moet aanvaar voordat dit enige kommissie verdien. Die Skool mag nooit Leerderdata of sy vertrouensposisie "
    "gebruik om gesinne onder druk te plaas om 'n plan te koop nie.",
};
// Ownership of the app's content and the limited licence granted to the school and its members.
constexpr const char *kSchool8P[] = {
    "Vey, sy lesse, video's, oefeninge, speletjies en sagteware behoort aan ons en ons lisensiegewers. Ons verleen aan "
    "die Skool en sy Lede 'n beperkte, nie-eksklusiewe, nie-oordraagbare reg om dit gedurende die intekening binne "
    "die toep te gebruik. Die Skool behou die regte op die inhoud wat sy personeel oplaai.",
};
// Term and termination, including the 14-day period to fix a serious breach after notice.
constexpr const char *kSchool9P[] = {
    "Hierdie bepalings geld vanaf die oomblik dat die Skool dit aanvaar totdat sy rekening gesluit word. Enige party "
    "kan die intekening aan die einde van enige Intekentydperk beëindig. Ons kan die Skool se toegang opskort of "
    "beëindig as hy hierdie bepalings ernstig oortree en die oortreding nie binne 14 dae ná ons kennisgewing "
    "regstel nie, of onmiddellik waar kinders se veiligheid dit vereis.",
};
// The liability cap, limited to fees paid over any twelve months.
constexpr const char *kSchool10P[] = {
    "Vey word as 'n opvoedkundige hulpmiddel verskaf. Tot die mate wat die wet toelaat, is ons nie aanspreeklik vir "
    "indirekte of gevolglike verlies nie, en ons totale aanspreeklikheid teenoor die Skool in enige twaalf maande is "
    "beperk tot die fooie wat die Skool in daardie tydperk aan ons betaal het. Niks in hierdie bepalings beperk "
    "aanspreeklikheid wat nie deur die wet beperk kan word nie.",
};
// Governing law, and trying to settle disputes in good faith before going to court.
constexpr const char *kSchool11P[] = {
    "Hierdie bepalings word deur die wette van die Republiek van Suid-Afrika beheer. 'n Skool in 'n ander land behou "
    "ook die beskerming van enige dwingende wet van sy eie land. Die partye sal eers te goeder trou probeer om enige "
    "geskil te besleg voordat hulle hof toe gaan.",
};
// The closing acceptance by the person registering for the school.
constexpr const char *kSchool12P[] = {
    "Deur 'n skoolrekening te skep, bevestig die persoon wat registreer dat hy of sy hierdie Intekenbepalings en "
    "-voorwaardes vir skole gelees het, dat hy of sy gemagtig is om dit namens die Skool te aanvaar, en dat die Skool "
    "dit aanvaar.",
};
// Thirteen sections, numbered 2 to 13 after the heading section, because "1. INLEIDING" sits
// inside the first paragraph array.
constexpr TermsSection kSchool[] = {
    {.title = "Lumivra (Vey) — Intekenbepalings en -voorwaardes vir skole", .paragraphs = kSchool0P,
     .bullets = {}},
    {.title = "2. Woordomskrywings", .paragraphs = {}, .bullets = kSchool1B},
    {.title = "3. Geskiktheid en toegang", .paragraphs = kSchool2P, .bullets = {}},
    {.title = "4. Verantwoordelikhede van die Skool", .paragraphs = kSchool3P, .bullets = kSchool3B},
    {.title = "5. Toestemming van ouer of voog", .paragraphs = kSchool4P, .bullets = {}},
    {.title = "6. Dataprivaatheid en kinderbeskerming", .paragraphs = kSchool5P, .bullets = {}},
    {.title = "7. Plekke, fooie en fakturering", .paragraphs = kSchool6P, .bullets = {}},
    {.title = "8. Skoolagentskap", .paragraphs = kSchool7P, .bullets = {}},
    {.title = "9. Intellektuele eiendom", .paragraphs = kSchool8P, .bullets = {}},
    {.title = "10. Termyn, kansellasie en beëindiging", .paragraphs = kSchool9P, .bullets = {}},
    {.title = "11. Beperking van aanspreeklikheid", .paragraphs = kSchool10P, .bullets = {}},
    {.title = "12. Toepaslike reg", .paragraphs = kSchool11P, .bullets = {}},
    {.title = "13. Aanvaarding", .paragraphs = kSchool12P, .bullets = {}},
};

// Gathers the four role tables. Each array converts to a span of its exact length, so adding an
// element to an array needs no change here.
constexpr RoleTermsContent kRoleTerms = {
    .student = kStudent,
    .teacher = kTeacher,
    .parent = kParent,
    .school = kSchool,
};

} // namespace

// Returns the constexpr aggregate by reference. It has static storage, so the reference and every
// span inside it stay valid until exit.
const RoleTermsContent &roleTerms()
{
    return kRoleTerms;
}

} // namespace lumivra::content_af
