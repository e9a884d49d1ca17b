/*
 * Supplies the Afrikaans texts for the eleven self-assessments: each test's title, its ten
 * questions and one result message per score band, plus the slider instructions shared by every
 * test. Every pair of question and message arrays is joined to a key in kTests. kCatalog wraps
 * that table and is returned by assessmentCatalog(), which kAssessmentCatalogByLocale registers
 * under "af". Message i is shown for band i of the band table that kTestDefs gives the same key,
 * so counts and order here must follow those tables.
 */
#include "features/student/assessment/content/AssessmentContent.h"

namespace lumivra::content_af {

namespace {

// Ten questions, each rated 1 to 10, give totals of 10 to 100, the range every band table covers.
// An eleventh question could reach 110, which no band holds.
constexpr const char *kBeliefsQuestions[] = {
    "Hoe moeilik is dit vir jou om jou skoolwerk te verstaan, selfs as dit moeilik is?",
    "Hoe moeilik is dit vir jou om iets die eerste keer reg te kry?",
    "Hoe maklik is dit vir jou om 100% vir 'n toets of eksamen te kry?",
    "Hoe slim dink jy is jy akademies, op 'n skaal van 1 tot 10? 10 is baie slim en 1 is glad nie slim nie.",
    "Hoe maklik is dit vir jou om aan te hou probeer wanneer 'n vak moeilik voel?",
    "Hoe maklik is dit vir jou om te glo dat jy in jou swakste vak kan verbeter?",
    "Hoe maklik is dit vir jou om 'n swak punt te sien as iets waaruit jy kan leer?",
    "Hoe maklik is dit vir jou om 'n vraag in die klas te antwoord sonder om bekommerd te wees dat jy verkeerd is?",
    "Hoe maklik is dit vir jou om jou voor te stel dat jy goed vaar in jou volgende eksamen?",
    "Hoe maklik is dit vir jou om iets vriendeliks en bemoedigends vir jouself te sê wanneer jy 'n fout maak?",
};
// The beliefs test uses kFourBands, so these four messages map to totals of 0–20, 21–40, 41–60 and
// 61–100. For example, a total of 47 shows the third message.
constexpr const char *kBeliefsMessages[] = {
    "Jou huidige oortuigings hou jou terug. Kyk na die les oor oortuigings om te leer hoe om hulle te verbeter!",
    "Jy het 'n paar goeie oortuigings, maar sommige hou jou terug. Kyk na die les oor oortuigings om te leer hoe jy "
    "hulle kan verbeter!",
    "Jy het 'n mengsel van goeie en beperkende oortuigings. Kyk na die les oor oortuigings om te leer hoe om meer "
    "goeies te kry!",
    "Jy het baie goeie oortuigings. Maar jy kan nog beter doen! Kyk na die les oor oortuigings om nog beter te "
    "word!",
};

// Ten entries; keep the count equal to the en list so the same band table fits both languages.
constexpr const char *kHomeworkQuestions[] = {
    "Hoe maklik is dit vir jou om betyds met jou huiswerk te begin?",
    "Hoe maklik is dit vir jou om te onthou watter huiswerk jy gekry het?",
    "Hoe maklik is dit vir jou om 'n stil plek te kry om jou huiswerk te doen?",
    "Hoe maklik is dit vir jou om jou huiswerk klaar te maak sonder dat jou foon of die TV jou aandag aftrek?",
    "Hoe maklik is dit vir jou om die instruksies van jou huiswerk te verstaan?",
    "Hoe maklik is dit vir jou om te beplan wanneer jy elke stuk huiswerk gaan doen?",
    "Hoe maklik is dit vir jou om jou huiswerk teen die sperdatum in te gee?",
    "Hoe maklik is dit vir jou om hulp te vra wanneer jy met jou huiswerk vashaak?",
    "Hoe maklik is dit vir jou om jou huiswerk vir foute na te gaan voordat jy dit ingee?",
    "Hoe maklik is dit vir jou om met huiswerk aan te hou wanneer dit langer neem as wat jy verwag het?",
};
// homework uses kBelowThenPerfect, so the first message covers every total up to 99 and the second
// appears only for a perfect 100. A total of 90 therefore shows the first.
constexpr const char *kHomeworkMessages[] = {
    "Sommige dele van huiswerk is nog moeilik vir jou. Gebruik die Huiswerkdagboek om te beplan wat wanneer "
    "ingehandig moet word, en kyk na die les Hoe om enigiets te leer om elke taak makliker aan te pak!",
    "Fantasties – huiswerk is nou maklik vir jou! Hou jou goeie gewoontes vol en gebruik die Huiswerkdagboek om "
    "bo-op elke taak te bly.",
};

// These entries are statements rather than questions, but they are rated on the same 1 to 10
// slider and summed the same way.
constexpr const char *kLearningStylesQuestions[] = {
    "Ek sien verkieslik prente, diagramme of grafieke (visueel) wanneer ek iets nuuts leer.",
    "Ek vind dit maklik om dinge te onthou wat ek iemand hoor verduidelik het (ouditief).",
    "Ek leer die beste wanneer ek iets met my hande kan aanraak, bou of probeer (kinesteties).",
    "Ek vind dit maklik om 'n woord of 'n bladsy notas in my gedagtes te sien.",
    "Ek vind dit maklik om die woorde van 'n liedjie of rympie te onthou.",
    "Ek vind dit maklik om te onthou hoe iets gevoel het, soos 'n eksperiment of 'n uitstappie.",
    "Ek vind dit maklik om 'n kaart, tydlyn of breinkaart te volg.",
    "Ek vind dit maklik om te leer deur met iemand anders oor 'n onderwerp te praat.",
    "Ek vind dit maklik om te leer deur iets uit te speel of te beweeg terwyl ek studeer.",
    "Ek vind dit maklik om tussen sien, hoor en doen te wissel wanneer iets moeilik is om te leer.",
};
// Two messages for kBelowThenPerfect: index 0 for totals under 100, index 1 only when all ten
// ratings are 10.
constexpr const char *kLearningStylesMessages[] = {
    "Jy gebruik sommige van jou innerlike sintuie makliker as ander. Kyk na die les Brein en verstand om te leer "
    "hoe om sien, hoor en voel saam te gebruik sodat elke vak makliker word!",
    "Fantasties – jy vind dit maklik om te leer deur te sien, te hoor en te doen! Hou aan om al jou sintuie te "
    "gebruik, en probeer die les Virtuele lees om jou herinneringe nog sterker te maak.",
};

// Ten questions keep the listening total within the 10 to 100 span of kFourBands.
constexpr const char *kListeningQuestions[] = {
    "Hoe maklik is dit vir jou om 'n hele les lank aandag te gee?",
    "Hoe maklik is dit vir jou om te verstaan wat jou onderwyser verduidelik?",
    "Hoe maklik is dit vir jou om geraas en afleidings in die klas te ignoreer?",
    "Hoe maklik is dit vir jou om instruksies te onthou wat jou onderwyser hardop gee?",
    "Hoe maklik is dit vir jou om aantekeninge te maak terwyl jou onderwyser praat?",
    "Hoe maklik is dit vir jou om 'n vraag te vra wanneer jy iets in die klas nie verstaan nie?",
    "Hoe maklik is dit vir jou om jou voor te stel wat jou onderwyser beskryf?",
    "Hoe maklik is dit vir jou om 'n klasbespreking te volg?",
    "Hoe maklik is dit vir jou om gefokus te bly ná pouse of laat in die skooldag?",
    "Hoe maklik is dit vir jou om vir iemand by die huis te verduidelik wat jy vandag in die klas geleer het?",
};
// Four messages for kFourBands, in band order. A total of 21 is the lowest that moves past the
// first message, and 61 is the lowest that reaches the fourth.
constexpr const char *kListeningMessages[] = {
    "Om in die klas te luister is nou baie moeilik vir jou. Kyk na die les Brein en verstand om te leer hoe om wat "
    "jy hoor in prente te omskep en dit te onthou!",
    "Sommige dele van luister in die klas is moeilik vir jou. Kyk na die lesse Brein en verstand en Die "
    "begripstrategie om lesse makliker te volg!",
    "Jy luister meestal goed, maar sommige dinge glip nog by jou verby. Kyk na die les Die begripstrategie sodat "
    "geen woord wat jou onderwyser sê, verwarrend bly nie!",
    "Jy is 'n sterk luisteraar. Maar jy kan nog beter doen! Kyk na die les Virtuele lees om wat jy hoor in "
    "herinneringe te omskep wat hou!",
};

// Ten questions; a total of 100 needs a 10 on each, which is the only way to reach the fifth
// memory band.
constexpr const char *kMemoryQuestions[] = {
    "Hoe maklik is dit vir jou om te onthou wat jy die vorige dag geleer het?",
    "Hoe maklik is dit vir jou om feite in 'n toets te onthou?",
    "Hoe maklik is dit vir jou om nuwe woorde en hul betekenisse te onthou?",
    "Hoe maklik is dit vir jou om die stappe van 'n wiskundemetode te onthou?",
    "Hoe maklik is dit vir jou om name en datums in geskiedenis te onthou?",
    "Hoe maklik is dit vir jou om te onthou wat jy in 'n handboek gelees het?",
    "Hoe maklik is dit vir jou om 'n lys dinge te onthou wat jy moet doen?",
    "Hoe maklik is dit vir jou om 'n storie te onthou nadat jy dit een keer gelees het?",
    "Hoe maklik is dit vir jou om werk van vroeër in die jaar te onthou?",
    "Hoe maklik is dit vir jou om te onthou waar jy jou skoolgoed gesit het?",
};
// Five messages for kFiveBands, in band order. A total of 99 shows the fourth message and 100
// shows the fifth, which is the only one not pointing to a lesson for weak spots.
constexpr const char *kMemoryMessages[] = {
    "Om dinge te onthou is nou baie moeilik vir jou. Kyk na die les Virtuele lees om te leer hoe om wat jy lees in "
    "herinneringe te omskep wat vassit!",
    "Sommige dinge is moeilik vir jou om te onthou. Kyk na die les Virtuele lees om te leer hoe om te onthou wat "
    "jy gelees het nadat jy dit een keer gelees het!",
    "Jou geheue werk goed vir sommige dinge, maar nie vir ander nie. Kyk na die les Virtuele lees om jou geheue "
    "vir elke vak sterker te maak!",
    "Jy het 'n goeie geheue. Maar jy kan nog beter doen! Kyk na die les Virtuele lees om elke herinnering skerper "
    "te maak!",
    "Sjoe – onthou is maklik vir jou! Hou so aan, en gebruik die les Hoe om te hersien om alles vir jou eksamens "
    "vars te hou.",
};

// Rated like every other test, with 10 meaning very easy, so a higher total means parents'
// expectations feel easier to meet.
constexpr const char *kParentsExpectationsQuestions[] = {
    "Hoe maklik is dit vir jou om die punte te behaal wat jou ouers van jou verwag?",
    "Hoe maklik is dit vir jou om met jou ouers oor 'n swak punt te praat?",
    "Hoe maklik is dit vir jou om vir jou ouers te sê wanneer jy met 'n vak sukkel?",
    "Hoe maklik is dit vir jou om die take by die huis te doen wat jou ouers verwag, en ook jou skoolwerk?",
    "Hoe maklik is dit vir jou om te voel dat jou ouers trots is op jou moeite?",
    "Hoe maklik is dit vir jou om te verstaan waarom jou ouers wil hê jy moet goed doen?",
    "Hoe maklik is dit vir jou om met jou ouers saam te stem oor wanneer om huiswerk te doen?",
    "Hoe maklik is dit vir jou om jou eie doelwitte met jou ouers te deel?",
    "Hoe maklik is dit vir jou om ontspanne te voel wanneer jou ouers oor die skool vra?",
    "Hoe maklik is dit vir jou om jou ouers vir hulp met jou skoolwerk te vra?",
};
// parents_expectations uses kPerfectThenBelow, so the order here is reversed: the first message is
// for a perfect 100 and the second for any total of 99 or less. Swapping them would praise low
// totals.
constexpr const char *kParentsExpectationsMessages[] = {
    "Wonderlik – jy vind dit maklik om aan jou ouers se verwagtinge te voldoen en met hulle oor die skool te "
    "praat. Hou aan om jou doelwitte en jou suksesse met hulle te deel!",
    "Sommige van jou ouers se verwagtinge voel nou moeilik. Kyk na die les oor oortuigings om te leer hoe "
    "realistiese verwagtinge werk, en deel dit met jou ouers sodat julle saam doelwitte kan stel!",
};

// Ten questions, giving reading totals from 10 to 100 under kFiveBands.
constexpr const char *kReadingQuestions[] = {
    "Hoe maklik is dit vir jou om voor ander hardop te lees?",
    "Hoe maklik is dit vir jou om te verstaan wat jy pas gelees het?",
    "Hoe maklik is dit vir jou om lang woorde te lees?",
    "Hoe maklik is dit vir jou om jou voor te stel wat in 'n storie gebeur?",
    "Hoe maklik is dit vir jou om lank te lees sonder om moeg of verveeld te raak?",
    "Hoe maklik is dit vir jou om die hoofgedagte van 'n paragraaf te vind?",
    "Hoe maklik is dit vir jou om 'n hoofstuk in 'n handboek op jou eie te lees?",
    "Hoe maklik is dit vir jou om 'n vraag in 'n toets te verstaan die eerste keer wat jy dit lees?",
    "Hoe maklik is dit vir jou om 'n boek vir die lekker te lees en dit te geniet?",
    "Hoe maklik is dit vir jou om te verduidelik waaroor 'n teks gegaan het nadat jy dit gelees het?",
};
// Five messages for kFiveBands. A total of 35 is in the second band (21–40) and shows the second
// message.
constexpr const char *kReadingMessages[] = {
    "Lees is nou baie moeilik vir jou. Begin met die Klankleer- en Lees-lesse, en kyk dan na die les Lees en "
    "konseptualiseer om te leer hoe om te verstaan wat jy lees!",
    "Lees is soms moeilik vir jou. Kyk na die les Lees en konseptualiseer om te leer hoe om woorde in prente in jou "
    "gedagtes te omskep!",
    "Jy lees meestal goed, maar begrip kan nog glip. Kyk na die les Lees en konseptualiseer om elke bladsy makliker "
    "te verstaan!",
    "Jy is 'n goeie leser. Maar jy kan nog beter doen! Kyk na die les Virtuele lees om te onthou wat jy gelees het "
    "nadat jy dit een keer gelees het!",
    "Uitstekend – lees is maklik vir jou! Hou aan om vir die lekker te lees, en probeer die les Virtuele lees om "
    "nog meer te onthou van wat jy lees.",
};

// Ten questions; the revision total is the sum of their ten ratings.
constexpr const char *kRevisionQuestions[] = {
    "Hoe maklik is dit vir jou om te weet wat om voor 'n toets te leer?",
    "Hoe maklik is dit vir jou om vroeg te begin hersien in plaas van die aand voor die tyd?",
    "Hoe maklik is dit vir jou om jouself op jou werk te toets?",
    "Hoe maklik is dit vir jou om die dele van 'n onderwerp te vind wat jy nog nie ken nie?",
    "Hoe maklik is dit vir jou om 'n hersieningsrooster te maak en daarby te hou?",
    "Hoe maklik is dit vir jou om gefokus te bly tydens 'n hersieningsessie?",
    "Hoe maklik is dit vir jou om 'n vak te hersien waarvan jy nie hou nie?",
    "Hoe maklik is dit vir jou om in die eksamen te onthou wat jy hersien het?",
    "Hoe maklik is dit vir jou om te weet wanneer jy 'n onderwerp goed genoeg hersien het?",
    "Hoe maklik is dit vir jou om kalm te bly in die dae voor 'n eksamen?",
};
// Five messages for kFiveBands. A total of 60 is still in the third band, while 61 moves to the
// fourth.
constexpr const char *kRevisionMessages[] = {
    "Hersiening is nou baie moeilik vir jou. Kyk na die les Hoe om te hersien om 'n eenvoudige stelsel te leer wat "
    "jou presies wys wat om te leer!",
    "Hersiening is soms moeilik vir jou. Kyk na die les Hoe om te hersien om jou studietyd net te bestee aan wat "
    "jy nog nie weet nie!",
    "Jy hersien soms goed, maar nie altyd nie. Kyk na die les Hoe om te hersien en probeer Hersieningsmeester om "
    "jouself op die slim manier te toets!",
    "Jy is goed met hersien. Maar jy kan nog beter doen! Kyk na die les Hoe om te hersien om elke sessie korter en "
    "meer gefokus te maak!",
    "Briljant – hersien is maklik vir jou! Hou aan om jouself te toets, en gebruik Hersieningsmeester wanneer jy "
    "nuwe vrae nodig het.",
};

// Ten questions, giving spelling totals from 10 to 100.
constexpr const char *kSpellingQuestions[] = {
    "Hoe maklik is dit vir jou om woorde te spel wat jy elke dag gebruik?",
    "Hoe maklik is dit vir jou om lang woorde te spel?",
    "Hoe maklik is dit vir jou om woorde te spel wat nie klink soos hulle geskryf word nie?",
    "Hoe maklik is dit vir jou om 'n spelling te onthou nadat jy dit een keer gesien het?",
    "Hoe maklik is dit vir jou om spelfoute in jou eie werk raak te sien?",
    "Hoe maklik is dit vir jou om nuwe woorde uit wetenskap of geskiedenis te spel?",
    "Hoe maklik is dit vir jou om goed te vaar in 'n speltoets?",
    "Hoe maklik is dit vir jou om vinnig te skryf sonder om oor spelling bekommerd te wees?",
    "Hoe maklik is dit vir jou om 'n woord in jou gedagtes te sien?",
    "Hoe maklik is dit vir jou om 'n woord agteruit te spel?",
};
// Five messages for kFiveBands. The lowest possible total, 10 (a 1 on every question), shows the
// first message.
constexpr const char *kSpellingMessages[] = {
    "Spelling is nou baie moeilik vir jou. Begin met die Klankleer-lesse, en kyk dan na die les Brein en verstand "
    "om die geheim te leer om woorde in jou gedagtes te sien!",
    "Spelling is soms moeilik vir jou. Kyk na die les Brein en verstand om te leer hoe goeie spellers woorde sien "
    "eerder as om hulle uit te klank!",
    "Jy spel baie woorde goed, maar moeilike woorde vang jou nog uit. Kyk na die les Brein en verstand om te oefen "
    "om woorde vorentoe en agteruit te sien!",
    "Jy is 'n goeie speller. Maar jy kan nog beter doen! Kyk na die les Brein en verstand om moeilike woorde "
    "maklik te maak!",
    "Puik – spelling is maklik vir jou! Hou aan om nuwe woorde in jou gedagtes te sien, en voeg hulle by jou "
    "Woordeskatbouer.",
};

// Ten questions rated like the rest, with a higher total meaning teachers' expectations feel
// easier.
constexpr const char *kTeachersExpectationsQuestions[] = {
    "Hoe maklik is dit vir jou om aan die standaard te voldoen wat jou onderwysers in die klas verwag?",
    "Hoe maklik is dit vir jou om klaswerk klaar te maak in die tyd wat jou onderwyser gee?",
    "Hoe maklik is dit vir jou om jou onderwysers se reëls en instruksies te volg?",
    "Hoe maklik is dit vir jou om werk in te gee waarmee jou onderwyser tevrede is?",
    "Hoe maklik is dit vir jou om met 'n onderwyser te praat wanneer jy iets nie verstaan nie?",
    "Hoe maklik is dit vir jou om aan klasbesprekings deel te neem?",
    "Hoe maklik is dit vir jou om die terugvoer te verstaan wat jou onderwysers vir jou gee?",
    "Hoe maklik is dit vir jou om jou onderwysers se terugvoer te gebruik om jou werk te verbeter?",
    "Hoe maklik is dit vir jou om te voel dat jou onderwysers in jou glo?",
    "Hoe maklik is dit vir jou om by te hou met die tempo van jou lesse?",
};
// teachers_expectations also uses kPerfectThenBelow: index 0 is the message for a perfect 100, and
// index 1 is for every total from 10 to 99.
constexpr const char *kTeachersExpectationsMessages[] = {
    "Wonderlik – jy vind dit maklik om te doen wat jou onderwysers van jou verwag. Hou aan om vrae te vra en hul "
    "terugvoer te gebruik om nog hoër te mik!",
    "Sommige van jou onderwysers se verwagtinge voel nou moeilik. Kyk na die les oor oortuigings om te leer hoe om "
    "realistiese verwagtinge te bou, en na die les Die begripstrategie om in die klas by te hou!",
};

// Ten questions, giving understanding totals from 10 to 100.
constexpr const char *kUnderstandingQuestions[] = {
    "Hoe maklik is dit vir jou om nuwe onderwerpe in die klas te verstaan?",
    "Hoe maklik is dit vir jou om die woorde te verstaan wat jou onderwyser gebruik?",
    "Hoe maklik is dit vir jou om te verstaan wat 'n toetsvraag vra?",
    "Hoe maklik is dit vir jou om jou handboeke te verstaan?",
    "Hoe maklik is dit vir jou om instruksies te verstaan die eerste keer wat jy hulle hoor?",
    "Hoe maklik is dit vir jou om 'n woord na te slaan wat jy nie ken nie?",
    "Hoe maklik is dit vir jou om 'n nuwe idee in jou eie woorde te verduidelik?",
    "Hoe maklik is dit vir jou om jou eie voorbeeld te gee van iets wat jy geleer het?",
    "Hoe maklik is dit vir jou om agter te kom wanneer jy opgehou het om te verstaan?",
    "Hoe maklik is dit vir jou om wiskunde- of wetenskapsimbole te verstaan?",
};
// Five messages for kFiveBands. A total of 80 falls in 61–99 and shows the fourth.
constexpr const char *kUnderstandingMessages[] = {
    "Om jou werk te verstaan is nou baie moeilik vir jou. Kyk na die les Die begripstrategie om te leer hoe om "
    "enige woord te bemeester wat jou terughou!",
    "Begrip is soms moeilik vir jou. Kyk na die les Die begripstrategie om die woorde te vind en reg te stel wat "
    "jou verwar!",
    "Jy verstaan baie, maar sommige dinge bly nog vaag. Kyk na die les Die begripstrategie om elke nuwe woord "
    "duidelik te maak!",
    "Jy verstaan jou werk goed. Maar jy kan nog beter doen! Kyk na die les Die begripstrategie om jou woordeskat "
    "nog verder uit te bou!",
    "Uitstekend – begrip kom maklik vir jou! Hou aan om nuwe woorde by jou Woordeskatbouer te voeg, en probeer "
    "volgende die les Hoe om enigiets te leer.",
};

// Lookup through AssessmentCatalogContent::test compares keys, so order here does not affect which
// texts are found. A misspelt key makes that lookup return null for the test with that key in
// kTestDefs.
constexpr AssessmentTestContentEntry kTests[] = {
    {.key = "beliefs",
     .content = {.title = "Oortuigings", .questions = kBeliefsQuestions, .messages = kBeliefsMessages}},
    {.key = "homework",
     .content = {.title = "Huiswerkassessering", .questions = kHomeworkQuestions, .messages = kHomeworkMessages}},
    {.key = "learning_styles",
     .content = {.title = "Toets oor leerstyle", .questions = kLearningStylesQuestions, .messages = kLearningStylesMessages}},
    {.key = "listening",
     .content = {.title = "Toets oor luister in die klas", .questions = kListeningQuestions, .messages = kListeningMessages}},
    {.key = "memory", .content = {.title = "Geheuetoets", .questions = kMemoryQuestions, .messages = kMemoryMessages}},
    {.key = "parents_expectations",
     .content = {.title = "Toets oor jou ouers se verwagtinge", .questions = kParentsExpectationsQuestions,
                 .messages = kParentsExpectationsMessages}},
    {.key = "reading", .content = {.title = "Leestoets", .questions = kReadingQuestions, .messages = kReadingMessages}},
    {.key = "revision",
     .content = {.title = "Hersieningstoets", .questions = kRevisionQuestions, .messages = kRevisionMessages}},
    {.key = "spelling",
     .content = {.title = "Speltoets", .questions = kSpellingQuestions, .messages = kSpellingMessages}},
    {.key = "teachers_expectations",
     .content = {.title = "Toets oor jou onderwysers se verwagtinge", .questions = kTeachersExpectationsQuestions,
                 .messages = kTeachersExpectationsMessages}},
    {.key = "understanding",
     .content = {.title = "Toets oor begripsvermoë", .questions = kUnderstandingQuestions, .messages = kUnderstandingMessages}},
};

// The instructions describe the same scale the band tables assume: 1 is the lowest rating and 10
// the highest, per question.
constexpr AssessmentCatalogContent kCatalog = {
    .instructions = "Gee by elk van die vrae hieronder aan hoe maklik dinge vir jou is deur die skuifbalk te skuif. "
                    "1 is baie moeilik, 5 is nie moeilik of maklik nie, en 10 is baie maklik.",
    .tests = kTests,
};

} // namespace

// Returns a reference to a namespace-scope constexpr object, valid for the program's lifetime.
const AssessmentCatalogContent &assessmentCatalog()
{
    // The same object is returned on every call, so its address can be kept.
    return kCatalog;
}

} // namespace lumivra::content_af
