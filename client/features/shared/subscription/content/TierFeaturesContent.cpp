/*
 * Holds the feature lines for each role's tier cards in five languages, keyed by language code.
 * Each language function builds the full set for students, teachers and agents, using the tiers'
 * stored names as keys. Student entries cover free through platinum. Teacher and agent entries
 * cover only free and platinum, which matches what their plan offer sells. The table is built on
 * the first call and shared by every caller after that.
 */
#include "features/shared/subscription/content/TierFeaturesContent.h"

namespace lumivra {

namespace {

// The English lines. Each role is a map from a stored tier name to the lines in the order the card
// lists them. A tier that is missing, such as silver for teachers, gives the card no lines.
TierFeaturesContent english()
{
    return {
        .student = {{"free", {"Educational Assessment", "Beliefs Video Lesson", "Brain & Mind Video Lesson"}},
                    {"bronze", {"Phonics", "Beginners Reading"}},
                    {"silver", {"Reading & Conceptualising", "Understanding Strategy"}},
                    {"gold", {"Virtual Reading", "How to Revise", "How to Learn Anything"}},
                    {"platinum",
                     {"Vey Times Table Game (coming soon)", "Vey Game (Financial and Life Skills)", "Beliefs Journal",
                      "Homework Diary", "Homework Assistant", "Subjects Helper", "Vocab Builder", "Revision Master",
                      "All AI features"}}},
        .teacher = {{"free", {"Access to the entire app aside from the messaging system"}}, {"platinum", {"Messaging system"}}},
        .agent = {{"free", {"Basic agent access"}}, {"platinum", {"Your agent code & the leaderboard"}}},
    };
}

// The Spanish lines. They have the same keys and the same number of lines per tier as English, so
// cards line up across languages.
TierFeaturesContent spanish()
{
    return {
        .student = {{"free", {"Evaluación educativa", "Videolección sobre creencias", "Videolección Cerebro y mente"}},
                    {"bronze", {"Fonética", "Lectura para principiantes"}},
                    {"silver", {"Lectura y conceptualización", "Estrategia de comprensión"}},
                    {"gold", {"Lectura virtual", "Cómo repasar", "Cómo aprender cualquier cosa"}},
                    {"platinum",
                     {"Juego Vey de tablas de multiplicar (próximamente)", "Juego Vey (finanzas y habilidades para la vida)",
                      "Diario de creencias", "Agenda de tareas", "Asistente de tareas", "Ayudante de asignaturas",
                      "Constructor de vocabulario", "Maestro del repaso", "Todas las funciones de IA"}}},
        .teacher = {{"free", {"Acceso a toda la aplicación excepto el sistema de mensajería"}},
                    {"platinum", {"Sistema de mensajería"}}},
        .agent = {{"free", {"Acceso básico de agente"}}, {"platinum", {"Tu código de agente y la clasificación"}}},
    };
}

// The Afrikaans lines. They use the same keys and the same line counts per tier as English.
TierFeaturesContent afrikaans()
{
    return {
        .student = {{"free", {"Opvoedkundige assessering", "Video-les oor oortuigings", "Video-les oor brein en verstand"}},
                    {"bronze", {"Klankleer", "Lees vir beginners"}},
                    {"silver", {"Lees en konseptualisering", "Begripstrategie"}},
                    {"gold", {"Virtuele lees", "Hoe om te hersien", "Hoe om enigiets te leer"}},
                    {"platinum",
                     {"Vey-maaltafelspeletjie (kom binnekort)", "Vey-speletjie (finansiële en lewensvaardighede)",
                      "Oortuigingsjoernaal", "Huiswerkdagboek", "Huiswerkassistent", "Vakhelper", "Woordeskatbouer",
                      "Hersieningsmeester", "Alle KI-funksies"}}},
        .teacher = {{"free", {"Toegang tot die hele toep behalwe die boodskapstelsel"}}, {"platinum", {"Boodskapstelsel"}}},
        .agent = {{"free", {"Basiese agenttoegang"}}, {"platinum", {"Jou agentkode en die ranglys"}}},
    };
}

// The Zulu lines. Some of them keep an English word in brackets, and the names of the games are
// kept as they stand.
TierFeaturesContent zulu()
{
    return {
        .student = {{"free",
                     {"Ukuhlola kwezemfundo", "Isifundo sevidiyo ngezinkolelo", "Isifundo sevidiyo ngobuchopho nengqondo"}},
                    {"bronze", {"Imisindo yezinhlamvu (Phonics)", "Ukufunda kwabaqalayo"}},
                    {"silver", {"Ukufunda nokwakha imiqondo", "Isu lokuqonda"}},
                    {"gold", {"Ukufunda okubonakalayo", "Indlela yokubuyekeza izifundo", "Indlela yokufunda noma yini"}},
                    {"platinum",
                     {"Umdlalo we-Vey wezibalo zokuphindaphinda (kuza maduze)",
                      "I-Vey Game (amakhono ezezimali nawempilo)", "Ijenali Yezinkolelo", "Idayari Yomsebenzi Wasekhaya",
                      "Umsizi Womsebenzi Wasekhaya", "Umsizi Wezifundo", "Umakhi Wamagama", "Ingcweti Yokubuyekeza",
                      "Zonke izici ze-AI"}}},
        .teacher = {{"free", {"Ukufinyelela kulo lonke uhlelo ngaphandle kwesistimu yemiyalezo"}},
                    {"platinum", {"Isistimu yemiyalezo"}}},
        .agent = {{"free", {"Ukufinyelela okuyisisekelo kwomenzeli"}},
                  {"platinum", {"Ikhodi yakho yomenzeli nebhodi labaphambili"}}},
    };
}

// The Sesotho lines. They use the same keys and the same line counts per tier as English.
TierFeaturesContent sesotho()
{
    return {
        .student = {{"free", {"Tekolo ya thuto", "Thuto ya video ka ditumelo", "Thuto ya video ka boko le kelello"}},
                    {"bronze", {"Medumo ya ditlhaku (Phonics)", "Ho bala ha ba qalang"}},
                    {"silver", {"Ho bala le ho bopa mehopolo", "Leano la kutlwisiso"}},
                    {"gold", {"Ho bala ka pono ya dijithale", "Mokgwa wa ho pheta dithuto", "Mokgwa wa ho ithuta eng kapa eng"}},
                    {"platinum",
                     {"Papadi ya Vey ya tafole ya ho atisa (e tla haufinyane)", "Vey Game (tsebo ya ditjhelete le bophelo)",
                      "Bukana ya Ditumelo", "Bukana ya Mosebetsi wa Lapeng", "Mothusi wa Mosebetsi wa Lapeng",
                      "Mothusi wa Dithuto", "Moahi wa Mantswe", "Setsebi sa ho Pheta", "Ditshebeletso tsohle tsa AI"}}},
        .teacher = {{"free", {"Phihlello ya app yohle ntle le sistimi ya melaetsa"}}, {"platinum", {"Sistimi ya melaetsa"}}},
        .agent = {{"free", {"Phihlello ya motheo ya moemedi"}},
                  {"platinum", {"Khoutu ya hao ya moemedi le lethathamo la ba etellang pele"}}},
    };
}

} // namespace

// A function-local static is built once, on the first call; C++ makes that initialisation
// thread-safe. Every language function runs at that moment, even for languages no one ever
// selects.
const LocalizedMap<TierFeaturesContent> &tierFeaturesContent()
{
    static const LocalizedMap<TierFeaturesContent> content{
        {QStringLiteral("en"), english()},  {QStringLiteral("es"), spanish()}, {QStringLiteral("af"), afrikaans()},
        {QStringLiteral("zu"), zulu()},     {QStringLiteral("st"), sesotho()},
    };
    return content;
}

} // namespace lumivra
