/*
 * Holds the Sesotho text of the agent referral agreement as compile-time tables and returns them
 * from agentContract. Paragraph and bullet string arrays feed ContractSection rows, each
 * ContractSection array forms one ContractStep, and kSteps lists the six steps in display order.
 * All tables sit in an unnamed namespace, which gives them internal linkage so equally named
 * tables elsewhere cannot collide; only agentContract is visible outside. No counts are written
 * anywhere, so each array's length comes from its initializer and adding a string or row needs no
 * other edit.
 */
#include "agreement/AgentAgreement.h"

namespace lumivra::content_st {

namespace {

// Each string is one paragraph; literals on following lines are joined by the compiler, so the
// trailing space inside each piece keeps words apart, while a missing comma between two paragraphs
// would silently merge them into one.
constexpr const char *kStep1_0P[] = {
    "Tumellano ena ya ho Romela (\"Tumellano\") e etswa pakeng tsa mohatisi wa app ya Lumivra (Vey) "
    "(\"Khamphani\") le motho eo lebitso la hae la semolao, dintlha tsa hae tsa ho ikopanya le Sebaka sa hae sa "
    "Tshebetso di kentsweng Tumellanong ena mme a e saenang ka elektroniki (\"Moemedi\"). Khamphani le Moemedi e "
    "mong le e mong ke \"Lehlakore\" mme mmoho ke \"Mahlakore\".",
    "Khamphani e hatisa App, app ya ho ithuta ya baithuti e nang le dipotale tsa matitjhere, batswadi le "
    "dikolo. Moemedi o lakatsa ho tsebisa Ba Ingodisitseng ba ka bang teng ho App bakeng sa Khomishene, mme "
    "Khamphani e ikemiseditse ho kgetha Moemedi ho ya ka maemo a Tumellano ena.",
    "Tumellano ena e qala ho sebetsa ka letsatsi leo Moemedi a e saenang ka lona ho App (\"Letsatsi la ho Qala "
    "ho Sebetsa\"). Tshaeno ya elektroniki ya Moemedi e na le matla a tshwanang le tshaeno e ngotsweng ka letsoho.",
};
// Defined terms are marked with escaped double quotes. The commission definition points to section
// 6, whose title is in kStep3_; section numbers are literal text in titles, so moving or
// renumbering a section means updating every such reference in the body text by hand.
constexpr const char *kStep1_1B[] = {
    "\"Ya Rometsweng\" e bolela motho kapa sekolo se thehang akhaonto ya Vey se sebedisa Khoutu ya Moemedi ya "
    "Moemedi, kapa seo direkoto tsa Khamphani di se balelang Moemedi ka tsela e nngwe.",
    "\"Ya Ingodisitseng\" e bolela Ya Rometsweng ya lefellang Ho Ingolisa.",
    "\"Ho Ingolisa\" e bolela ho ingolisa ho lefellwang ha Silefera, Kgauta kapa Platinamo ho App, ho "
    "kenyeletswa ho ingolisa ho rekilweng ke motswadi bakeng sa ngwana, Moralo wa Lelapa le dibaka tse "
    "rekilweng ke sekolo.",
    "\"Khomishene\" e bolela tjhelete e lefelwang Moemedi tlasa karolo ya 6 ya Tumellano ena.",
    "\"App\" e bolela app ya Lumivra (Vey), diwebsaete tsa yona le ditshebeletso tse amanang le yona, jwalo ka "
    "ha e ntjhafatswa nako le nako.",
    "\"Sebaka sa Tshebetso\" e bolela naha kapa sebaka seo Moemedi a se phatlaladitseng e le moo a sebetsang "
    "teng.",
    "\"Khoutu ya Moemedi\" e bolela khoutu e ikgethang e fuweng Moemedi, eo Ba Rometsweng ba e kenyang ha ba "
    "ingodisa hore ba balelwe Moemedi.",
};
// The first step has one section with paragraphs only and one with bullets only; an empty braced
// initializer leaves that member with no entries. Title numbers continue across steps, running 1
// to 18 over the six steps.
constexpr ContractSection kStep1_[] = {
    {.title = "1. MAHLAKORE LE DIKENYELETSO", .paragraphs = kStep1_0P, .bullets = {}},
    {.title = "2. DITLHALOSO", .paragraphs = {}, .bullets = kStep1_1B},
};

// The limited powers set out in these section 3 paragraphs are what section 11 in kStep5_1P points
// back to as karolo ya 3.
constexpr const char *kStep2_0P[] = {
    "Khamphani e kgetha Moemedi, eseng yena a le mong, ho kgothaletsa App le ho tsebisa Ba Rometsweng Sebakeng "
    "sa Tshebetso. Moemedi a ka boela a tsebisa Ba Rometsweng ba tswang dibakeng tse ding, ha feela a latela "
    "melao ya sebaka seo Ba Rometsweng bao ba dulang ho sona.",
    "Matla a Moemedi a lekanyeditswe ho arolelana tlhahisoleseding ka App le Khoutu ya Moemedi. Moemedi ha a "
    "dumellwe ho amohela ditefo, ho saena dikonteraka, ho fana ka theolelo, ho etsa ditshepiso ka App kapa "
    "diphetho tsa yona, kapa ho tlama Khamphani ka tsela e nngwe, mme ha a a lokela ho itlhahisa e le "
    "mosebetsi, molekane kapa ofisiri ya Khamphani.",
};
// The single lead-in ends in a colon and introduces the bullets of the same section, so this row
// needs both members set.
constexpr const char *kStep2_1P[] = {
    "Ha a phethahatsa Tumellano ena Moemedi o tla:",
};
// The bullets read as one sentence continued from the lead-in: each ends with a semicolon, the
// fifth adds the joining word before the last, and only the sixth ends with a full stop, so
// reordering or adding a bullet means moving that punctuation.
constexpr const char *kStep2_1B[] = {
    "hlalosa App, merero ya yona le ditheko tsa yona ka botshepehi le ka nepo, a sebedisa tlhahisoleseding ya "
    "jwale ya Khamphani;",
    "kgothaletsa App feela ho batswadi, bahlokomedi, matitjhere, dikolo le batho ba bang ba baholo, mme le ka "
    "mohla a se ke a bokella dintlha tsa botho ho bana kapa a papatsa ka kotloloho ho bana;",
    "hlompha qeto ya motho e mong le e mong ya ho se ingolise mme le ka mohla a se ke a sebedisa kgatello, "
    "dipolelo tse kgelosang kapa potlako ya maiketsetso;",
    "latela melao yohle e amang papatso ya hae, ho kenyeletswa melao ya tshireletso ya bareki, e kgahlano le "
    "melaetsa e sa batleheng le ya lekunutu, le melao efe kapa efe ya papatso e tobileng Sebakeng sa Tshebetso;",
    "boloka dintlha tsa hae tsa profaele, tsa tefo le tsa lekgetho ho App di feletse mme di le ntjha; mme",
    "tsebisa Khamphani kapele ka tletlebo efe kapa efe kapa matshwenyeho a hlahisitsweng ke Ya Rometsweng.",
};
// Section 4 is one of the sections that section 14's text names as grounds for immediate
// termination, so its number must stay in step with kStep6_0P.
constexpr ContractSection kStep2_[] = {
    {.title = "3. HO KGETHWA LE BOPHARAMI BA MATLA", .paragraphs = kStep2_0P, .bullets = {}},
    {.title = "4. MESEBETSI YA MOEMEDI", .paragraphs = kStep2_1P, .bullets = kStep2_1B},
};

// Section 5 names sections 7 and 6 by number, for attribution and payment; both live in later
// rows, kStep4_ index 0 and kStep3_ index 1.
constexpr const char *kStep3_0P[] = {
    "Khamphani e tla fa Moemedi Khoutu ya Moemedi, phihlello ya potale ya moemedi, rekoto ya yona ya khomishene "
    "le lethathamo la ba etellang pele ho ya ka boemo ba Moemedi, le disebediswa tsa papatso tse fumanehang ho "
    "App. E tla balela Moemedi Ba Rometsweng ho ya ka karolo ya 7, e bale Khomishene ka nepo, mme e lefe "
    "Khomishene e lefshwang ho ya ka karolo ya 6.",
    "Khamphani e etsa qeto ka dihlahiswa tsa yona, merero le ditheko mme e ka di fetola neng kapa neng. E tla fa "
    "Moemedi tsebiso e utlwahalang ya diphetoho tse amang Khomishene haholo.",
};
// Figures appear both in words and digits, such as diperesente tse leshome (10%) and matsatsi a
// mashome a mararo (30); changing a rate or period means editing both forms inside the same string
// so they keep agreeing.
constexpr const char *kStep3_1P[] = {
    "Bakeng sa Ya Ingodisitseng e mong le e mong, Moemedi o fumana Khomishene ya diperesente tse leshome (10%) "
    "ya theko e feletseng ya ho ingolisa e amohetsweng ka nnete ke Khamphani bakeng sa Ho Ingolisa ha Ya "
    "Ingodisitseng eo, bakeng sa kgwedi kapa selemo se seng le se seng seo Ya Ingodisitseng a se lefellang, ho "
    "kenyeletswa ditsosoloso, nako yohle eo Ho Ingolisa ho ntseng ho sebetsa mme Tumellano ena e ntse e sebetsa.",
    "Ha ho Khomishene e fumanwang merarong ya mahala kapa ya Boronse, ditjheleteng tse kgutliswang, tse "
    "hulwang morao ke banka kapa tse sa bokellwang, kapa makgethong le ditefong tsa tefo tse eketsweng thekong. "
    "Khomishene e seng e lefilwe bakeng sa tjhelete e kgutliswang hamorao kapa e hulwang morao ke banka e ka "
    "fokotswa Khomisheneng ya nako e tlang.",
    "Khomishene e balwa ka kgwedi ya khalendara mme e bontshwa rekotong ya khomishene ya Moemedi. E lefuwa nakong "
    "ya matsatsi a mashome a mararo (30) kamora qetello ya kgwedi eo e fumanweng ka yona, ka didolara tsa US "
    "kapa se lekanang le tsona ka tjhelete ya naha ya Moemedi, akhaontong ya banka e bolokilweng, ha dintlha "
    "tsa Moemedi tsa tefo le tsa lekgetho di se di feletse. Moo Moemedi a tsebisitseng baemedi ba bang, bonase "
    "efe kapa efe ya moemedi e monyane e lefuwa jwalo ka ha e bontshwa rekotong tlasa melao ya lenaneo ya "
    "Khamphani e sebetsang ka nako eo.",
};
// Index 1 here is the section 6 that the definitions, section 5 and the tax section all lean on
// for how and when commission is paid.
constexpr ContractSection kStep3_[] = {
    {.title = "5. DITLAMO TSA KHAMPHANI", .paragraphs = kStep3_0P, .bullets = {}},
    {.title = "6. MAEMO A KHOMISHENE", .paragraphs = kStep3_1P, .bullets = {}},
};

// The 60-day dispute window, written in words with (60) beside it, counts from the end of the
// affected month and is separate from the 30-day payment period in section 6.
constexpr const char *kStep4_0P[] = {
    "Ya Rometsweng o balelwa Moemedi ha Ya Rometsweng a kenya Khoutu ya Moemedi ya Moemedi ha a ingodisa, kapa "
    "ha direkoto tsa Khamphani di bontsha ka tsela e nngwe Moemedi e le moemedi ya rometseng. Direkoto tsa "
    "Khamphani ke qeto ya ho qetela bakeng sa ho balelwa ntle le ha di na le phoso e hlakileng. Ya Rometsweng a "
    "ke ke a balelwa baemedi ba fetang a le mong, mme khoutu e kentsweng kamora ho ingodisa e balelwa feela ka "
    "qeto ya Khamphani.",
    "Moemedi a ka bona Khomishene ya hae le boemo ba yona (e emetse kapa e lefilwe) rekotong ya khomishene ya App "
    "neng kapa neng. Moemedi o tlameha ho hlahisa ho se dumellane hofe kapa hofe ka kenyo ya rekoto nakong ya "
    "matsatsi a mashome a tsheletseng (60) kamora qetello ya kgwedi e amehang.",
};
// Section 8 is listed by number in kStep6_0P among the sections that survive termination.
constexpr const char *kStep4_1P[] = {
    "App, mabitso a Lumivra le Vey, matshwao a ona, dithuto, divideo, disebediswa tsa papatso le thepa yohle ya "
    "bohlale e amanang le tsona ke tsa Khamphani kapa ba e fang dilaesense. Khamphani e fa Moemedi laesense e "
    "lekanyeditsweng, e ka hulwang, eseng ya hae a le mong, e sa fetisetswang ya ho sebedisa disebediswa tsa "
    "papatso le lebitso le letshwao la Khamphani nakong ya Tumellano ena, feela ho kgothaletsa App mme ntle le "
    "ho di fetola ka tsela e kgelosang.",
    "Moemedi ha a dumellwe ho ngodisa mabitso a didomeine, diakhaonto tsa mecha ya ditaba tsa setjhaba, "
    "matshwao a kgwebo kapa mantswe a ho batla a lefellwang a nang le kapa a tshwanang le mabitso a Khamphani, "
    "mme o tlameha ho emisa tshebediso yohle ya disebediswa tsa Khamphani ha Tumellano ena e fela.",
};
// Section 9 is cited from section 14 both as a ground for immediate termination and as a surviving
// section, so its number is referenced twice there.
constexpr const char *kStep4_2P[] = {
    "Moemedi o tla boloka e le lekunutu tlhahisoleseding yohle e sa tsebahaleng setjhabeng ka Khamphani, Ba "
    "Ingodisitseng ba yona, ditheko, merero le kgwebo eo Moemedi a ithutang yona tlasa Tumellano ena, mme a e "
    "sebedise feela ho phethahatsa Tumellano ena. Mosebetsi ona o tswela pele kamora hore Tumellano e fele.",
    "Moemedi o tla bona feela tlhahisoleseding e lekanyeditsweng ka Ba Ingodisitseng, jwalo ka mabitso a bona a "
    "bontshwang rekotong ya khomishene. Moemedi o tla tshwara dintlha dife kapa dife tsa botho tseo a di "
    "tshwarang mabapi le App ho ya ka melao ya tshireletso ya datha e sebetsang, ho kenyeletswa Molao wa "
    "Tshireletso ya Tlhahisoleseding ya Botho (POPIA) Afrika Borwa le melao ya lekunutu ya mmuso wa kopanelo le "
    "ya dinaha tsa United States, le ka mohla a ke ke a bokella kapa a sebedisa tlhahisoleseding ka bana, mme a "
    "ke ke a sebedisa tlhahisoleseding ya Ba Ingodisitseng bakeng sa sepheo sefe kapa sefe ntle le Tumellano "
    "ena. Khamphani e sebetsa dintlha tsa Moemedi tsa botho, tsa tefo le tsa lekgetho ho tsamaisa Tumellano ena "
    "le ho lefa Khomishene.",
};
// The only step with three sections; their numbers 7 to 9 follow on from step three's 6.
constexpr ContractSection kStep4_[] = {
    {.title = "7. HO LATEDISA LE HO TLALEHA", .paragraphs = kStep4_0P, .bullets = {}},
    {.title = "8. THEPA YA BOHLALE", .paragraphs = kStep4_1P, .bullets = {}},
    {.title = "9. LEKUNUTU LE TSHIRELETSO YA DATHA", .paragraphs = kStep4_2P, .bullets = {}},
};

// This lead-in ends with a colon and is paired with kStep5_0B in the same row, the second section
// in the file to set both members.
constexpr const char *kStep5_0P[] = {
    "Lehlakore ka leng le netefatsa hore le na le tokelo le bokgoni ba ho kena Tumellanong ena. Moemedi o boetse "
    "o netefatsa hore:",
};
// Four warranties in one running sentence: semicolons between items, the joining word on the
// third, and a full stop only on the last; keep that pattern when editing.
constexpr const char *kStep5_0B[] = {
    "o na le bonyane dilemo tse 18 mme dintlha tseo a di fileng ke nnete ebile di feletse;",
    "ho kena le ho phethahatsa Tumellano ena ha ho tlole tumellano efe kapa efe e nngwe kapa mosebetsi o mo "
    "tlamang, ho kenyeletswa mosebetsi ofe kapa ofe ho mohiri kapa sekolo;",
    "a ke ke a kgothaletsa App ka tsela efe kapa efe e leng leshano, e kgelosang, e seng molaong kapa e lematsang "
    "bana; mme",
    "o na le ngodiso kapa tumello efe kapa efe eo mesebetsi ya hae e e hlokang Sebakeng sa Tshebetso.",
};
constexpr const char *kStep5_1P[] = {
    "Moemedi ke konteraka e ikemetseng. Ha ho letho Tumellanong ena le thehang kamano ya mosebetsi, kopanelo, "
    "kgwebo e kopanetsweng kapa boemedi ho feta matla a lekanyeditsweng karolong ya 3. Moemedi o etsa qeto ka "
    "dihora tsa hae tsa ho sebetsa le mekgwa ya hae, o jara ditjeo tsa hae, mme ha a na tokelo ya moputso, "
    "melemo, phomolo kapa tefo efe kapa efe ntle le Khomishene.",
};
// Section 12 is listed among the surviving sections in kStep6_0P.
constexpr const char *kStep5_2P[] = {
    "Moemedi o tla lefella Khamphani bakeng sa dinyewe, ditahlehelo, dikotlo le ditjeo tse utlwahalang tseo "
    "motho wa boraro kapa bolaodi bo di tlisang kapa bo di beang hobane Moemedi a tlotse Tumellano ena, a entse "
    "dipolelo tsa leshano kapa tse kgelosang ka App, kapa a tlotse molao ha a ntse a e kgothaletsa. Khamphani e "
    "tla fa Moemedi tsebiso kapele ya nyewe efe kapa efe e jwalo le tshebedisano e utlwahalang "
    "boitshireletsong.",
};
// Section 13 caps liability over any twelve-month period at commission paid or payable then; that
// period is written in words only, with no digit form beside it.
constexpr const char *kStep5_3P[] = {
    "Ho fihla moo molao o dumellang ka botlalo, ha ho Lehlakore le ikarabellang ho le leng bakeng sa tahlehelo e "
    "sa tobang, e ikgethang kapa e latelang, kapa bakeng sa tahlehelo ya phaello, lekeno kapa botumo. "
    "Boikarabello bohle ba Khamphani tlasa Tumellano ena nakong efe kapa efe ya dikgwedi tse leshome le metso e "
    "mmedi bo lekanyeditswe ho Khomishene e lefilweng kapa e lokelang ho lefuwa Moemedi nakong eo. Ha ho letho "
    "Tumellanong ena le fokotsang boikarabello ba bomenemene, ba lefu kapa kotsi ya motho e bakilweng ke "
    "bohlaswa, kapa ba eng kapa eng e nngwe e ke keng ya fokotswa ke molao.",
};
// Four sections, numbered 10 to 13, continuing from step four's 9.
constexpr ContractSection kStep5_[] = {
    {.title = "10. DIPOLELO LE DITIISETSO", .paragraphs = kStep5_0P, .bullets = kStep5_0B},
    {.title = "11. BOEMO BA KONTERAKA E IKEMETSENG", .paragraphs = kStep5_1P, .bullets = {}},
    {.title = "12. TEFELLO YA TSHENYO", .paragraphs = kStep5_2P, .bullets = {}},
    {.title = "13. MOEDI WA BOIKARABELLO", .paragraphs = kStep5_3P, .bullets = {}},
};

// Section 14 names sections 4, 9 and 16 as grounds for immediate termination and 8, 9, 12, 13, 15
// and 17 as surviving, so inserting or removing any section shifts these numbers and each must be
// rewritten.
constexpr const char *kStep6_0P[] = {
    "Lehlakore lefe kapa lefe le ka fedisa Tumellano ena neng kapa neng ka ho fa le leng tsebiso e ngotsweng ya "
    "matsatsi a mashome a mararo (30), e ka fanwang ka imeile. Khamphani e ka e fedisa hanghang ka tsebiso ha "
    "Moemedi a e tlola haholo, haholoholo dikarolo tsa 4, 9 kapa 16, kapa a itshwara ka tsela e ka lematsang "
    "bana, Ba Ingodisitseng kapa botumo ba Khamphani.",
    "Ha Tumellano e fela, Moemedi o emisa ho kgothaletsa App le ho sebedisa Khoutu ya Moemedi. Khomishene e "
    "fumanweng pele ho letsatsi la ho fela e lefuwa ka tsela e tlwaelehileng, ntle le ha Tumellano e fedisitswe "
    "ka lebaka la tlolo e kgolo ya Moemedi, moo Khamphani e ka thibelang Khomishene e amanang le tlolo eo. Ha ho "
    "Khomishene e fumanwang ditefong tse amohetsweng kamora letsatsi la ho fela. Dikarolo tsa 8, 9, 12, 13, 15 "
    "le 17 di tswela pele ho sebetsa.",
};
// The tax text allows payment to wait until the required tax details are stored, matching section
// 6's condition that payment and tax details be complete before commission is paid.
constexpr const char *kStep6_1P[] = {
    "Moemedi a le mong o ikarabella ho phatlalatsa le ho lefa lekgetho lohle la lekeno, menehelo ya setjhaba, "
    "lekgetho la boleng bo ekeditsweng kapa lekgetho la thekiso le lefshwang Khomisheneng ya hae Sebakeng sa "
    "Tshebetso, le ho ngodisa le bolaodi ba lekgetho moo ho hlokahalang, jwalo ka South African Revenue Service "
    "(SARS) kapa United States Internal Revenue Service (IRS).",
    "Pele Khomishene e lefuwa, Moemedi o tlameha ho fana ka nomoro ya lekgetho e nepahetseng le foromo ya "
    "lekgetho e mo amang ka App: moahi wa United States o fana ka dintlha tsa Foromo ya IRS 1099-NEC tseo "
    "Khamphani e di hlokang ho tlaleha Khomishene (le Foromo ya W-9 ha Khamphani e e kopa), mme mang kapa mang e "
    "mong o fana ka Foromo ya IRS W-8BEN. Khamphani e ka thibela lekgetho moo molao o hlokang seo mme e ka "
    "dieha ho lefa ho fihlela tlhahisoleseding ya lekgetho e hlokahalang e bolokilwe.",
};
constexpr const char *kStep6_2P[] = {
    "Moemedi a ke ke a fana, a tshepisa, a fa, a kopa kapa a amohela tjotjo efe kapa efe, tefo ya sephiring kapa "
    "molemo o mong o sa lokang ho kapa ho tswa ho motho ofe kapa ofe, ho kenyeletswa diofisiri tsa sekolo kapa "
    "diofisiri tsa mmuso, e le ho fumana Ba Rometsweng, mme o tla latela melao yohle e sebetsang e kgahlano le "
    "tjotjo le bobodu, ho kenyeletswa Prevention and Combating of Corrupt Activities Act Afrika Borwa le United "
    "States Foreign Corrupt Practices Act. Moemedi o tlameha ho senola thahasello efe kapa efe ya botho, jwalo "
    "ka ho hirwa ke sekolo seo a se romelang, mme o tlameha ho latela melao ya sekolo seo ka dithahasello tse "
    "jwalo.",
    "Moemedi o tla boela a latele melao ya dikotlo tsa matjhaba, e kgahlano le ho hlatswa tjhelete le ya "
    "tshireletso ya bareki, mme a ke ke a sebedisa melaetsa e sa batleheng, ditlhahlobo tsa leshano, papatso e "
    "kgelosang kapa dikgothatso tseo Khamphani e so di dumelleng.",
};
// The 30-day good-faith negotiation period again appears as words plus (30), so both forms change
// together.
constexpr const char *kStep6_3P[] = {
    "Tumellano ena e laolwa ke melao ya Rephaboliki ya Afrika Borwa, ntle le ho ama tshireletso efe kapa efe e "
    "tlamang eo molao wa Sebaka sa Tshebetso sa Moemedi o e fang Moemedi. Mahlakore a tla qala ka ho leka ka "
    "botshepehi ho rarolla qabang efe kapa efe ka dipuisano bonyane matsatsi a mashome a mararo (30). Qabang e sa "
    "rarollwang nakong eo e ka isetswa kahlolong ya lekgotla la boitsebelo Johannesburg tlasa melao ya "
    "Arbitration Foundation of Southern Africa, kapa, moo molao wa Sebaka sa Tshebetso sa Moemedi o sa "
    "dumelleng sena, makgotleng a nang le matla a Sebaka seo sa Tshebetso.",
};
// Section 18 cites section 14 for ending the agreement after a rejected amendment, and states that
// the English version controls where the agreement exists in several languages.
constexpr const char *kStep6_4P[] = {
    "Tumellano ena ke tumellano yohle pakeng tsa Mahlakore mabapi le taba ya yona mme e nka sebaka sa dipuisano "
    "tsohle tsa pele. Khamphani e ka ntjhafatsa Tumellano ena ka ho fa Moemedi tsebiso ya bonyane matsatsi a "
    "mashome a mararo (30) ho App kapa ka imeile; Moemedi ya sa amoheleng ntjhafatso a ka fedisa Tumellano "
    "tlasa karolo ya 14. Moemedi ha a dumellwe ho fetisetsa kapa ho nehelana ka Tumellano ena ntle le tumello e "
    "ngotsweng ya Khamphani.",
    "Ha tlhaloso efe kapa efe e fumanwa e sa sebetse, karolo e setseng ya Tumellano e tswela pele ho sebetsa. Ho "
    "hloleha kapa ho dieha ho qobella tokelo hase ho e lahla. Ditsebiso ho Moemedi di ka romelwa atereseng ya "
    "imeile e akhaontong ya Moemedi. Moo Tumellano ena e fanwang ka dipuo tse fetang e le nngwe, phetolelo ya "
    "Senyesemane ke yona e sebetsang.",
};
// Five sections, 14 to 18, closing the numbering; the last title number should equal the total
// section count across all steps.
constexpr ContractSection kStep6_[] = {
    {.title = "14. HO FEDISWA", .paragraphs = kStep6_0P, .bullets = {}},
    {.title = "15. DITABA TSA LEKGETHO", .paragraphs = kStep6_1P, .bullets = {}},
    {.title = "16. HO LWANTSHA TJOTJO LE HO LATELA MELAO", .paragraphs = kStep6_2P, .bullets = {}},
    {.title = "17. MOLAO O LAOLANG LE HO RAROLLA DIQABANG", .paragraphs = kStep6_3P, .bullets = {}},
    {.title = "18. TSE DING", .paragraphs = kStep6_4P, .bullets = {}},
};

// Steps are shown in array order, each row taking its sections from the matching kStepN_ array;
// step titles carry no numbers, unlike section titles.
constexpr ContractStep kSteps[] = {
    {.title = "Mahlakore le Ditlhaloso", .sections = kStep1_},
    {.title = "Ho Kgethwa le Mesebetsi", .sections = kStep2_},
    {.title = "Ditlamo tsa Khamphani le Khomishene", .sections = kStep3_},
    {.title = "Ho Latedisa, Thepa ya Bohlale le Lekunutu", .sections = kStep4_},
    {.title = "Ditiisetso, Boemo ba Konteraka le Boikarabello", .sections = kStep5_},
    {.title = "Ho Fediswa, Lekgetho, ho Latela Melao le Molao", .sections = kStep6_},
};

} // namespace

// Nothing is built at run time: kSteps is a constant array with static storage duration, so each
// call returns the same table.
AgentContract agentContract()
{
    return kSteps;
}

} // namespace lumivra::content_st
