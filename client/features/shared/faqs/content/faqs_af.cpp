// Gereelde vrae in Afrikaans: een lys per gehoor, met dieselfde struktuur as die Engelse.

#include "features/shared/faqs/content/FaqLanguages.h"

namespace lumivra::faqs_content {
namespace {

// Answer to student question 1, one paragraph per element: an intro, five bullet lines of XP
// sources, and a closing note. FaqCard gives each element its own wrapped label, so the "• "
// prefix is plain text. At the stated 4 XP per minute, the +10 for a lesson buys 2.5 minutes of
// play.
constexpr const char *const kStudent1[] = {
    "XP (ervaringspunte) is jou puntetotaal. Jy sien dit in die middel van die kenteken op jou tuisskerm, en jy kan dit ruil vir speeltyd in die Vey Game teen 4 XP per minuut.",
    "• +10 XP as jy 'n les se oefening die eerste keer klaarmaak",
    "• +5 XP as jy 'n opvoedkundige assessering voltooi (een keer vir elke toets)",
    "• +3 XP vir elke rede wat jy in jou Oortuigingsjoernaal byvoeg",
    "• +5 XP vir elke woord wat jy by jou Woordeskatbouer voeg",
    "• Plus enige XP wat jou onderwyser of ouer aan jou toeken",
    "XP vir lesse en assesserings word net een keer gegee, so as jy dieselfde les weer doen, kry jy nie meer nie. Tik enige tyd op XP op jou kenteken om hierdie reëls te sien.",
};
// Answer to student question 2. The tier bullets name nine lessons in all (Free 2, Bronze 2,
// Silver 2, Gold 3), which is the count the first paragraph gives. Adding or moving a lesson means
// updating both. The same tier list appears again in kTeacherSchool12 and, with prices, in
// kParent3.
constexpr const char *const kStudent2[] = {
    "Elke les het 'n plan ('n vlak) nodig. Al nege lesse word op jou tuisskerm gewys, en as jy op een tik wat jou plan nog nie insluit nie, sê 'n boodskap vir jou watter plan dit oopsluit.",
    "• Free: die opvoedkundige assesserings, Oortuigings, en Brein en verstand",
    "• Bronze: Klankleer en Lees",
    "• Silver: Lees en konseptualiseer, en Die begripstrategie",
    "• Gold: Virtuele lees, Hoe om te hersien, en Hoe om enigiets te leer",
    "• Platinum: alles, insluitend die Oortuigingsjoernaal, Woordeskatbouer, Huiswerkdagboek, Hersieningsmeester, die Vey Game en Nilo",
    "As jy meer wil hê, praat met jou ouer of onderwyser. As jy op PLAN op jou kenteken tik, sien jy al die planne.",
};
// Answer to student question 3: where the personal code is shown and who uses it. Quoted on-screen
// labels are written with escaped double quotes inside the C string literal, while the apostrophe
// in 'n needs no escape.
constexpr const char *const kStudent3[] = {
    "Jou kode word onder jou naam bo-aan jou tuisskerm gewys, ná \"Jou kode:\".",
    "Onderwysers gebruik dit om jou by hul klas te voeg, ouers gebruik dit om jou rekening aan hulle s'n te koppel, en jou skool kan dit gebruik om jou by te voeg. Mense kan dit ook gebruik om 'n gesprek met jou te begin.",
    "Deel jou kode net met mense wat jy ken en vertrou, soos jou onderwysers, ouers en klasmaats.",
};
// Answer to student question 4 in two paragraphs: homework is listed with the earliest due date
// first, and the hand-in step lets the teacher then mark it complete.
constexpr const char *const kStudent4[] = {
    "Maak die Huiswerkdagboek-oortjie oop. Jou huiswerk word gelys met die vroegste sperdatum eerste, saam met die klas, die beskrywing en enige aanhegsel (tik op \"Sien aanhegsel\" om dit oop te maak).",
    "Wanneer jy 'n taak ingehandig het, tik op \"Merk as ingehandig\". Die etiket verander na Ingehandig, en jou onderwyser kan dit dan as Voltooi merk.",
};
// Answer to student question 5 about the study assistant, in three paragraphs. The last one tells
// students that a conversation is not kept after they leave the screen.
constexpr const char *const kStudent5[] = {
    "Nilo is jou KI-studieassistent. Dit het verskillende modusse vir verskillende take: oortuigings bou, nuwe woorde leer, huiswerk, skoolvakke, hersiening en klankleer.",
    "Tik jou vraag, of heg 'n foto van jou werk aan, en Nilo sal jou na die regte strategie lei. Dit help jou om dinge deur te dink; dit sal nie sommer jou huiswerk vir jou doen nie.",
    "'n Gesprek met Nilo begin elke keer wat jy dit oopmaak van voor af en word nie gestoor wanneer jy die skerm verlaat nie, so skryf enigiets neer wat jy wil hou.",
};
// Answer to student question 6: 11 self-assessments, each statement rated on a 1 to 10 slider, and
// the totals reported as a score out of 100. The 5 XP for the first completion of each test is the
// same figure as the second bullet of kStudent1.
constexpr const char *const kStudent6[] = {
    "Daar is 11 kort selfassesserings, soos Oortuigings, Huiswerk, Geheue en Lees. Skuif by elke stelling die skuifbalk van 1 (baie moeilik) tot 10 (baie maklik).",
    "Jou antwoorde tel op tot 'n punt uit 100, en jy kry raad wat jou na die les lei wat jou die meeste sal help. Daar is nie regte of verkeerde antwoorde nie, so wees eerlik.",
    "Jy verdien 5 XP die eerste keer wat jy elke toets voltooi.",
};
// Answer to student question 7, with three bullets for the foundation, walls and roof of the
// belief metaphor. The 3 XP per reason here must agree with the third bullet of kStudent1.
constexpr const char *const kStudent7[] = {
    "Die Oortuigingsjoernaal help jou om oortuigings oor jouself te bou, soos om 'n huis te bou. Die oortuiging is iets wat jy wil glo, byvoorbeeld \"Ek kan beter word in wiskunde\".",
    "• Fondament: vorige ervarings wat bewys dat dit waar kan wees",
    "• Mure: affirmasies wat jy vir jouself sê",
    "• Dak: realistiese, positiewe verwagtinge",
    "Elke rede wat jy byvoeg, verdien 3 XP, en die getal REDES op jou kenteken wys hoeveel oortuigings jy geskryf het.",
};
// Answer to student question 8. The 5 XP per completed word repeats the fourth bullet of
// kStudent1, so changing that reward means editing both arrays.
constexpr const char *const kStudent8[] = {
    "Die Woordeskatbouer is jou woordbank. Vir elke nuwe woord skryf jy die betekenis en 'n voorbeeldsin, dan wat die voorbeeld jou laat sien, hoor en voel, waar die woord in die sin staan en wie dit sê.",
    "Woorde wat jou onderwyser of ouer aan jou toeken, wag onder \"Aan jou toegeken\" totdat jy hulle invul. Elke woord wat jy voltooi, verdien 5 XP, en \"Vra Nilo om hulp\" is daar as jy vashaak.",
};
// Answer to student question 9 about messaging: the contacts tab, entering a code for someone who
// is not yet a contact, and a reminder that parents can read the conversations.
constexpr const char *const kStudent9[] = {
    "Tik op \"Boodskappe\" in jou Huiswerkdagboek. Die Kontakte-oortjie lys die mense met wie jy gekoppel is, soos jou onderwysers en ouers; tik op 'n naam om te begin gesels.",
    "Om 'n boodskap te stuur aan iemand wat nog nie in jou kontakte is nie, kies \"Tik eerder 'n kode in\" en tik hul unieke kode.",
    "Wees vriendelik en beleefd in elke boodskap. Jou ouers kan jou gesprekke lees.",
};
// Answer to student question 10. The language bullet names five languages, matching the five codes
// in the kLanguages table in FaqsContent.cpp (en, es, af, zu, st). A new language needs this
// bullet and the one in kTeacherSchool22 extended as well.
constexpr const char *const kStudent10[] = {
    "Tik op die ratikoon bo-aan jou tuisskerm om Instellings oop te maak.",
    "• Taal: kies English, Español, Afrikaans, isiZulu of Sesotho",
    "• Tema: verander die toep se kleure",
    "• Verander wagwoord: kies 'n nuwe wagwoord",
    "• Speel toer weer: kyk weer na die toer",
    "As jy jou wagwoord vergeet het, tik op \"Wagwoord vergeet?\" op die aanmeldskerm en ons e-pos vir jou 'n skakel om dit terug te stel.",
};

constexpr FaqEntry kStudent[] = {
    {.question = "1. Wat is XP en hoe verdien ek dit?", .lines = kStudent1},
    {.question = "2. Waarom is sommige lesse en oortjies gesluit?", .lines = kStudent2},
    {.question = "3. Waar kry ek my unieke kode, en aan wie moet ek dit gee?", .lines = kStudent3},
    {.question = "4. Hoe sien ek my huiswerk en laat ek my onderwyser weet dat ek dit ingehandig het?",
     .lines = kStudent4},
    {.question = "5. Wie is Nilo, en hoe kan dit my help?", .lines = kStudent5},
    {.question = "6. Hoe werk die opvoedkundige assesserings?", .lines = kStudent6},
    {.question = "7. Wat is die Oortuigingsjoernaal?", .lines = kStudent7},
    {.question = "8. Hoe werk die Woordeskatbouer?", .lines = kStudent8},
    {.question = "9. Hoe stuur ek 'n boodskap aan my onderwyser of my ouers?", .lines = kStudent9},
    {.question = "10. Hoe verander ek my taal of wagwoord?", .lines = kStudent10},
};

// Answer to teacher/school question 1: the free plan covers everything except messaging. Platinum
// costs $13 a month or $130 a year, ten times the monthly price. The same pair appears in
// kTeacherSchool16, kParent3 and kAgent9.
constexpr const char *const kTeacherSchool1[] = {
    "Ja. Op die gratis plan kan jy die hele onderwyserportaal gebruik behalwe boodskappe: klasse, huiswerk, XP-belonings, woordeskattoekennings, speletjievordering en die leerdervoorskou.",
    "Platinum voeg die boodskapstelsel by vir $13 per maand of $130 per jaar. Maak Instellings oop en kies \"Bestuur intekening\" om op te gradeer of 'n bestaande intekening te bestuur.",
};
// Answer to teacher/school question 2: creating a class, and the menu for renaming or deleting it.
// It warns that deleting a class also removes its roster and homework and cannot be undone.
constexpr const char *const kTeacherSchool2[] = {
    "Maak die Klas-oortjie oop en tik op \"Nuwe klas\", tik dan 'n naam en tik op \"Skep\".",
    "Maak 'n klas oop om sy leerders, huiswerk en woordeskat te bestuur. Met die kieslys bo kan jy die klas hernoem of uitvee; as jy dit uitvee, word die klas, sy klaslys en al sy huiswerk verwyder, en dit kan nie ongedaan gemaak word nie.",
};
// Answer to teacher/school question 3: adding a learner by their code and removing one with the
// red icon beside their name.
constexpr const char *const kTeacherSchool3[] = {
    "Vra elke leerder vir hul unieke kode, wat onder hul naam bo-aan hul tuisskerm gewys word.",
    "Maak die klas oop, tik die kode in \"Leerder se unieke kode\" en tik op \"Voeg by\". Die leerder se naam verskyn dadelik op die klaslys. Om 'n leerder te verwyder, tik op die rooi ikoon langs hul naam.",
};
// Answer to teacher/school question 4: an intro line, three checks as bullets, and a closing line
// that points to the message under the code field.
constexpr const char *const kTeacherSchool4[] = {
    "Die meeste probleme kom neer op een van hierdie:",
    "• Vra die leerder om die kode letter vir letter vanaf hul eie tuisskerm vir jou voor te lees.",
    "• Maak seker dit is 'n leerder se kode: kodes van onderwyser-, ouer- of skoolrekeninge kan nie by 'n klas gevoeg word nie.",
    "• Maak seker die leerder het 'n rekening. 'n Ouer kan een vanuit hul portaal skep, en 'n skool kan ook leerderrekeninge skep.",
    "As dit steeds nie werk nie, verduidelik die boodskap onder die kodeveld waarom.",
};
// Answer to teacher/school question 5: where to start an assignment and what it needs. The due
// date is limited to a year ahead.
constexpr const char *const kTeacherSchool5[] = {
    "Tik op \"Ken toe\" op die Huiswerk-oortjie, of op \"Voeg by\" in 'n klas se Huiswerk-afdeling.",
    "Kies die klas, gee die huiswerk 'n titel, voeg 'n beskrywing by as jy wil, kies 'n sperdatum (tot 'n jaar vooruit) en heg 'n lêer aan, soos 'n werkkaart, prent of PDF. Tik op \"Ken toe\", en elke leerder in die klas sien dit in hul Huiswerkdagboek; ouers sien dit op hul Huiswerk-oortjie.",
};
// Answer to teacher/school question 6, with one bullet for editing homework and one for deleting
// it.
constexpr const char *const kTeacherSchool6[] = {
    "Ja. Maak in die klas se Huiswerk-afdeling die kieslys op die huiswerkkaart oop.",
    "• Wysig: verander die titel, beskrywing of sperdatum, vervang die aanhegsel of verwyder dit. Die klas bly dieselfde.",
    "• Vee uit: verwyder die huiswerk, die aanhegsel en elke leerder se inhandigingstatus. Dit kan nie ongedaan gemaak word nie.",
};
// Answer to teacher/school question 7: the three submission states, Nie ingehandig nie, Ingehandig
// and Voltooi. kStudent4 and kParent7 also name these states.
constexpr const char *const kTeacherSchool7[] = {
    "Tik op 'n huiswerktaak om die inhandigings oop te maak. Elke leerder word gelys as Nie ingehandig nie, Ingehandig of Voltooi.",
    "Leerders merk werk as ingehandig vanuit hul Huiswerkdagboek. Wanneer jy dit nagegaan het, stel dit op Voltooi. Jy kan enige leerder se status enige tyd verander, ook terugskuif.",
};
// Answer to teacher/school question 8: learners who join late see existing homework as not handed
// in, and removing a learner keeps their hand-in records.
constexpr const char *const kTeacherSchool8[] = {
    "Hulle sien die klas se bestaande huiswerk in hul Huiswerkdagboek, gemerk as Nie ingehandig nie, en kan dit soos almal anders as ingehandig merk.",
    "As jy 'n leerder uit 'n klas verwyder, word die rekord van huiswerk wat hulle reeds ingehandig het, nie uitgevee nie.",
};
// Answer to teacher/school question 9 on XP rewards. It repeats the 4 XP per minute play rate from
// kStudent1 and kParent11, so a 20 XP custom reward buys 5 minutes.
constexpr const char *const kTeacherSchool9[] = {
    "Maak die Beloon-oortjie oop. Tik op die name van die leerders wat jy wil beloon (leerders uit al jou klasse word een keer gelys), en tik dan op 'n beloning, soos \"Netjiese werk\" of \"Luister aandagtig\", om die XP daarvan aan almal wat gekies is, toe te ken.",
    "Vir enigiets wat nie op die lys is nie, gebruik \"Eie beloning\": tik enige bedrag en jou eie rede.",
    "Leerders bestee XP as speeltyd in die Vey Game, teen 4 XP per minuut. Hulle verdien dit ook deur lesse en assesserings klaar te maak en hul joernale te gebruik.",
};
// Answer to teacher/school question 10: messaging belongs to Platinum, as kTeacherSchool1 says,
// and covers one-to-one chats and a class group chat.
constexpr const char *const kTeacherSchool10[] = {
    "Boodskappe is deel van die Platinum-plan. Jy kan een-tot-een gesels met die leerders en ouers in jou kontakte, of enigiemand met hul unieke kode bereik met \"Tik eerder 'n kode in\".",
    "In 'n klas maak \"Stuur boodskap aan klas\" die klas se groepgesprek oop, wat elke leerder op die klaslys insluit. Ouers kan hul eie kinders se gesprekke lees, so skryf soos jy in enige skoolkommunikasie sou.",
};
// Answer to teacher/school question 11 on assigning vocabulary. The steps it lists for learners
// match those in kStudent8, so a change to that flow means editing both.
constexpr const char *const kTeacherSchool11[] = {
    "Maak 'n klas oop en tik op \"Ken woord toe\" in die Woordeskat-afdeling. Kies die hele klas of een leerder, tik die woord en, as jy wil, die betekenis.",
    "Die woord verskyn in elke leerder se Woordeskatbouer onder \"Aan jou toegeken\". Leerders bemeester dit met die Begripstrategie: betekenis, voorbeeldsin, wat hulle sien, hoor en voel, waar die woord staan en wie dit sê. Hulle verdien XP wanneer hulle dit voltooi.",
};
// Answer to teacher/school question 12. The tier bullets copy kStudent2 except for the Platinum
// line, which speaks of the journals in general. The last line says learners on school seats have
// Platinum, as kTeacherSchool17 also states.
constexpr const char *const kTeacherSchool12[] = {
    "Dit hang af van elke leerder se eie plan, nie van joune nie.",
    "• Free: die opvoedkundige assesserings, Oortuigings, en Brein en verstand",
    "• Bronze: Klankleer en Lees",
    "• Silver: Lees en konseptualiseer, en Die begripstrategie",
    "• Gold: Virtuele lees, Hoe om te hersien, en Hoe om enigiets te leer",
    "• Platinum: alles, insluitend die joernale, Huiswerkdagboek, Hersieningsmeester, die Vey Game en Nilo",
    "Leerders op plekke wat hul skool gekoop het, het Platinum.",
};
// Answer to teacher/school question 13: the learner home preview, described the same way in
// kParent14.
constexpr const char *const kTeacherSchool13[] = {
    "Ja. Tik op \"Sien die leerder se tuisblad\" op jou tuisskerm om die leerderportaal met sy lesse, kenteken en oortjies te verken, presies soos 'n leerder dit sou sien.",
    "Dit is 'n goeie manier om voor te berei voordat jy 'n les vir jou klas aanbeveel.",
};
// Answer to teacher/school question 14: progress in the times-table game across six systems, where
// a perfect score in one system unlocks the next.
constexpr const char *const kTeacherSchool14[] = {
    "Tik op \"Vordering in die Maaltafel-speletjie\" op jou tuisskerm. Vir elk van jou leerders sien jy watter van die ses stelsels hulle oopgesluit het, hul XP en hul Vey Dollars.",
    "'n Leerder sluit die volgende stelsel oop deur 'n perfekte punt in die vorige een te kry.",
};
// Answer to teacher/school question 15 for school accounts: linking existing people by code, or
// creating teacher and learner accounts. Passwords must have at least 8 characters, the same
// minimum kParent1 gives.
constexpr const char *const kTeacherSchool15[] = {
    "Maak vanaf die skool se tuisblad \"Bestuur onderwysers\", \"Bestuur leerders\" of \"Bestuur ouers\" oop.",
    "• Koppel bestaande: tik die persoon se unieke kode en voeg hulle by jou skool.",
    "• Skep nuwe (net onderwysers en leerders): voer 'n naam, e-posadres en wagwoord van minstens 8 karakters in, en die rekening word dadelik geskep en bygevoeg.",
    "Elke lys wys die lede met hul kodes. Die rooi ikoon verwyder iemand uit jou skool sonder om hul rekening uit te vee.",
};
// Answer to teacher/school question 16 on seats and billing. Seats cost the Platinum rate of $13
// per learner per month or $130 per year, so 30 seats come to $390 a month or $3,900 a year.
constexpr const char *const kTeacherSchool16[] = {
    "Maak Instellings oop en kies \"Bestuur fakturering\". Die plekkaart wys hoeveel plekke jy gekoop het, hoeveel in gebruik is en hoeveel oorbly.",
    "Om meer te koop, voer die getal plekke in, kies maandeliks of jaarliks en tik op die koopknoppie. Plekke kos $13 per leerder per maand of $130 per jaar, dieselfde as die Platinum-tarief, en word gefaktureer so lank as wat hulle aktief bly. Betaling gebeur op 'n veilige betaalblad in jou blaaier; trek daarna die faktureringskerm af om dit te verfris.",
};
// Answer to teacher/school question 17: learners on seats get Platinum while the seats stay
// active. A learner whose family also buys a plan keeps the higher of the two.
constexpr const char *const kTeacherSchool17[] = {
    "Elke leerder op een van jou plekke het die Platinum-plan so lank as wat die plekke aktief bly: elke les, die joernale, die Huiswerkdagboek, Hersieningsmeester, die Vey Game en Nilo.",
    "As 'n leerder se gesin ook 'n plan koop, behou die leerder eenvoudig die hoogste van die twee.",
};
// Answer to teacher/school question 18: sending a newsletter e-mail to one of four recipient
// groups.
constexpr const char *const kTeacherSchool18[] = {
    "Maak \"Nuusbriewe & e-posse\" vanaf die skool se tuisblad oop. Kies wie dit ontvang (almal by jou skool, net onderwysers, net leerders of net ouers), skryf 'n onderwerp en 'n boodskap, en tik op \"Stuur\".",
    "Die e-pos gaan na almal op daardie lys, en die skerm sê vir jou aan hoeveel mense dit gestuur is.",
};
// Answer to teacher/school question 19: a school agency uses the school's code as its referral
// code and earns 10% of gross revenue. That is $1.30 a month on a $13 Platinum subscriber.
// kAgent18 states the same terms.
constexpr const char *const kTeacherSchool19[] = {
    "'n Skool kan sy eie verwysingsubagentskap bedryf. Maak \"Skoolagentskap\" oop en tik op \"Aktiveer skoolagentskap\"; jou skool se unieke kode word dan sy verwysingskode.",
    "Jou skool verdien 10% van die bruto inkomste op elke intekenaar wat met daardie kode verwys is, so lank as wat hul intekening aktief bly, hernuwings ingesluit. \"Sien kommissieregister\" wys wat jy elke maand verdien het.",
};
// Answer to teacher/school question 20: adding agent access to the same teacher account. kAgent17
// answers the same question from the agent side.
constexpr const char *const kTeacherSchool20[] = {
    "Ja. Tik op \"Word 'n agent\" op jou tuisskerm. Agenttoegang word by jou bestaande onderwyserrekening gevoeg, sonder aparte registrasie of e-posadres.",
    "Jy onderteken die verwysingsooreenkoms en voeg jou uitbetalingsbesonderhede by, en skakel dan tussen jou portale met die \"Agentportaal\"-teël.",
};
// Answer to teacher/school question 21: an intro, four bullets on who may see learner data, and a
// closing pointer to the terms. kParent18 covers the same ground for parents.
constexpr const char *const kTeacherSchool21[] = {
    "Toegang tot 'n leerder se besonderhede volg hul werklike verhoudings:",
    "• Leerders word net gevind deur die unieke kode wat hulle kies om te deel.",
    "• Onderwysers sien die leerders in hul eie klasse, ouers sien net hul gekoppelde kinders, en skole sien hul eie lede.",
    "• Ouers kan hul kinders se gesprekke lees, maar nooit daarin skryf nie.",
    "• As 'n rekening uitgevee word, word sy data permanent verwyder.",
    "Die volle besonderhede staan in die bepalings en privaatheidsbeleid wat jy by registrasie aanvaar het.",
};
// Answer to teacher/school question 22 on settings. Its language bullet lists the same five
// languages as kStudent10.
constexpr const char *const kTeacherSchool22[] = {
    "Tik op die ratikoon op jou tuisskerm om Instellings oop te maak.",
    "• Taal: English, Español, Afrikaans, isiZulu of Sesotho",
    "• Tema, Verander wagwoord en Speel toer weer",
    "• Gereelde vrae en die Voorstellebus, waar jy jou idees vir ons kan stuur",
    "Die \"Daaglikse wenke\"-teël op die onderwyser se tuisblad het 'n nuwe Growth Mindset-wenk vir elke dag van die jaar.",
};

// Shared by teachers and schools, because faqAudienceForRoute sends every route value other than
// student, parent and agent to this list. It holds 22 entries, numbered 1 to 22 in their question
// text.
constexpr FaqEntry kTeacherSchool[] = {
    {.question = "1. Is die toep gratis vir onderwysers?", .lines = kTeacherSchool1},
    {.question = "2. Hoe skep ek 'n klas?", .lines = kTeacherSchool2},
    {.question = "3. Hoe voeg ek leerders by my klas?", .lines = kTeacherSchool3},
    {.question = "4. 'n Leerder se kode werk nie. Wat moet ek nagaan?", .lines = kTeacherSchool4},
    {.question = "5. Hoe gee ek huiswerk?", .lines = kTeacherSchool5},
    {.question = "6. Kan ek huiswerk verander of uitvee nadat ek dit gegee het?", .lines = kTeacherSchool6},
    {.question = "7. Hoe sien ek wie huiswerk ingehandig het?", .lines = kTeacherSchool7},
    {.question = "8. Wat gebeur wanneer 'n leerder by 'n klas aansluit nadat huiswerk gegee is?",
     .lines = kTeacherSchool8},
    {.question = "9. Hoe beloon ek leerders met XP?", .lines = kTeacherSchool9},
    {.question = "10. Hoe werk boodskappe vir onderwysers?", .lines = kTeacherSchool10},
    {.question = "11. Hoe ken ek woordeskatwoorde toe?", .lines = kTeacherSchool11},
    {.question = "12. Watter lesse kan my leerders gebruik?", .lines = kTeacherSchool12},
    {.question = "13. Kan ek sien wat my leerders sien?", .lines = kTeacherSchool13},
    {.question = "14. Hoe kan ek my leerders se vordering in die Maaltafel-speletjie volg?", .lines = kTeacherSchool14},
    {.question = "15. Hoe voeg 'n skool sy onderwysers, leerders en ouers by?", .lines = kTeacherSchool15},
    {.question = "16. Hoe werk skoolplekke en fakturering?", .lines = kTeacherSchool16},
    {.question = "17. Wat kry leerders op ons skool se plekke?", .lines = kTeacherSchool17},
    {.question = "18. Hoe stuur ons 'n nuusbrief aan ons skoolgemeenskap?", .lines = kTeacherSchool18},
    {.question = "19. Wat is die Skoolagentskap?", .lines = kTeacherSchool19},
    {.question = "20. Kan ek verdien deur die toep by ander onderwysers en gesinne aan te beveel?",
     .lines = kTeacherSchool20},
    {.question = "21. Hoe word leerders se inligting beskerm?", .lines = kTeacherSchool21},
    {.question = "22. Hoe verander ek die taal, kry ek hulp of deel ek 'n idee?", .lines = kTeacherSchool22},
};

// Answer to parent question 1: linking an existing child by code, or creating a new child account
// with a password of at least 8 characters.
constexpr const char *const kParent1[] = {
    "Tik op \"Voeg kinders by\" op jou tuisskerm.",
    "• Koppel bestaande: as jou kind reeds 'n rekening het, tik hul unieke kode en tik op \"Koppel kind\".",
    "• Skep nuwe: voer jou kind se naam, 'n e-posadres vir hulle en 'n wagwoord van minstens 8 karakters in, en tik dan op \"Skep rekening\".",
    "Jou gekoppelde kinders word onder \"Jou kinders\" gelys, elkeen met hul kode.",
};
// Answer to parent question 2: where the child's code is shown, and that codes are letters and
// digits and are not case-sensitive.
constexpr const char *const kParent2[] = {
    "Dit word onder hul naam bo-aan hul tuisskerm gewys, ná \"Jou kode:\". Hul onderwysers gebruik dieselfde kode om hulle by 'n klas te voeg.",
    "Kodes bestaan uit letters en syfers, en dit maak nie saak of jy hulle in hoofletters tik nie.",
};
// Answer to parent question 3, the one place listing the per-child monthly price of all four paid
// tiers. Yearly is ten times monthly, so Silver at $3 a month is $30 a year and Platinum at $13 is
// $130. The tier contents follow kStudent2.
constexpr const char *const kParent3[] = {
    "Elke kind het hul eie plan. Pryse is per kind, per maand, of tien keer soveel vir 'n hele jaar:",
    "• Free: die opvoedkundige assesserings en die lesse Oortuigings en Brein en verstand",
    "• Bronze ($1 per maand): voeg Klankleer en Lees vir beginners by",
    "• Silver ($3 per maand): voeg Lees en konseptualiseer en Die begripstrategie by",
    "• Gold ($6 per maand): voeg Virtuele lees, Hoe om te hersien en Hoe om enigiets te leer by",
    "• Platinum ($13 per maand): alles, insluitend die Oortuigingsjoernaal, Woordeskatbouer, Huiswerkdagboek, Hersieningsmeester, die Vey Game en al Nilo se KI-funksies",
    "Tik op \"Gradeer jou kind se plan op\" en kies \"Individuele plan\" om 'n kind en 'n plan te kies.",
};
// Answer to parent question 4. Each monthly family price is $13 per child times a factor that
// drops by 0.03 per extra child: 26 × 0.90 = 23.40, 39 × 0.87 = 33.93, 52 × 0.84 = 43.68 and 65 ×
// 0.81 = 52.65. Each yearly figure is ten times the monthly one. Amounts use a comma as the
// decimal separator and are plain text that no code parses.
constexpr const char *const kParent4[] = {
    "Die Gesinsplan plaas twee tot vyf van jou kinders teen een prys op Platinum, wat per kind goedkoper is as om hulle een vir een op te gradeer:",
    "• 2 kinders: $23,40 per maand of $234 per jaar",
    "• 3 kinders: $33,93 per maand of $339,30 per jaar",
    "• 4 kinders: $43,68 per maand of $436,80 per jaar",
    "• 5 kinders: $52,65 per maand of $526,50 per jaar",
    "Tik op \"Gradeer jou kind se plan op\", kies \"Gesinsplan\" en merk die kinders wat ingesluit moet word. Jy het minstens twee gekoppelde kinders nodig om dit te gebruik.",
};
// Answer to parent question 5: card details are entered on the payment provider's page in the
// browser, never in the app. The new plan shows the next time the child's details load.
constexpr const char *const kParent5[] = {
    "Wanneer jy 'n plan kies, maak 'n veilige betaalblad van ons betalingsverskaffer, Stripe, in jou blaaier oop. Jou kaartbesonderhede word daar ingevoer, nooit in die toep nie.",
    "Sodra die betaling deurgegaan het, verskyn die nuwe plan die volgende keer wat jou kind se besonderhede laai, byvoorbeeld wanneer jy die skerm weer oopmaak of jou kind hul tuisblad oopmaak.",
};
// Answer to parent question 6: plans renew until cancelled, with no partial refunds, and
// cancelling goes through the suggestion box. Deleting a child's account cancels the subscription
// at once, as kParent16 also says.
constexpr const char *const kParent6[] = {
    "Planne word elke maand of jaar outomaties hernu totdat hulle gekanselleer word. Kansellasie stop toekomstige fakturering; soos die bepalings vir ouers verduidelik, is daar geen gedeeltelike terugbetalings vir tyd waarvoor reeds betaal is nie.",
    "Om te kanselleer, stuur vir ons 'n boodskap deur die Voorstellebus in Instellings en ons sal daarvoor sorg. As jy 'n kind se rekening uitvee, word daardie kind se intekening ook dadelik gekanselleer.",
};
// Answer to parent question 7: the homework tab, using the same three states as the teacher
// answers but written in lower case.
constexpr const char *const kParent7[] = {
    "Ja. Die Huiswerk-oortjie lys die huiswerk wat in elk van jou kinders se klasse gegee is, met die kind se naam, die klas en die status: nie ingehandig nie, ingehandig of voltooi.",
    "Jou kind merk werk as ingehandig in hul Huiswerkdagboek, en die onderwyser merk dit as voltooi sodra dit nagegaan is. Trek die lys af om dit te verfris.",
};
// Answer to parent question 8: a read-only view of a child's messages that sends nothing and marks
// nothing as read.
constexpr const char *const kParent8[] = {
    "Ja. Tik op \"Jou kind se boodskappe\" op jou tuisskerm en, as jy meer as een kind het, kies wie se gesprekke jy wil oopmaak. Jy kan elke boodskap lees wat hulle stuur en ontvang.",
    "Hierdie aansig is net om te lees: jy kan nie boodskappe daaruit stuur nie, en as jy lees, word niks vir jou kind as gelees gemerk nie.",
};
// Answer to parent question 9: contacting a teacher through messages, either from the contact list
// or with the teacher's code.
constexpr const char *const kParent9[] = {
    "Tik op \"Boodskappe\" op jou tuisskerm. Die Kontakte-oortjie lys die mense met wie jy gekoppel is, soos jou kinders se onderwysers; tik op 'n naam om 'n gesprek te begin.",
    "As 'n onderwyser nog nie gelys is nie, kies \"Tik eerder 'n kode in\" en tik die onderwyser se unieke kode.",
};
// Answer to parent question 10 on giving XP. It names example rewards by their quoted labels and
// mentions the custom reward for any amount.
constexpr const char *const kParent10[] = {
    "Maak die Beloon XP-oortjie oop, tik op jou kind se naam en tik dan op 'n beloning, van \"Huiswerk gedoen\" en \"Lees\" tot take soos \"Dek die tafel\" of \"Maak kamer aan die kant\". Elke beloning wys hoeveel XP dit gee.",
    "Vir enigiets anders, gebruik \"Eie beloning\" met enige bedrag en jou eie rede. Dit werk die beste as jy kort ná die goeie gedrag beloon.",
};
// Answer to parent question 11: the same 4 XP per minute play rate as kStudent1 and
// kTeacherSchool9, plus where to see the times-table game progress described in kTeacherSchool14.
constexpr const char *const kParent11[] = {
    "XP word as speeltyd in die Vey Game bestee, teen 4 XP per minuut. Jou kind verdien ook XP deur lesse en assesserings klaar te maak en die Oortuigingsjoernaal en Woordeskatbouer te gebruik.",
    "Tik op \"Vordering in die Maaltafel-speletjie\" op jou tuisskerm om te sien watter stelsels jou kind in die maaltafelspeletjie oopgesluit het, saam met hul XP en Vey Dollars.",
};
// Answer to parent question 12: adding vocabulary words for a child. The words then wait in the
// child's word builder, as described in kStudent8.
constexpr const char *const kParent12[] = {
    "Maak die Voeg woorde by-oortjie oop, kies jou kind en tik die woord, met die betekenis as jy wil. Woorde uit huiswerk of 'n boek wat julle saam lees, werk goed.",
    "Die woord wag in jou kind se Woordeskatbouer totdat hulle dit met die Begripstrategie voltooi, en hulle verdien XP wanneer hulle dit doen.",
};
// Answer to parent question 13 about the study assistant on Platinum. Its note that chats are not
// stored matches the last paragraph of kStudent5.
constexpr const char *const kParent13[] = {
    "Nilo is die toep se KI-studieassistent, beskikbaar op Platinum. Dit help met huiswerk, skoolvakke, hersiening, nuwe woorde, klankleer en die bou van selfvertroue, en dit antwoord in die taal waarop die toep gestel is.",
    "Nilo is ontwerp om kinders na die regte strategie te lei eerder as om vir hulle antwoorde te gee. Gesprekke word nie gestoor nie: elkeen begin van voor af en verdwyn wanneer jou kind die skerm verlaat.",
};
// Answer to parent question 14, the parent version of the learner home preview in
// kTeacherSchool13.
constexpr const char *const kParent14[] = {
    "Tik op \"Sien die leerder se tuisblad\" op jou tuisskerm om die leerderportaal met sy lesse, kenteken en oortjies te verken.",
    "Dit is 'n goeie manier om 'n les te kies om saam te probeer, of om te verstaan waarvan jou kind praat.",
};
// Answer to parent question 15 on coaching: the first hour is free, followed by three priced
// bullets and a pointer to the booking tile. The 8-hour course at $180 works out to $22.50 an
// hour, against $25 for a single hour.
constexpr const char *const kParent15[] = {
    "Een-tot-een-sessies met 'n gesertifiseerde afrigter wat die toep se leermetodes leer en jou kind help om dit in hul eie vakke toe te pas. Die eerste uur is gratis en sluit 'n volledige opvoedkundige assessering in.",
    "• Per uur: $25",
    "• Volledige kursus (8 uur): $180, met 12 maande Platinum ingesluit",
    "• Afrigting ná die kursus: $12 per halfuur",
    "Tik op \"Bespreek afrigting vir jou kind\" om meer te lees, die gratis uur aan te vra of 'n pakket vir een van jou kinders te koop.",
};
// Answer to parent question 16: deleting a child's account needs the word DELETE typed to confirm,
// and the removal is permanent.
constexpr const char *const kParent16[] = {
    "Maak Instellings oop en kies \"Skrap 'n kind se rekening\". Kies die kind, tik DELETE om te bevestig en tik op \"Skrap\".",
    "Dit vee hul rekening en al hul data (oortuigings, woordeskatwoorde, huiswerk, boodskappe en alles anders) permanent uit en kanselleer enige intekening dadelik. Dit kan nie ongedaan gemaak word nie.",
};
// Answer to parent question 17: deleting the parent's own account ends paid plans but only unlinks
// the children. It points to the kParent16 steps for removing the children's accounts too.
constexpr const char *const kParent17[] = {
    "Jou rekening en jou data word permanent uitgevee, en enige planne wat jy vir jou kinders betaal, eindig.",
    "Jou kinders se eie rekeninge word nie uitgevee nie: hulle word net van jou ontkoppel. As jy hul rekeninge ook wil verwyder, vee hulle eers uit via \"Skrap 'n kind se rekening\".",
};
// Answer to parent question 18: an intro, three bullets on who can see a child's details, and a
// closing line on deleting data.
constexpr const char *const kParent18[] = {
    "Net die mense wat aan jou kind gekoppel is, kan hul besonderhede sien:",
    "• Onderwysers sien jou kind eers nadat hulle jou kind met die kind se kode by 'n klas gevoeg het, en skole eers nadat hulle jou kind as lid bygevoeg het.",
    "• Net gekoppelde ouers kan jou kind se gesprekke lees.",
    "• Niemand anders kan jou kind sonder die unieke kode vind nie, so deel dit net met mense wat jy vertrou.",
    "Jy kan jou kind se rekening en al sy data enige tyd uitvee. Die bepalings vir ouers en die privaatheidsbeleid verduidelik hoe data hanteer word.",
};
// Answer to parent question 19 on becoming an agent. The 10% monthly commission matches kAgent2,
// so a $13 Platinum plan pays the agent $1.30 a month.
constexpr const char *const kParent19[] = {
    "Ja. Tik op \"Word 'n agent\" op jou tuisskerm. Agenttoegang word by jou bestaande ouerrekening gevoeg, sonder aparte registrasie.",
    "Nadat jy die verwysingsooreenkoms onderteken het, het jy 'n persoonlike kode om te deel. Jy verdien elke maand 10% van die bruto intekenprys so lank as wat 'n gesin wat jy verwys het, ingeteken bly.",
};

// The parent list of 19 entries, numbered 1 to 19 in their question text.
constexpr FaqEntry kParent[] = {
    {.question = "1. Hoe voeg ek my kind by my rekening?", .lines = kParent1},
    {.question = "2. Waar kry my kind hul unieke kode?", .lines = kParent2},
    {.question = "3. Wat sluit elke plan oop, en wat kos dit?", .lines = kParent3},
    {.question = "4. Wat is die Gesinsplan?", .lines = kParent4},
    {.question = "5. Hoe betaal ek, en wanneer sal my kind se nuwe plan wys?", .lines = kParent5},
    {.question = "6. Hoe kanselleer ek 'n intekening?", .lines = kParent6},
    {.question = "7. Kan ek my kind se huiswerk sien?", .lines = kParent7},
    {.question = "8. Kan ek my kind se boodskappe lees?", .lines = kParent8},
    {.question = "9. Hoe kontak ek my kind se onderwyser?", .lines = kParent9},
    {.question = "10. Hoe beloon ek my kind met XP?", .lines = kParent10},
    {.question = "11. Wat kan my kind met XP doen?", .lines = kParent11},
    {.question = "12. Hoe voeg ek woordeskatwoorde vir my kind by?", .lines = kParent12},
    {.question = "13. Wie is Nilo, en is dit geskik vir my kind?", .lines = kParent13},
    {.question = "14. Hoe kan ek sien wat my kind in die toep sien?", .lines = kParent14},
    {.question = "15. Wat is persoonlike afrigting?", .lines = kParent15},
    {.question = "16. Hoe vee ek my kind se rekening uit?", .lines = kParent16},
    {.question = "17. Wat gebeur as ek my eie rekening uitvee?", .lines = kParent17},
    {.question = "18. Wie kan my kind se inligting sien?", .lines = kParent18},
    {.question = "19. Kan ek verdien deur die toep by ander gesinne aan te beveel?", .lines = kParent19},
};

// Answer to agent question 1: what an agent is, and that sign-ups are credited to the agent
// through the agent code.
constexpr const char *const kAgent1[] = {
    "'n Agent is 'n onafhanklike verwysingsvennoot. Jy stel die toep aan ouers, onderwysers en skole bekend, en die mense wat met jou agentkode registreer, word aan jou toegeskryf.",
    "Jy verdien kommissie op die betaalde intekeninge wat hulle neem, so lank as wat hulle ingeteken bly. Jy is nie 'n werknemer van die maatskappy of van enige skool nie.",
};
// Answer to agent question 2: 10% of the gross subscription price each month. Under the definition
// it quotes, only paid Silver, Gold or Platinum plans count, so a $3 Silver plan pays $0.30 a
// month.
constexpr const char *const kAgent2[] = {
    "Jy verdien elke maand 10% van die bruto intekenprys, so lank as wat 'n intekenaar wat jy verwys het, ingeteken bly, hernuwings ingesluit.",
    "Ingevolge die verwysingsooreenkoms is 'n Intekening 'n betaalde Silver-, Gold- of Platinum-plan. Artikel 6 van die ooreenkoms, Kommissievoorwaardes, gee die volle besonderhede.",
};
// Answer to agent question 3: the code is entered once, on the sign-up form, and a code that
// matches no agent is ignored.
constexpr const char *const kAgent3[] = {
    "Wanneer iemand 'n rekening skep, tik hulle jou kode in \"Agentkode (opsioneel)\" op die registrasievorm. Hul rekening word dan aan jou gekoppel, en hul betaalde intekeninge tel vir jou kommissie.",
    "Die kode word een keer ingetik, by registrasie, so deel dit voordat mense registreer. 'n Kode wat by geen agent pas nie, word geïgnoreer, so kontroleer die spelling op jou kaartjies en plakkate.",
};
// Answer to agent question 4: where the agent code is shown, and that Platinum agents can change
// it to an unused code of letters and digits.
constexpr const char *const kAgent4[] = {
    "Jou kode word in Instellings gewys onder \"Bestuur rekening\", in \"Jou agentkode\".",
    "Platinum-agente kan dit daar aanpas, met net letters en syfers, en die nuwe kode mag nie reeds gebruik word nie. Mense wat met jou ou kode geregistreer het, bly aan jou toegeskryf; maak net seker dat nuwe materiaal die nuwe kode wys.",
};
// Answer to agent question 5: what the referral agreement covers, and the signing process of six
// steps spanning its 18 sections.
constexpr const char *const kAgent5[] = {
    "Die ooreenkoms bepaal jou rol, jou pligte, die kommissievoorwaardes, databeskerming, reëls teen omkopery en hoe die vennootskap kan eindig. Dit is nodig voordat jy kommissie kan verdien.",
    "Maak Instellings oop en kies \"Onderteken verwysingsooreenkoms\". Jy voer jou besonderhede in, lees die ses stappe wat al 18 artikels dek, merk elke stap en onderteken deur jou volle wettige naam te tik. Daarna kan jy die ondertekende PDF bekyk of aflaai, en enige tyd weer onderteken.",
};
// Answer to agent question 6: an intro line, three bullets for the payout details, and a closing
// line.
constexpr const char *const kAgent6[] = {
    "Maak Instellings oop, kies \"Bestuur rekening\" en vul \"Betalings- en belastingbesonderhede\" in:",
    "• Bankrekeningnommer",
    "• Roetering- / ACH- / SWIFT-besonderhede",
    "• Belastingnommer",
    "Ons moet dit op lêer hê voordat jou kommissie verwerk en uitbetaal kan word. Hou dit op datum as jou bankbesonderhede verander.",
};
// Answer to agent question 7: which US tax form applies depends on citizenship, and the completed
// form can be returned as a PDF, JPG or PNG file.
constexpr const char *const kAgent7[] = {
    "Dit hang af van jou burgerskap:",
    "• Amerikaanse burgers: die IRS se vorm 1099-NEC",
    "• Almal anders: die IRS se vorm W-8BEN",
    "Kies in \"Bestuur rekening\" \"Amerikaanse burger\" of \"Nie 'n Amerikaanse burger nie\", laai die vorm af, vul dit in en tik dan op \"Heg aan en stuur voltooide vorm\" om dit as 'n PDF-, JPG- of PNG-lêer terug te stuur. 'n \"Op lêer\"-etiket verskyn sodra ons dit nagegaan het.",
};
// Answer to agent question 8: the two sign-up steps the app steers new agents through, payout
// details first and then Platinum.
constexpr const char *const kAgent8[] = {
    "Nuwe agente voltooi hul registrasie in twee stappe. Stoor eers jou betalings- en belastingbesonderhede in \"Bestuur rekening\". Teken dan op die Gradeer plan op-skerm op Platinum in om die res van die Agentportaal oop te maak.",
    "Totdat albei stappe klaar is, bring die toep jou terug na die volgende stap. Agente op Platinum word nooit teruggehou nie.",
};
// Answer to agent question 9: the Platinum price, the same $13 or $130 as in kTeacherSchool1, and
// what it unlocks for agents.
constexpr const char *const kAgent9[] = {
    "Platinum kos $13 per maand of $130 per jaar. Dit sluit die ranglys oop en laat jou jou agentkode aanpas.",
    "Dit voltooi ook die registrasie van nuwe agente en maak die volle Agentportaal oop.",
};
// Answer to agent question 10: how the commission register is grouped by month and what each entry
// shows.
constexpr const char *const kAgent10[] = {
    "Tik op \"Kommissieregister\" op jou tuisskerm. Inskrywings word per maand gegroepeer, nuutste eerste, met elke maand se totale kommissie bo-aan die groep.",
    "Elke inskrywing wys die intekenaar se naam, die bruto bedrag van hul intekening en jou kommissie. 'n Ikoon van 'n vertakte boom merk 'n subagentbonus. Trek die lys af om dit te verfris.",
};
// Answer to agent question 11: the meaning of the two payout states, and what must be on file
// before a payment is made.
constexpr const char *const kAgent11[] = {
    "\"Uitstaande\" is kommissie wat jy verdien het wat nog nie uitbetaal is nie. Dit verander na \"Betaal\" sodra die betaling gemaak is.",
    "Vir uitbetalings is 'n ondertekende verwysingsooreenkoms en jou betalings- en belastingbesonderhede op lêer nodig, so voltooi dit vroeg om vertragings te vermy.",
};
// Answer to agent question 12: the leaderboard ranks agents by sales in the current calendar
// month, ties share a position, and it starts fresh each month.
constexpr const char *const kAgent12[] = {
    "Die ranglys, beskikbaar op Platinum, rangskik agente volgens hul verkope in die huidige kalendermaand. Agente met dieselfde getal verkope deel 'n posisie.",
    "Jou eie inskrywing word uitgelig en gemerk met \"(Jy)\". 'n Nuwe maand bring vir almal 'n nuwe begin.",
};
// Answer to agent question 13: sub-agents, and the bonus label that appears in the register
// described in kAgent10.
constexpr const char *const kAgent13[] = {
    "Wanneer iemand met jou kode as agent registreer, word hulle jou subagent. Jy kan dan bonuskommissie op hul verkope verdien, wat in jou register verskyn as \"Subagentbonus\" saam met die bruto bedrag waarop dit gebaseer is.",
    "Die verwysingsooreenkoms bepaal hoe subagentbonusse werk. Help jou subagente om eties te verkoop: hul gedrag weerspieël op jou.",
};
// Answer to agent question 14: the business card and poster makers, with four poster designs and
// saving as PNG.
constexpr const char *const kAgent14[] = {
    "Tik op \"Ekstra hulpbronne\" op jou tuisskerm en kies \"Besigheidskaartjie-maker\" of \"Plakkaatmaker\" (daar is vier plakkaatontwerpe om van te kies).",
    "Vul jou naam, kode, selfoonnommer en e-posadres in; die voorskou word bygewerk terwyl jy tik. Tik op \"Stoor (.png)\" om die prent op jou rekenaar te stoor, gereed om te druk of te deel. Vra altyd toestemming voordat jy plakkate opsit.",
};
// Answer to agent question 15: the four demo portals, and advice to keep a demonstration to about
// ten minutes.
constexpr const char *const kAgent15[] = {
    "Tik op \"Demo-portale\" op jou tuisskerm en kies Leerder, Ouer, Onderwyser of Skool. Elkeen maak 'n voorskou van daardie portaal oop om saam deur te werk.",
    "Beplan jou demonstrasie rondom die persoon se behoeftes en laat hulle dit self probeer. 'n Gefokusde demonstrasie van tien minute werk beter as 'n toer deur elke funksie.",
};
// Answer to agent question 16, a plain no: messaging is not available on agent accounts.
constexpr const char *const kAgent16[] = {
    "Nee. Boodskappe is nie vir agentrekeninge beskikbaar nie.",
    "Gebruik jou eie foon of e-pos, net met mense wat ingestem het om van jou te hoor, en hou op om enigiemand te kontak wat jou daarvoor vra.",
};
// Answer to agent question 17, the agent-side version of kTeacherSchool20 and kParent19.
constexpr const char *const kAgent17[] = {
    "Ja. Tik op \"Word 'n agent\" op jou tuisskerm. Agenttoegang word by jou bestaande rekening gevoeg, so jy hoef nie weer te registreer of 'n ander e-posadres te gebruik nie.",
    "Nadat jy die ooreenkoms onderteken het, neem die \"Agentportaal\"-teël op jou tuisskerm jou na die Agentportaal, en \"Terug na my Onderwyserportaal\" (of Ouerportaal) bring jou terug.",
};
// Answer to agent question 18: the school agency option, with the same 10% terms as
// kTeacherSchool19.
constexpr const char *const kAgent18[] = {
    "Ja. 'n Skool kan sy eie Skoolagentskap vanaf die skool se tuisblad aktiveer. Sy unieke kode word sy verwysingskode, en dit verdien 10% van die bruto inkomste op elke intekenaar wat met daardie kode verwys is.",
    "As jy met 'n skool werk, verduidelik die opsie eerlik. Dit pas goed by skole wat die toep by hul gesinne wil aanbeveel.",
};
// Answer to agent question 19: an intro, six bullets of forbidden conduct, and a closing line.
constexpr const char *const kAgent19[] = {
    "Jou verwysingsooreenkoms en gesonde verstand sluit al hierdie dinge uit:",
    "• Beter punte of uitslae belowe",
    "• Iemand onder druk plaas om dadelik te besluit, of 'n \"nee\" ignoreer",
    "• Kinders se persoonlike besonderhede versamel, of iemand namens hulle registreer",
    "• Geskenke, geld of gunste aan skoolpersoneel aanbied in ruil vir 'n besluit",
    "• Jouself voordoen as 'n werknemer van die maatskappy of van 'n skool",
    "• Foto's van kinders plaas sonder hul ouers se skriftelike toestemming",
    "Hierdie reëls beskerm gesinne, skole en jou eie reputasie, en as jy dit oortree, kan jou ooreenkoms beëindig word.",
};
// Answer to agent question 20: agents are independent contractors and are responsible for their
// own tax.
constexpr const char *const kAgent20[] = {
    "Ja. Jy werk as 'n onafhanklike kontrakteur, nie as 'n werknemer nie, so jy is verantwoordelik daarvoor om jou kommissie te verklaar en enige belasting te betaal wat verskuldig is waar jy woon.",
    "Die belastingvorm wat jy vir ons stuur, word vir verslagdoening gebruik. As jy nie seker is wat op jou van toepassing is nie, praat met 'n belastingadviseur.",
};
// Answer to agent question 21: where to find help, and how to close the account, which is
// permanent.
constexpr const char *const kAgent21[] = {
    "Maak Instellings oop vir gereelde vrae, \"Speel toer weer\" en die Voorstellebus, waar jy vir ons vrae en idees kan stuur. Die \"Daaglikse wenke\"-teël op jou tuisskerm het 'n nuwe wenk vir elke dag van die jaar.",
    "Om jou rekening te sluit, kies \"Skrap rekening\" in Instellings. Dit vee jou rekening en sy data permanent uit en kan nie ongedaan gemaak word nie; die artikel oor beëindiging in jou verwysingsooreenkoms verduidelik hoe kommissie wat reeds verdien is, hanteer word.",
};

// The agent list of 21 entries, numbered 1 to 21. Questions that contain quotes, such as entry 11,
// escape them the same way the answers do.
constexpr FaqEntry kAgent[] = {
    {.question = "1. Wat doen 'n Vey-agent?", .lines = kAgent1},
    {.question = "2. Hoeveel kommissie verdien ek?", .lines = kAgent2},
    {.question = "3. Hoe registreer mense onder my kode?", .lines = kAgent3},
    {.question = "4. Waar kry ek my agentkode, en kan ek dit verander?", .lines = kAgent4},
    {.question = "5. Waarom moet ek die verwysingsooreenkoms onderteken?", .lines = kAgent5},
    {.question = "6. Watter uitbetalingsbesonderhede moet ek gee?", .lines = kAgent6},
    {.question = "7. Watter belastingvorm het ek nodig?", .lines = kAgent7},
    {.question = "8. Waarom neem die toep my aanhoudend na Bestuur rekening of die Gradeer plan op-skerm?",
     .lines = kAgent8},
    {.question = "9. Wat gee Platinum vir 'n agent?", .lines = kAgent9},
    {.question = "10. Hoe lees ek my kommissieregister?", .lines = kAgent10},
    {.question = "11. Wat beteken \"Uitstaande\" en \"Betaal\"?", .lines = kAgent11},
    {.question = "12. Hoe werk die ranglys?", .lines = kAgent12},
    {.question = "13. Wat is 'n subagentbonus?", .lines = kAgent13},
    {.question = "14. Hoe maak ek besigheidskaartjies en plakkate?", .lines = kAgent14},
    {.question = "15. Hoe wys ek die toep aan 'n gesin of 'n skool?", .lines = kAgent15},
    {.question = "16. Kan ek vanuit die toep boodskappe aan gesinne en skole stuur?", .lines = kAgent16},
    {.question = "17. Ek is 'n onderwyser of 'n ouer. Kan ek met dieselfde rekening 'n agent wees?", .lines = kAgent17},
    {.question = "18. Kan 'n skool 'n agent word?", .lines = kAgent18},
    {.question = "19. Wat moet 'n agent nooit doen nie?", .lines = kAgent19},
    {.question = "20. Is ek verantwoordelik vir my eie belasting?", .lines = kAgent20},
    {.question = "21. Waar kan ek hulp kry, of my agentrekening sluit?", .lines = kAgent21},
};

} // namespace

// Exported under the name declared in FaqLanguages.h. constinit makes this constant-initialized,
// with no dynamic initializer, so faqEntries sees the four spans filled even when called early.
// Every list here is non-empty, so "af" returns these entries rather than falling back to English.
// The arrays are static, so the spans stay valid for the life of the program.
constinit const FaqLanguage kAfrikaans{
    .student = kStudent, .teacherSchool = kTeacherSchool, .parent = kParent, .agent = kAgent};

} // namespace lumivra::faqs_content
