// FAQs in Sesotho: the same lists, entries and answer lines as the English file.

#include "features/shared/faqs/content/FaqLanguages.h"

namespace lumivra::faqs_content {
namespace {

// Student answer 1, stored as an array of const pointers to string literals whose length comes
// from the initializer, so lines can be added or removed without editing a size. The XP figures
// (+10, +5, +3, +5) and the rate of 4 XP per minute are plain prose. At that rate 20 XP buys 5
// minutes. The same figures recur in kStudent6, kStudent7, kStudent8, kTeacherSchool9 and
// kParent11, so a change must be made in each.
constexpr const char *const kStudent1[] = {
    "XP (dintlha tsa boiphihlelo) ke palo ya dintlha tsa hao. O e bona bohareng ba beche skrineng sa hao sa lehae, mme o ka e fapanyetsana ka nako ya ho bapala ho Vey Game ka XP tse 4 ka motsotso.",
    "• +10 XP ka ho qeta boikwetliso ba thuto lekgetlo la pele",
    "• +5 XP ka ho phethela tekolo ya thuto (hang bakeng sa teko ka nngwe)",
    "• +3 XP bakeng sa lebaka le leng le le leng leo o le kenyang Bukaneng ya Ditumelo",
    "• +5 XP bakeng sa lentswe le leng le le leng leo o le kenyang ho Moahi wa Mantswe",
    "• Hammoho le XP efe kapa efe eo titjhere kapa motswadi wa hao a o fang yona",
    "XP ya thuto le ya tekolo e fanwa hang feela, kahoo ho etsa thuto e tshwanang hape ho ke ke ha eketsa tse ding. Tobetsa XP bechen ya hao neng kapa neng ho bona melao ena.",
};
// A tier list from Mahala up to Platinamo, set between an opening line and a closing line. Each
// bullet starts with "• ", a non-ASCII character stored in the compiler's execution character set.
// The same list appears in kTeacherSchool12 and, with prices, in kParent3, so changing what a tier
// unlocks means editing all three.
constexpr const char *const kStudent2[] = {
    "Thuto e nngwe le e nngwe e hloka moralo (boemo). Dithuto tsohle tse robong di bontshwa skrineng sa hao sa lehae, mme ha o tobetsa e nngwe eo moralo wa hao o so e kenyeletseng, molaetsa o o bolella hore ke moralo ofe o e bulang.",
    "• Mahala: ditekolo tsa thuto, Ditumelo, le Boko le Kelello",
    "• Boronse: Fonikse le ho Bala",
    "• Silefera: Ho Bala le ho Bopa Mehopolo, le Leano la ho Utlwisisa",
    "• Kgauta: Ho Bala ka Ditshwantsho tsa Kelello, Kamoo o ka Phetang Dithuto, le Kamoo o ka Ithutang Eng kapa Eng",
    "• Platinamo: tsohle, ho kenyeletswa Bukana ya Ditumelo, Moahi wa Mantswe, Bukana ya Mosebetsi wa Lapeng, Setsebi sa ho Pheta, Vey Game le Nilo",
    "Ha o batla tse ding, bua le motswadi kapa titjhere ya hao. Ho tobetsa PLAN bechen ya hao ho bontsha merero yohle.",
};
// The label \"Khoutu ya hao:\" is written with escaped quotes inside the literal. The same label
// appears word for word in kParent2, so the two stay in step only if they are edited together.
constexpr const char *const kStudent3[] = {
    "Khoutu ya hao e bontshwa ka tlasa lebitso la hao hodimo skrineng sa hao sa lehae, kamora \"Khoutu ya hao:\".",
    "Matitjhere a e sebedisa ho o kenya tlelaseng ya bona, batswadi ba e sebedisa ho hokahanya akhaonto ya hao le ya bona, mme sekolo sa hao se ka e sebedisa ho o kenya. Batho ba ka e sebedisa hape ho qala moqoqo le wena.",
    "Arolelana khoutu ya hao feela le batho bao o ba tsebang le ho ba tshepa, jwalo ka matitjhere a hao, batswadi ba hao le metswalle ya hao ya tlelase.",
};
// The quoted button names use backslash-escaped quotes. Dropping a backslash ends the literal
// early and the array no longer compiles. The status names in the second line also appear in
// kTeacherSchool7 and kParent7.
constexpr const char *const kStudent4[] = {
    "Bula thebo ya Bukana ya Mosebetsi wa Lapeng. Mosebetsi wa hao wa lapeng o thathamisitswe ho qala ka o nang le letsatsi la ho o nehelana la pele, hammoho le tlelase, tlhaloso le sehokelo sefe kapa sefe (tobetsa \"Sheba sehokelo\" ho se bula).",
    "Ha o se o nehelane ka mosebetsi, tobetsa \"Tshwaya e le o nehelanweng\". Lebitso le fetoha ho ba E nehelanwe, mme titjhere ya hao e ka nto o tshwaya e le O Phethilwe.",
};
// Three lines about the helper Nilo, one element per line. The note that conversations are not
// kept is repeated from the parent side in kParent13, so the two answers must agree.
constexpr const char *const kStudent5[] = {
    "Nilo ke mothusi wa hao wa ho ithuta wa AI. O na le mekgwa e fapaneng bakeng sa mesebetsi e fapaneng: ho aha ditumelo, ho ithuta mantswe a matjha, mosebetsi wa lapeng, dithuto tsa sekolo, ho pheta dithuto le fonikse.",
    "Ngola potso ya hao, kapa o hokele setshwantsho sa mosebetsi wa hao, mme Nilo o tla o tataisa ho leqheka le nepahetseng. O o thusa ho nahana ka dintho; a ke ke a o etsetsa mosebetsi wa hao wa lapeng feela.",
    "Moqoqo le Nilo o qala botjha nako le nako ha o o bula mme ha o bolokwe ha o tloha skrineng, kahoo ngola eng kapa eng eo o batlang ho e boloka.",
};
// Gives a count of 11 assessments, a slider from 1 to 10 and a score out of 100, all as digits
// inside the prose. Changing any real count or range means editing this text by hand. The 5 XP in
// the last line matches kStudent1.
constexpr const char *const kStudent6[] = {
    "Ho na le diboitekolo tse kgutshwane tse 11, jwalo ka Ditumelo, Mosebetsi wa Lapeng, Mohopolo le ho Bala. Polelong ka nngwe, sisinya selaete ho tloha ho 1 (ho thata haholo) ho isa ho 10 (ho bonolo haholo).",
    "Dikarabo tsa hao di kopana ho etsa dintlha ho tse 100, mme o fumana keletso e o supisang thuto e tla o thusa haholo. Ha ho dikarabo tse nepahetseng kapa tse fosahetseng, kahoo e ba le botshepehi.",
    "O fumana XP tse 5 lekgetlo la pele ha o phethela teko ka nngwe.",
};
// Three bullet lines sit between an opening sentence and a closing one. The closing line repeats
// the 3 XP per reason from kStudent1, so the two figures must move together.
constexpr const char *const kStudent7[] = {
    "Bukana ya Ditumelo e o thusa ho aha ditumelo ka wena, jwalo ka ho aha ntlo. Tumelo ke ntho eo o batlang ho e dumela, mohlala \"Nka ntlafala dipalong\".",
    "• Motheo: ditemohelo tsa nako e fetileng tse pakang hore e ka ba nnete",
    "• Marako: dipolelo tse o matlafatsang tseo o ipolellang tsona",
    "• Marulelo: ditebello tse utlwahalang le tse ntle",
    "Lebaka le leng le le leng leo o le kenyang le o fumanela XP tse 3, mme nomoro ya MABAKA bechen ya hao e bontsha hore o ngotse ditumelo tse kae.",
};
// Each element is a single long literal, not adjacent literals joined by the compiler. The 5 XP
// per completed word matches kStudent1, and the quoted labels \"A o filwe\" and \"Kopa thuso ho
// Nilo\" are escaped in place.
constexpr const char *const kStudent8[] = {
    "Moahi wa Mantswe ke banka ya hao ya mantswe. Bakeng sa lentswe le leng le le leng le letjha o ngola moelelo wa lona le polelo ya mohlala, ebe o ngola seo mohlala o o etsang hore o se bone, o se utlwe le ho se ikutlwa, moo lentswe le leng teng polelong le hore ke mang ya le buang.",
    "Mantswe ao titjhere kapa motswadi wa hao a o fang ona a emela ka tlasa \"A o filwe\" ho fihlela o a tlatsa. Lentswe le leng le le leng leo o le qetang le o fumanela XP tse 5, mme \"Kopa thuso ho Nilo\" e teng ha o kgomarela.",
};
// The button label \"Kenya khoutu ho ena le moo\" recurs word for word in kTeacherSchool10 and
// kParent9. A wording change here should be repeated there so all three audiences see the same
// label.
constexpr const char *const kStudent9[] = {
    "Tobetsa \"Melaetsa\" Bukaneng ya Mosebetsi wa Lapeng. Thebo ya Dikgokahano e thathamisa batho bao o hokahaneng le bona, jwalo ka matitjhere le batswadi ba hao; tobetsa lebitso ho qala ho qoqa.",
    "Ho romela molaetsa ho motho ya so keng a ba ho dikgokahano tsa hao, kgetha \"Kenya khoutu ho ena le moo\" mme o ngole khoutu ya hae e ikgethang.",
    "E ba mosa le hlompho molaetseng o mong le o mong. Batswadi ba hao ba ka bala meqoqo ya hao.",
};
// Four bullets sit between an intro and a closing line. The five language names are each written
// in their own language, not in Sesotho, and the same list appears in kTeacherSchool22.
constexpr const char *const kStudent10[] = {
    "Tobetsa letshwao la gere hodimo skrineng sa hao sa lehae ho bula Disetting.",
    "• Puo: kgetha English, Español, Afrikaans, isiZulu kapa Sesotho",
    "• Sebopeho: fetola mebala ya app",
    "• Fetola phasewete: kgetha phasewete e ntjha",
    "• Bapala thupelo hape: shebella leeto hape",
    "Ha o lebetse phasewete ya hao, tobetsa \"O lebetse phasewete?\" skrineng sa ho kena mme re tla o romela lehokela la ho e seta botjha ka imeile.",
};

// The student table has 10 entries built with designated initializers. C++20 requires the
// designators to follow FaqEntry's member order, so .question must stay before .lines. Each
// question literal carries its own "1. " to "10. " prefix. Inserting or reordering an entry
// therefore means renumbering every later question by hand, and keeping each .lines pointed at the
// matching answer array.
constexpr FaqEntry kStudent[] = {
    {.question = "1. XP ke eng mme ke e fumana jwang?", .lines = kStudent1},
    {.question = "2. Hobaneng ha dithuto tse ding le dithebo di notleletswe?", .lines = kStudent2},
    {.question = "3. Ke fumana kae khoutu ya ka e ikgethang, mme ke lokela ho e fa mang?", .lines = kStudent3},
    {.question = "4. Ke bona jwang mosebetsi wa ka wa lapeng mme ke bolella titjhere jwang hore ke o nehelane?",
     .lines = kStudent4},
    {.question = "5. Nilo ke mang, mme a ka nthusa jwang?", .lines = kStudent5},
    {.question = "6. Ditekolo tsa thuto di sebetsa jwang?", .lines = kStudent6},
    {.question = "7. Bukana ya Ditumelo ke eng?", .lines = kStudent7},
    {.question = "8. Moahi wa Mantswe o sebetsa jwang?", .lines = kStudent8},
    {.question = "9. Ke romela titjhere kapa batswadi ba ka molaetsa jwang?", .lines = kStudent9},
    {.question = "10. Ke fetola puo kapa phasewete ya ka jwang?", .lines = kStudent10},
};

// The teacher and school answers begin here. Some of them open with "E." as a short reply before
// the detail. Platinamo is priced at $13 a month or $130 a year, which is ten monthly payments.
// That ratio recurs in kTeacherSchool16, kParent3 and kAgent9.
constexpr const char *const kTeacherSchool1[] = {
    "E. Moralong wa mahala o ka sebedisa potale yohle ya titjhere ntle le melaetsa: ditlelase, mosebetsi wa lapeng, meputso ya XP, ho abela mantswe, tswelopele ya papadi le ho sheba jwalo ka moithuti.",
    "Platinamo e eketsa sistimi ya melaetsa ka $13 ka kgwedi kapa $130 ka selemo. Bula Disetting mme o kgethe \"Laola ho ingolisa\" ho ntlafatsa kapa ho laola ho ingolisa hoo o seng o na le hona.",
};
// Two lines on creating, renaming and deleting a class. The second line states that deletion
// cannot be undone, which kTeacherSchool6 also says for homework, so both warnings should stay
// consistent.
constexpr const char *const kTeacherSchool2[] = {
    "Bula thebo ya Tlelase mme o tobetse \"Tlelase e ntjha\", ebe o ngola lebitso mme o tobetse \"Theha\".",
    "Bula tlelase ho laola baithuti ba yona, mosebetsi wa lapeng le mantswe. Menyu e hodimo e o dumella ho fa tlelase lebitso le letjha kapa ho e hlakola; ho e hlakola ho tlosa tlelase, lenane la baithuti ba yona le mosebetsi wohle wa yona wa lapeng, mme ho ke ke ha kgutliswa.",
};
// Points teachers to the same code location that kStudent3 describes for students. If one answer
// changes where the code is shown, the other must change with it.
constexpr const char *const kTeacherSchool3[] = {
    "Kopa moithuti ka mong khoutu ya hae e ikgethang, e bontshwang ka tlasa lebitso la hae hodimo skrineng sa hae sa lehae.",
    "Bula tlelase, o ngole khoutu ho \"Khoutu e ikgethang ya moithuti\" mme o tobetse \"Kenya\". Lebitso la moithuti le hlaha lenaneng hanghang. Ho tlosa moithuti, tobetsa letshwao le lefubedu pela lebitso la hae.",
};
// A one-line intro, three bullets and a closing line. The second bullet rules out teacher, parent
// and school codes, and the third refers back to account creation in kParent1 and
// kTeacherSchool15.
constexpr const char *const kTeacherSchool4[] = {
    "Mathata a mangata a bakwa ke e nngwe ya tsena:",
    "• Kopa moithuti ho o balla khoutu skrineng sa hae sa lehae, tlhaku ka tlhaku.",
    "• Etsa bonnete ba hore ke khoutu ya moithuti: dikhoutu tsa diakhaonto tsa titjhere, motswadi kapa sekolo di ke ke tsa kenngwa tlelaseng.",
    "• Etsa bonnete ba hore moithuti o na le akhaonto. Motswadi a ka e theha potaleng ya hae, mme sekolo le sona se ka theha diakhaonto tsa baithuti.",
    "Ha ho ntse ho hana, molaetsa o ka tlasa sebaka sa khoutu o hlalosa lebaka.",
};
// Covers both entry points for assigning homework. The due date is stated as allowed up to the
// following year, and the last sentence names the same homework tab as kParent7.
constexpr const char *const kTeacherSchool5[] = {
    "Tobetsa \"Abela\" thebong ya Mosebetsi wa Lapeng, kapa \"Kenya\" karolong ya Mosebetsi wa Lapeng ya tlelase.",
    "Kgetha tlelase, o fe mosebetsi wa lapeng sehlooho, o kenye tlhaloso ha o rata, o kgethe letsatsi la ho nehelana (ho fihla selemong se tlang) mme o hokele faele jwalo ka leqephe la mosebetsi, setshwantsho kapa PDF. Tobetsa \"Abela\", mme moithuti e mong le e mong tlelaseng o o bona Bukaneng ya Mosebetsi wa Lapeng; batswadi ba o bona thebong ya bona ya Mosebetsi wa Lapeng.",
};
// Opens with "E." and then gives two bullets, one for editing and one for deleting. The delete
// bullet says removal also drops each student's submission status and cannot be undone.
constexpr const char *const kTeacherSchool6[] = {
    "E. Karolong ya Mosebetsi wa Lapeng ya tlelase, bula menyu kareteng ya mosebetsi wa lapeng.",
    "• Lokisa: fetola sehlooho, tlhaloso kapa letsatsi la ho nehelana, fetola sehokelo kapa o se tlose. Tlelase e dula e le yona.",
    "• Hlakola: e tlosa mosebetsi wa lapeng, sehokelo sa ona le boemo ba ho nehelana ba moithuti e mong le e mong. Sena se ke ke sa kgutliswa.",
};
// Names three submission statuses. These status words must match those in kStudent4 and kParent7,
// since all three answers describe the same lifecycle from different sides.
constexpr const char *const kTeacherSchool7[] = {
    "Tobetsa mosebetsi wa lapeng ho bula tse nehelanweng. Moithuti ka mong o thathamisitswe e le Ha e so nehelanwe, E nehelanwe kapa E phethilwe.",
    "Baithuti ba tshwaya mosebetsi e le o nehelanweng Bukaneng ya bona ya Mosebetsi wa Lapeng. Ha o se o o hlahlobile, o bee ho E phethilwe. O ka fetola boemo ba moithuti ofe kapa ofe neng kapa neng, ho kenyeletswa ho bo kgutlisetsa morao.",
};
// The second line says removing a student keeps their past submissions. This complements
// kTeacherSchool3, where removal is done with the red icon.
constexpr const char *const kTeacherSchool8[] = {
    "Ba bona mosebetsi wa lapeng wa tlelase o seng o le teng Bukaneng ya bona ya Mosebetsi wa Lapeng, o tshwailwe Ha e so nehelanwe, mme ba ka o tshwaya e le o nehelanweng jwalo ka bohle.",
    "Ho tlosa moithuti tlelaseng ha ho hlakole rekoto ya mosebetsi wa lapeng oo a seng a o nehelane.",
};
// The rate of 4 XP per minute appears again here. It must match kStudent1 and kParent11 or the
// audiences will read different rates.
constexpr const char *const kTeacherSchool9[] = {
    "Bula thebo ya Moputso. Tobetsa mabitso a baithuti bao o batlang ho ba putsa (baithuti ba ditlelase tsohle tsa hao ba thathamisitswe hang), ebe o tobetsa moputso, jwalo ka \"Mosebetsi o Makgethe\" kapa \"Ho Mamela ka Hloko\", ho fa XP ya ona bohle ba kgethilweng.",
    "Bakeng sa eng kapa eng e seng lenaneng, sebedisa \"Moputso wa hao\": ngola palo efe kapa efe le lebaka la hao.",
    "Baithuti ba sebedisa XP e le nako ya ho bapala ho Vey Game, ka XP tse 4 ka motsotso. Ba e fumana hape ka ho qeta dithuto le ditekolo le ka ho sebedisa dibukana tsa bona.",
};
// Links messaging to the Platinamo plan named in kTeacherSchool1. The class group chat and parent
// read access agree with kParent8.
constexpr const char *const kTeacherSchool10[] = {
    "Melaetsa ke karolo ya moralo wa Platinamo. O ka qoqa motho ka motho le baithuti le batswadi ba dikgokahanong tsa hao, kapa wa fihlella mang kapa mang ka khoutu ya hae e ikgethang ka \"Kenya khoutu ho ena le moo\".",
    "Tlelaseng, \"Romela tlelase molaetsa\" e bula moqoqo wa sehlopha sa tlelase, o kenyeletsang moithuti e mong le e mong ya lenaneng. Batswadi ba ka bala meqoqo ya bana ba bona, kahoo ngola jwalo ka ha o ka ngola puisanong efe kapa efe ya sekolo.",
};
// The word-assignment answer lists the same steps of the understanding method as kStudent8, so
// edits to either list should be mirrored.
constexpr const char *const kTeacherSchool11[] = {
    "Bula tlelase mme o tobetse \"Abela lentswe\" karolong ya Mantswe. Kgetha tlelase yohle kapa moithuti a le mong, o ngole lentswe mme, ha o rata, moelelo wa lona.",
    "Lentswe le hlaha ho Moahi wa Mantswe wa moithuti ka mong ka tlasa \"A o filwe\". Baithuti ba le tseba hantle ka Leano la ho Utlwisisa: moelelo, polelo ya mohlala, seo ba se bonang, ba se utlwang le ho se ikutlwa, moo lentswe le leng teng le hore ke mang ya le buang. Ba fumana XP ha ba le qeta.",
};
// Repeats the five-tier bullet list from kStudent2. The Platinamo line differs slightly in
// wording, and the final line ties seat-holding students to Platinamo as kTeacherSchool17 does.
constexpr const char *const kTeacherSchool12[] = {
    "Seo se itshetlehile ka moralo wa moithuti ka mong, eseng ka wa hao.",
    "• Mahala: ditekolo tsa thuto, Ditumelo, le Boko le Kelello",
    "• Boronse: Fonikse le ho Bala",
    "• Silefera: Ho Bala le ho Bopa Mehopolo, le Leano la ho Utlwisisa",
    "• Kgauta: Ho Bala ka Ditshwantsho tsa Kelello, Kamoo o ka Phetang Dithuto, le Kamoo o ka Ithutang Eng kapa Eng",
    "• Platinamo: tsohle, ho kenyeletswa dibukana, Bukana ya Mosebetsi wa Lapeng, Setsebi sa ho Pheta, Vey Game le Nilo",
    "Baithuti ba dibakeng tse rekilweng ke sekolo sa bona ba na le Platinamo.",
};
// A short two-line answer that opens with "E.". The same view-as-student button label appears in
// kParent14.
constexpr const char *const kTeacherSchool13[] = {
    "E. Tobetsa \"Sheba lehae la moithuti\" skrineng sa hao sa lehae ho hlahloba potale ya moithuti, le dithuto tsa yona, beche le dithebo, hantle jwalo ka ha moithuti a ka e bona.",
    "Ke tsela e ntle ya ho itokisa pele o kgothaletsa tlelase ya hao thuto.",
};
// Mentions XP and Vey Dollars alongside unlocked systems. The same progress button label and
// quantities appear in kParent11.
constexpr const char *const kTeacherSchool14[] = {
    "Tobetsa \"Tswelopele ya Times Table Game\" skrineng sa hao sa lehae. Bakeng sa moithuti e mong le e mong wa hao o tla bona hore ke dife ho disistimi tse tsheletseng tseo a seng a di butse, XP ya hae le Vey Dollars tsa hae.",
    "Moithuti o bula sistimi e latelang ka ho fumana dintlha tse phethahetseng ho e fetileng.",
};
// The 8-character minimum password is prose only. It also appears in kParent1, so a change to the
// real rule needs both lines updated.
constexpr const char *const kTeacherSchool15[] = {
    "Lehaeng la sekolo, bula \"Laola matitjhere\", \"Laola baithuti\" kapa \"Laola batswadi\".",
    "• Hokahanya ya teng: ngola khoutu e ikgethang ya motho mme o mo kenye sekolong sa hao.",
    "• Theha e ntjha (matitjhere le baithuti feela): kenya lebitso, imeile le phasewete ya bonyane ditlhaku tse 8, mme akhaonto e a thehwa le ho kenngwa hanghang.",
    "Lenane ka leng le bontsha ditho le dikhoutu tsa tsona. Letshwao le lefubedu le tlosa motho sekolong sa hao ntle le ho hlakola akhaonto ya hae.",
};
// Seats cost $13 per student a month or $130 a year. Worked example: 10 seats cost $130 a month or
// $1,300 a year, the yearly total again being ten monthly payments.
constexpr const char *const kTeacherSchool16[] = {
    "Bula Disetting mme o kgethe \"Laola ditefo\". Karete ya dibaka e bontsha hore o rekile dibaka tse kae, tse kae di a sebediswa le hore tse kae di setse.",
    "Ho reka tse ding, kenya palo ya dibaka, kgetha ka kgwedi kapa ka selemo mme o tobetse konopo ya ho reka. Dibaka di bitsa $13 ka moithuti ka kgwedi kapa $130 ka selemo, e tshwanang le theko ya Platinamo, mme di lefiswa nako yohle eo di ntseng di sebetsa. Tefo e etsahala leqepheng le sireletsehileng la tefo sebading sa hao; hula skrine sa ditefo tlase ho se ntjhafatsa kamora moo.",
};
// The feature list given for seat holders should match the Platinamo bullet in kTeacherSchool12
// and kStudent2.
constexpr const char *const kTeacherSchool17[] = {
    "Moithuti e mong le e mong ya sebakeng sa hao o na le moralo wa Platinamo nako yohle eo dibaka di ntseng di sebetsa: dithuto tsohle, dibukana, Bukana ya Mosebetsi wa Lapeng, Setsebi sa ho Pheta, Vey Game le Nilo.",
    "Ha lelapa la moithuti le lona le reka moralo, moithuti o boloka feela o phahameng ho e mmedi.",
};
// Lists four audience choices in parentheses: everyone, teachers only, students only and parents
// only. These are inline text, not separate bullets.
constexpr const char *const kTeacherSchool18[] = {
    "Bula \"Makwalodikgang le diimeile\" lehaeng la sekolo. Kgetha hore ke mang ya tla e fumana (bohle sekolong sa hao, matitjhere feela, baithuti feela kapa batswadi feela), ngola sehlooho le molaetsa, mme o tobetse \"Romela\".",
    "Imeile e ya ho bohle ba lenaneng leo, mme skrine se o bolella hore e rometswe ho batho ba bakae.",
};
// States a 10% share of full revenue. Worked example: a referred subscriber paying $130 a year
// yields $13 for the school. The same rate is in kAgent18, kAgent2 and kParent19.
constexpr const char *const kTeacherSchool19[] = {
    "Sekolo se ka tsamaisa ejensi ya sona e nyane ya ho romela. Bula \"Ejensi ya sekolo\" mme o tobetse \"Bulela ejensi ya sekolo\"; khoutu e ikgethang ya sekolo sa hao e ba khoutu ya sona ya ho romela.",
    "Sekolo sa hao se fumana 10% ya lekeno le feletseng ho motho e mong le e mong ya ingodisitseng ya rometsweng ka khoutu eo, nako yohle eo ho ingolisa ha hae ho ntseng ho sebetsa, ho kenyeletswa ditsosoloso. \"Sheba rekoto ya khomishene\" e bontsha seo le se fumaneng kgwedi ka nngwe.",
};
// Opens with "E." and mirrors kParent19 and kAgent17 on adding agent access to an existing
// account. The tile name \"Potale ya Moemedi\" matches kAgent17.
constexpr const char *const kTeacherSchool20[] = {
    "E. Tobetsa \"Eba moemedi\" skrineng sa hao sa lehae. Phihlello ya moemedi e kenngwa akhaontong ya hao ya titjhere e seng e le teng, ntle le ho ingodisa ho arohaneng kapa imeile e ntjha.",
    "O tla saena tumellano ya ho romela mme o kenye dintlha tsa hao tsa ho lefuwa, ebe o fapanyetsana dipotale tsa hao ka thaele ya \"Potale ya Moemedi\".",
};
// An intro, four bullets and a closing line. The rules stated here should agree with kParent18,
// which gives the parent view of the same access limits.
constexpr const char *const kTeacherSchool21[] = {
    "Phihlello ya dintlha tsa moithuti e latela dikamano tsa hae tsa nnete:",
    "• Baithuti ba fumanwa feela ka khoutu e ikgethang eo ba kgethang ho e arolelana.",
    "• Matitjhere a bona baithuti ba ditlelaseng tsa bona, batswadi ba bona feela bana ba bona ba hokahantsweng, mme dikolo di bona ditho tsa tsona.",
    "• Batswadi ba ka bala meqoqo ya bana ba bona, empa ha ba ngole ho yona le ka mohla.",
    "• Ho hlakola akhaonto ho tlosa datha ya yona ka ho sa feleng.",
    "Dintlha tse feletseng di maemong le leanong la lekunutu leo o le amohetseng ha o ingodisa.",
};
// The language bullet lists the same five languages as kStudent10. The daily tip tile described
// last also appears in kAgent21.
constexpr const char *const kTeacherSchool22[] = {
    "Tobetsa letshwao la gere skrineng sa hao sa lehae ho bula Disetting.",
    "• Puo: English, Español, Afrikaans, isiZulu kapa Sesotho",
    "• Sebopeho, Fetola phasewete le Bapala thupelo hape",
    "• Dipotso tse Botswang Hangata le lebokose la Ditlhahiso, moo o ka re romelang mehopolo ya hao",
    "Thaele ya \"Malebela a letsatsi\" lehaeng la titjhere e na le lebela le letjha la kelello e holang bakeng sa letsatsi le leng le le leng la selemo.",
};

// The teacher and school table holds 22 entries, numbered "1. " to "22. " inside the question
// literals. Entries 8, 20 and 22 wrap .lines onto a second line only because the question is long,
// and the grouping does not change the initializer.
constexpr FaqEntry kTeacherSchool[] = {
    {.question = "1. Na app ke ya mahala bakeng sa matitjhere?", .lines = kTeacherSchool1},
    {.question = "2. Ke theha tlelase jwang?", .lines = kTeacherSchool2},
    {.question = "3. Ke kenya baithuti tlelaseng ya ka jwang?", .lines = kTeacherSchool3},
    {.question = "4. Khoutu ya moithuti ha e sebetse. Ke lokela ho hlahloba eng?", .lines = kTeacherSchool4},
    {.question = "5. Ke abela mosebetsi wa lapeng jwang?", .lines = kTeacherSchool5},
    {.question = "6. Na nka fetola kapa ka hlakola mosebetsi wa lapeng kamora ho o abela?", .lines = kTeacherSchool6},
    {.question = "7. Ke bona jwang hore ke bomang ba nehelaneng ka mosebetsi wa lapeng?", .lines = kTeacherSchool7},
    {.question = "8. Ho etsahala eng ha moithuti a kena tlelaseng kamora hore mosebetsi wa lapeng o abelwe?",
     .lines = kTeacherSchool8},
    {.question = "9. Ke putsa baithuti ka XP jwang?", .lines = kTeacherSchool9},
    {.question = "10. Melaetsa e sebetsa jwang bakeng sa matitjhere?", .lines = kTeacherSchool10},
    {.question = "11. Ke abela mantswe a ho ithuta jwang?", .lines = kTeacherSchool11},
    {.question = "12. Ke dithuto dife tseo baithuti ba ka ba ka di sebedisang?", .lines = kTeacherSchool12},
    {.question = "13. Na nka bona seo baithuti ba ka ba se bonang?", .lines = kTeacherSchool13},
    {.question = "14. Nka latela tswelopele ya baithuti ba ka ho Times Table Game jwang?", .lines = kTeacherSchool14},
    {.question = "15. Sekolo se kenya matitjhere, baithuti le batswadi ba sona jwang?", .lines = kTeacherSchool15},
    {.question = "16. Dibaka tsa sekolo le ditefo di sebetsa jwang?", .lines = kTeacherSchool16},
    {.question = "17. Baithuti ba dibakeng tsa sekolo sa rona ba fumana eng?", .lines = kTeacherSchool17},
    {.question = "18. Re romela lengolo la ditaba setjhabeng sa sekolo sa rona jwang?", .lines = kTeacherSchool18},
    {.question = "19. Ejensi ya Sekolo ke eng?", .lines = kTeacherSchool19},
    {.question = "20. Na nka fumana tjhelete ka ho kgothaletsa app ho matitjhere a mang le malapa?",
     .lines = kTeacherSchool20},
    {.question = "21. Dintlha tsa baithuti di sireletswa jwang?", .lines = kTeacherSchool21},
    {.question = "22. Ke fetola puo jwang, ke fumana thuso jwang kapa ke arolelana mohopolo jwang?",
     .lines = kTeacherSchool22},
};

// Two bullets between an intro and a closing line. The second bullet repeats the 8-character
// password minimum from kTeacherSchool15.
constexpr const char *const kParent1[] = {
    "Tobetsa \"Kenya bana\" skrineng sa hao sa lehae.",
    "• Hokahanya ya teng: ha ngwana wa hao a se a ena le akhaonto, ngola khoutu ya hae e ikgethang mme o tobetse \"Hokahanya ngwana\".",
    "• Theha e ntjha: kenya lebitso la ngwana wa hao, aterese ya imeile ya hae le phasewete ya bonyane ditlhaku tse 8, ebe o tobetsa \"Theha akhaonto\".",
    "Bana ba hao ba hokahantsweng ba thathamisitswe ka tlasa \"Bana ba hao\", e mong le e mong a na le khoutu ya hae.",
};
// The first line repeats kStudent3's code location and label. The second line says codes are
// letters and digits and that case does not matter.
constexpr const char *const kParent2[] = {
    "E bontshwa ka tlasa lebitso la hae hodimo skrineng sa hae sa lehae, kamora \"Khoutu ya hao:\". Matitjhere a hae a sebedisa khoutu yona eo ho mo kenya tlelaseng.",
    "Dikhoutu di entswe ka ditlhaku le dinomoro, mme ha ho na taba hore na o di ngola ka ditlhaku tse kgolo.",
};
// Monthly prices are $1, $3, $6 and $13 per child, and the opening line says the yearly price is
// ten times the monthly one. Worked example: the $6 tier costs $60 a year. The button labels in
// the last line are shared with kParent4.
constexpr const char *const kParent3[] = {
    "Ngwana e mong le e mong o na le moralo wa hae. Ditheko ke tsa ngwana ka mong, ka kgwedi, kapa makgetlo a leshome bakeng sa selemo sohle:",
    "• Mahala: ditekolo tsa thuto le dithuto tsa Ditumelo le Boko le Kelello",
    "• Boronse ($1 ka kgwedi): e eketsa Fonikse le ho Bala ha ba Qalang",
    "• Silefera ($3 ka kgwedi): e eketsa Ho Bala le ho Bopa Mehopolo le Leano la ho Utlwisisa",
    "• Kgauta ($6 ka kgwedi): e eketsa Ho Bala ka Ditshwantsho tsa Kelello, Kamoo o ka Phetang Dithuto le Kamoo o ka Ithutang Eng kapa Eng",
    "• Platinamo ($13 ka kgwedi): tsohle, ho kenyeletswa Bukana ya Ditumelo, Moahi wa Mantswe, Bukana ya Mosebetsi wa Lapeng, Setsebi sa ho Pheta, Vey Game le ditshebeletso tsohle tsa AI tsa Nilo",
    "Tobetsa \"Ntlafatsa moralo wa ngwana\" mme o kgethe \"Moralo wa Motho ka Mong\" ho kgetha ngwana le moralo.",
};
// Family plan prices are four times ten monthly figures. Worked example against $13 per child: 2
// children cost $23.40, which is 26 × 0.90; 3 cost $33.93, which is 39 × 0.87; 4 cost $43.68,
// which is 52 × 0.84; 5 cost $52.65, which is 65 × 0.81. Each yearly figure is ten times its
// monthly one, and the plan needs at least two linked children.
constexpr const char *const kParent4[] = {
    "Moralo wa Lelapa o bea bana ba hao ba babedi ho isa ho ba bahlano ho Platinamo ka theko e le nngwe, e theko e tlase ka ngwana ka mong ho feta ho ba ntlafatsa ka bonngwe:",
    "• Bana ba 2: $23.40 ka kgwedi kapa $234 ka selemo",
    "• Bana ba 3: $33.93 ka kgwedi kapa $339.30 ka selemo",
    "• Bana ba 4: $43.68 ka kgwedi kapa $436.80 ka selemo",
    "• Bana ba 5: $52.65 ka kgwedi kapa $526.50 ka selemo",
    "Tobetsa \"Ntlafatsa moralo wa ngwana\", kgetha \"Moralo wa Lelapa\" mme o tshwaye bana bao o tla ba kenyeletsa. O hloka bonyane bana ba babedi ba hokahantsweng ho o sebedisa.",
};
// Names the payment provider and says card details are entered outside the app. The second line
// explains that a new plan shows up only on the next data load.
constexpr const char *const kParent5[] = {
    "Ha o kgetha moralo, leqephe le sireletsehileng la tefo le tswang ho mofani wa rona wa ditefo, Stripe, le buleha sebading sa hao. Dintlha tsa karete ya hao di kenngwa moo, eseng le ka mohla ka hare ho app.",
    "Ha tefo e se e atlehile, moralo o motjha o hlaha nakong e latelang ha dintlha tsa ngwana wa hao di kenngwa, mohlala ha o bula skrine hape kapa ngwana wa hao a bula lehae la hae.",
};
// Says cancellation is requested through the Suggestions box in Settings. It also ties deleting a
// child account to immediate cancellation, as kParent16 does.
constexpr const char *const kParent6[] = {
    "Merero e ntjhafala ka boyona kgwedi le kgwedi kapa selemo le selemo ho fihlela e hlakolwa. Ho hlakola ho emisa ditefiso tsa nako e tlang; jwalo ka ha maemo a batswadi a hlalosa, ha ho tjhelete e kgutliswang ya karolo ya nako e seng e lefilwe.",
    "Ho hlakola, re romele molaetsa ka lebokose la Ditlhahiso ho Disetting mme re tla o hlokomela. Ho hlakola akhaonto ya ngwana le hona ho hlakola ho ingolisa ha ngwana eo hanghang.",
};
// Opens with "E.". The three status words are lower case here and match kTeacherSchool7 and
// kStudent4.
constexpr const char *const kParent7[] = {
    "E. Thebo ya Mosebetsi wa Lapeng e thathamisa mosebetsi wa lapeng o abetsweng tlelaseng ka nngwe ya bana ba hao, le lebitso la ngwana, tlelase le boemo ba ona: ha o so nehelanwe, o nehelanwe kapa o phethilwe.",
    "Ngwana wa hao o tshwaya mosebetsi e le o nehelanweng Bukaneng ya hae ya Mosebetsi wa Lapeng, mme titjhere e o tshwaya o phethilwe ha a se a o hlahlobile. Hula lenane tlase ho le ntjhafatsa.",
};
// Opens with "E.". It describes a read-only view that does not mark messages as read for the
// child, in line with kTeacherSchool10 and kStudent9.
constexpr const char *const kParent8[] = {
    "E. Tobetsa \"Melaetsa ya ngwana\" skrineng sa hao sa lehae mme, ha o na le bana ba fetang a le mong, kgetha hore o bula meqoqo ya mang. O ka bala molaetsa o mong le o mong oo a o romelang le oo a o fumanang.",
    "Pono ena ke ya ho bala feela: o ke ke wa romela melaetsa ho yona, mme ho bala ha hao ha ho tshwaye letho e le le badilweng ho ngwana wa hao.",
};
// Uses the same fallback code-entry label as kStudent9 and kTeacherSchool10.
constexpr const char *const kParent9[] = {
    "Tobetsa \"Melaetsa\" skrineng sa hao sa lehae. Thebo ya Dikgokahano e thathamisa batho bao o hokahaneng le bona, jwalo ka matitjhere a bana ba hao; tobetsa lebitso ho qala moqoqo.",
    "Ha titjhere a so thathamiswe, kgetha \"Kenya khoutu ho ena le moo\" mme o ngole khoutu e ikgethang ya titjhere.",
};
// The quoted reward names and \"Moputso wa hao\" are escaped literals. The custom-reward wording
// parallels kTeacherSchool9.
constexpr const char *const kParent10[] = {
    "Bula thebo ya Putsa ka XP, tobetsa lebitso la ngwana wa hao ebe o tobetsa moputso, ho tloha ho \"Mosebetsi wa Lapeng o Phethilwe\" le \"Ho Bala\" ho isa mesebetsing ya lapeng jwalo ka \"Ho Lokisa Tafole\" kapa \"Ho Hlwekisa Kamore\". Moputso ka mong o bontsha hore o fana ka XP tse kae.",
    "Bakeng sa eng kapa eng e nngwe, sebedisa \"Moputso wa hao\" ka palo efe kapa efe le lebaka la hao. Ho putsa kapelenyana kamora boitshwaro bo botle ho sebetsa hantle ka ho fetisisa.",
};
// The XP rate of 4 per minute and the progress button repeat kStudent1 and kTeacherSchool14. Keep
// them aligned.
constexpr const char *const kParent11[] = {
    "XP e sebediswa e le nako ya ho bapala ho Vey Game, ka XP tse 4 ka motsotso. Ngwana wa hao o fumana XP hape ka ho qeta dithuto le ditekolo le ka ho sebedisa Bukana ya Ditumelo le Moahi wa Mantswe.",
    "Tobetsa \"Tswelopele ya Times Table Game\" skrineng sa hao sa lehae ho bona hore ke disistimi dife tseo ngwana wa hao a di butseng papading ya tafole ya ho atisa, hammoho le XP ya hae le Vey Dollars tsa hae.",
};
// The two-line word answer matches kTeacherSchool11 and kStudent8 on how words wait until they are
// completed.
constexpr const char *const kParent12[] = {
    "Bula thebo ya Kenya Mantswe, kgetha ngwana wa hao mme o ngole lentswe, le moelelo wa lona ha o rata. Mantswe a tswang mosebetsing wa lapeng kapa bukeng eo le e balang mmoho a sebetsa hantle.",
    "Lentswe le emela ho Moahi wa Mantswe wa ngwana wa hao ho fihlela a le qeta ka Leano la ho Utlwisisa, mme o fumana XP ha a etsa jwalo.",
};
// Notes that Nilo answers in the app's set language and does not keep conversations. This agrees
// with kStudent5.
constexpr const char *const kParent13[] = {
    "Nilo ke mothusi wa ho ithuta wa AI wa app, ya fumanehang ho Platinamo. O thusa ka mosebetsi wa lapeng, dithuto tsa sekolo, ho pheta dithuto, mantswe a matjha, fonikse le ho aha boitshepo, mme o araba ka puo eo app e e beetsweng.",
    "Nilo o etseditswe ho tataisa bana ho leqheka le nepahetseng ho ena le ho ba fa dikarabo. Meqoqo ha e bolokwe: o mong le o mong o qala botjha mme o a nyamela ha ngwana wa hao a tloha skrineng.",
};
// Same button label as kTeacherSchool13. This version leaves out that answer's "hantle jwalo ka"
// clause.
constexpr const char *const kParent14[] = {
    "Tobetsa \"Sheba lehae la moithuti\" skrineng sa hao sa lehae ho hlahloba potale ya moithuti le dithuto tsa yona, beche le dithebo.",
    "Ke tsela e ntle ya ho kgetha thuto eo le ka e lekang mmoho, kapa ya ho utlwisisa seo ngwana wa hao a buang ka sona.",
};
// Tutoring costs $25 an hour, or $180 for an 8-hour package that includes 12 months of Platinamo.
// Worked example: 8 × $25 = $200, so the package is $20 less before counting the Platinamo months.
// Follow-up sessions at $12 per half hour come to $24 an hour.
constexpr const char *const kParent15[] = {
    "Dinako tsa motho a le mong le mokwetlisi ya netefaditsweng ya rutang mekgwa ya ho ithuta ya app mme a thusa ngwana wa hao ho e sebedisa dithutong tsa hae. Hora ya pele ke ya mahala mme e kenyeletsa tekolo e feletseng ya thuto.",
    "• Ka hora: $25",
    "• Thupelo e feletseng (dihora tse 8): $180, ho kenyeletswa dikgwedi tse 12 tsa Platinamo",
    "• Ho kwetliswa kamora thupelo: $12 ka halofo ya hora",
    "Tobetsa \"Behela ngwana wa hao ho kwetliswa\" ho bala haholwanyane, ho kopa hora ya mahala kapa ho reka sephutheloana bakeng sa e mong wa bana ba hao.",
};
// The confirmation word DELETE stays in English capitals inside the Sesotho line. The answer says
// deletion also cancels subscriptions at once, as kParent6 does.
constexpr const char *const kParent16[] = {
    "Bula Disetting mme o kgethe \"Hlakola akhaonto ya ngwana\". Kgetha ngwana, ngola DELETE ho netefatsa mme o tobetse \"Hlakola\".",
    "Sena se hlakola akhaonto ya hae ka ho sa feleng le datha yohle ya hae (ditumelo, mantswe, mosebetsi wa lapeng, melaetsa le tsohle tse ding) mme se hlakola ho ingolisa hofe kapa hofe hanghang. Se ke ke sa kgutliswa.",
};
// Points to the child-deletion option named in kParent16. Keep the quoted label identical in both.
constexpr const char *const kParent17[] = {
    "Akhaonto ya hao le datha ya hao di hlakolwa ka ho sa feleng, mme merero efe kapa efe eo o e lefellang bana ba hao e a fela.",
    "Diakhaonto tsa bana ba hao ha di hlakolwe: di arohanngwa le wena feela. Ha o batla le diakhaonto tsa bona di tloswe, qala ka ho di hlakola ho \"Hlakola akhaonto ya ngwana\".",
};
// An intro, three bullets and a closing line. The answer restates the access rules in
// kTeacherSchool21 from the parent's side.
constexpr const char *const kParent18[] = {
    "Ke batho feela ba hokahaneng le ngwana wa hao ba ka bonang dintlha tsa hae:",
    "• Matitjhere a bona ngwana wa hao feela kamora ho mo kenya tlelaseng ka khoutu ya ngwana, mme dikolo feela kamora ho mo kenya e le setho.",
    "• Ke batswadi ba hokahantsweng feela ba ka balang meqoqo ya ngwana wa hao.",
    "• Ha ho motho e mong ya ka fumanang ngwana wa hao ntle le khoutu e ikgethang, kahoo e arolelane feela le batho bao o ba tshepang.",
    "O ka hlakola akhaonto ya ngwana wa hao le datha yohle ya yona neng kapa neng. Maemo a batswadi le leano la lekunutu di hlalosa kamoo datha e tshwarwang ka teng.",
};
// Opens with "E." and gives the same 10% monthly share as kAgent2. It parallels kTeacherSchool20
// for teachers.
constexpr const char *const kParent19[] = {
    "E. Tobetsa \"Eba moemedi\" skrineng sa hao sa lehae. Phihlello ya moemedi e kenngwa akhaontong ya hao ya motswadi e seng e le teng, ntle le ho ingodisa ho arohaneng.",
    "Kamora ho saena tumellano ya ho romela o tla ba le khoutu ya hao ya ho arolelana. O fumana 10% ya theko e feletseng ya ho ingolisa kgwedi le kgwedi nako yohle eo lelapa leo o le rometseng le ntseng le ingodisitse.",
};

// The parent table holds 19 entries numbered "1. " to "19. ". Each .lines is one of the kParent
// arrays above, listed in the same numeric order.
constexpr FaqEntry kParent[] = {
    {.question = "1. Ke kenya ngwana wa ka akhaontong ya ka jwang?", .lines = kParent1},
    {.question = "2. Ngwana wa ka o fumana kae khoutu ya hae e ikgethang?", .lines = kParent2},
    {.question = "3. Moralo ka mong o bula eng, mme o bitsa bokae?", .lines = kParent3},
    {.question = "4. Moralo wa Lelapa ke eng?", .lines = kParent4},
    {.question = "5. Ke lefa jwang, mme moralo o motjha wa ngwana wa ka o tla hlaha neng?", .lines = kParent5},
    {.question = "6. Ke hlakola ho ingolisa jwang?", .lines = kParent6},
    {.question = "7. Na nka bona mosebetsi wa lapeng wa ngwana wa ka?", .lines = kParent7},
    {.question = "8. Na nka bala melaetsa ya ngwana wa ka?", .lines = kParent8},
    {.question = "9. Ke ikopanya le titjhere ya ngwana wa ka jwang?", .lines = kParent9},
    {.question = "10. Ke putsa ngwana wa ka ka XP jwang?", .lines = kParent10},
    {.question = "11. Ngwana wa ka a ka etsa eng ka XP?", .lines = kParent11},
    {.question = "12. Ke kenyetsa ngwana wa ka mantswe jwang?", .lines = kParent12},
    {.question = "13. Nilo ke mang, mme na o loketse ngwana wa ka?", .lines = kParent13},
    {.question = "14. Nka bona jwang seo ngwana wa ka a se bonang ho app?", .lines = kParent14},
    {.question = "15. Ho kwetliswa ha motho ka mong ke eng?", .lines = kParent15},
    {.question = "16. Ke hlakola akhaonto ya ngwana wa ka jwang?", .lines = kParent16},
    {.question = "17. Ho etsahala eng ha ke hlakola akhaonto ya ka?", .lines = kParent17},
    {.question = "18. Ke mang ya ka bonang dintlha tsa ngwana wa ka?", .lines = kParent18},
    {.question = "19. Na nka fumana tjhelete ka ho kgothaletsa app ho malapa a mang?", .lines = kParent19},
};

// Agent answers begin here. This two-line role description uses the apostrophe form k'hamphani,
// which needs no escaping inside a double-quoted literal. The same word appears in kAgent19.
constexpr const char *const kAgent1[] = {
    "Moemedi ke molekane ya ikemetseng wa ho romela. O tsebisa app ho batswadi, matitjhere le dikolo, mme batho ba ingodisang ka khoutu ya hao ya moemedi ba balwa ho wena.",
    "O fumana khomishene ho ho ingolisa ho lefuwang hoo ba ho nkang, nako yohle eo ba ntseng ba ingodisitse. Ha o mosebetsi wa k'hamphani kapa wa sekolo sefe kapa sefe.",
};
// The 10% figure and the three paid tiers must match kTeacherSchool19, kParent19 and kAgent18. The
// line also cites section 6 of the agreement by number.
constexpr const char *const kAgent2[] = {
    "O fumana 10% ya theko e feletseng ya ho ingolisa, kgwedi le kgwedi, nako yohle eo motho ya ingodisitseng eo o mo rometseng a ntseng a ingodisitse, ho kenyeletswa ditsosoloso.",
    "Ho latela tumellano ya ho romela, Ho Ingolisa ho bolela moralo o lefuwang wa Silefera, Kgauta kapa Platinamo. Karolo ya 6 ya tumellano, Maemo a Khomishene, e hlalosa dintlha tsohle.",
};
// The quoted form field label is escaped. The answer says a code is entered only once, at sign-up.
constexpr const char *const kAgent3[] = {
    "Ha motho a theha akhaonto, o ngola khoutu ya hao ho \"Khoutu ya moemedi (ha e qobelle)\" fomong la ho ingodisa. Akhaonto ya hae e ntoo hokahanngwa le wena, mme ho ingolisa ha hae ho lefuwang ho balelwa khomisheneng ya hao.",
    "Khoutu e kenngwa hang, ha motho a ingodisa, kahoo e arolelane pele batho ba ingodisa. Khoutu e sa tshwaneng le ya moemedi ofe kapa ofe e a hlokomolohuwa, kahoo hlahloba mopeleto dikareteng le diphousetareng tsa hao.",
};
// The Settings path and the field label here must match kAgent6 and kAgent7, which name the same
// \"Laola akhaonto\" screen.
constexpr const char *const kAgent4[] = {
    "Khoutu ya hao e bontshwa ho Disetting ka tlasa \"Laola akhaonto\", ho \"Khoutu ya hao ya moemedi\".",
    "Baemedi ba Platinamo ba ka e fetola kamoo ba ratang kateng moo, ba sebedisa ditlhaku le dinomoro feela, mme khoutu e ntjha ha ya lokela ho ba e seng e nkuwe. Batho ba ingodisitseng ka khoutu ya hao ya kgale ba dula ba balelwa ho wena; etsa bonnete feela ba hore dintho tse ntjha di bontsha e ntjha.",
};
// Cites an agreement of 18 sections covered in steps. The button label \"Saena tumellano ya ho
// romela\" is the step kAgent8 and kAgent11 depend on.
constexpr const char *const kAgent5[] = {
    "Tumellano e hlalosa karolo ya hao, mesebetsi ya hao, maemo a khomishene, tshireletso ya datha, melao e kgahlano le tjotjo le kamoo tshebedisano e ka fellang kateng. E a hlokahala pele o ka fumana khomishene.",
    "Bula Disetting mme o kgethe \"Saena tumellano ya ho romela\". O tla kenya dintlha tsa hao, o bale mehato e tsheletseng e akaretsang dikarolo tsohle tse 18, o tshwaye mohato ka mong, mme o saene ka ho ngola lebitso la hao le feletseng la semolao. O ka sheba kapa wa jarolla PDF e saennweng kamora moo, mme wa saena botjha neng kapa neng.",
};
// Three bullets between an intro and a closing line. "Routing / ACH / SWIFT" stays in English as
// the banking terms.
constexpr const char *const kAgent6[] = {
    "Bula Disetting, kgetha \"Laola akhaonto\" mme o tlatse \"Dintlha tsa tefo le lekgetho\":",
    "• Nomoro ya akhaonto ya banka",
    "• Dintlha tsa Routing / ACH / SWIFT",
    "• Nomoro ya lekgetho",
    "Re hloka tsena di bolokilwe pele khomishene ya hao e ka sebetswa le ho lefuwa. Di boloke di le ntjha ha dintlha tsa hao tsa banka di fetoha.",
};
// The IRS form names and the PDF, JPG and PNG file types are written as plain text. The residency
// labels in the last line are escaped quotes.
constexpr const char *const kAgent7[] = {
    "Ho itshetlehile ka bodulo ba hao:",
    "• Baahi ba US: foromo ya IRS 1099-NEC",
    "• Bohle ba bang: foromo ya IRS W-8BEN",
    "Ho \"Laola akhaonto\", kgetha \"Moahi wa US\" kapa \"Ha ke moahi wa US\", jarolla foromo, e tlatse, ebe o tobetsa \"Hokela o romele foromo e tladitsweng\" ho e kgutlisa e le faele ya PDF, JPG kapa PNG. Lebitso la \"E bolokilwe\" le hlaha ha re se re e hlahlobile.",
};
// Describes a two-step onboarding whose steps are the payment and tax details of kAgent6 and the
// Platinamo upgrade of kAgent9.
constexpr const char *const kAgent8[] = {
    "Baemedi ba batjha ba qeta ho ingodisa ka mehato e mmedi. Pele, boloka dintlha tsa hao tsa tefo le lekgetho ho \"Laola akhaonto\". Ebe o ingolisa ho Platinamo skrineng sa ho ntlafatsa moralo ho bula potale yohle ya Moemedi.",
    "Ho fihlela mehato ka bobedi e phethilwe app e o kgutlisetsa mohatong o latelang. Baemedi ba Platinamo ha ba thibelwe le ka mohla.",
};
// Platinamo at $13 a month or $130 a year again. Keep it in step with kTeacherSchool1,
// kTeacherSchool16 and kParent3.
constexpr const char *const kAgent9[] = {
    "Platinamo e bitsa $13 ka kgwedi kapa $130 ka selemo. E bula lethathamo la ba etellang pele mme e o dumella ho fetola khoutu ya hao ya moemedi kamoo o ratang kateng.",
    "E boetse e phethela ho ingodisa ha baemedi ba batjha, e bula potale e feletseng ya Moemedi.",
};
// The commission record is grouped by month, newest first, with per-month totals. The sub-agent
// bonus icon it mentions is explained in kAgent13.
constexpr const char *const kAgent10[] = {
    "Tobetsa \"Rekoto ya khomishene\" skrineng sa hao sa lehae. Dikenyo di hlophisitswe ka dikgwedi, tse ntjha pele, mme kakaretso ya khomishene ya kgwedi ka nngwe e hodimo ho sehlopha sa yona.",
    "Kenyo ka nngwe e bontsha lebitso la ya ingodisitseng, palo e feletseng ya ho ingolisa ha hae le khomishene ya hao. Letshwao la sefate se nang le makala le tshwaya bonase ya moemedi e monyane. Hula lenane tlase ho le ntjhafatsa.",
};
// The quoted status words must match those in question 11 of kAgent, which escapes the same two
// words.
constexpr const char *const kAgent11[] = {
    "\"E emetse\" ke khomishene eo o e fumaneng e so lefuwe. E fetoha \"E lefilwe\" ha tefo e se e entswe.",
    "Ditefo di hloka tumellano ya ho romela e saennweng le dintlha tsa hao tsa tefo le lekgetho di bolokilwe, kahoo di phethele kapele ho qoba tieho.",
};
// The leaderboard ranks by sales in the current calendar month, tied agents share a rank, and it
// resets each month. The self-marker \"(Wena)\" is an escaped literal.
constexpr const char *const kAgent12[] = {
    "Lethathamo la ba etellang pele, le fumanehang ho Platinamo, le hlophisa baemedi ho ya ka thekiso ya bona kgweding ya jwale ya khalendara. Baemedi ba nang le palo e tshwanang ya thekiso ba arolelana boemo.",
    "Kenyo ya hao e totobaditswe mme e tshwailwe \"(Wena)\". Kgwedi e ntjha e tlisa qalo e ntjha ho bohle.",
};
// The bonus label quoted here should match the entry text described in kAgent10.
constexpr const char *const kAgent13[] = {
    "Ha motho a ingodisa e le moemedi a sebedisa khoutu ya hao, o ba moemedi wa hao e monyane. O ka nna wa fumana khomishene ya bonase thekisong ya hae, e hlahang rekotong ya hao e le \"Bonase ya moemedi e monyane\" le palo e feletseng eo e thehilweng hodima yona.",
    "Tumellano ya ho romela e hlalosa kamoo dibonase tsa baemedi ba banyane di sebetsang kateng. Thusa baemedi ba hao ba banyane ho rekisa ka boitshwaro bo botle: boitshwaro ba bona bo bonahala ho wena.",
};
// The save button text \"Boloka (.png)\" is kept with its file extension.
constexpr const char *const kAgent14[] = {
    "Tobetsa \"Disebediswa tse eketsehileng\" skrineng sa hao sa lehae mme o kgethe \"Moetsi wa dikarete tsa kgwebo\" kapa \"Moetsi wa diphousetara\" (ho na le meralo e mene ya diphousetara eo o ka kgethang ho yona).",
    "Tlatsa lebitso la hao, khoutu, nomoro ya selefouno le imeile; ponelopele e a fetoha ha o ntse o ngola. Tobetsa \"Boloka (.png)\" ho boloka setshwantsho khomputareng ya hao, se loketse ho hatiswa kapa ho arolelanwa. Kamehla kopa tumello pele o kgomaretsa diphousetara.",
};
// Names four demo portals: student, parent, teacher and school.
constexpr const char *const kAgent15[] = {
    "Tobetsa \"Dipotale tsa pontsho\" skrineng sa hao sa lehae mme o kgethe Moithuti, Motswadi, Titjhere kapa Sekolo. E nngwe le e nngwe e bula ponelopele ya potale eo eo le ka e hlahlobang mmoho.",
    "Rera pontsho ya hao ho ya ka ditlhoko tsa motho mme o mo tlohele a e leke ka boyena. Pontsho e tsepameng ya metsotso e leshome e sebetsa hantle ho feta leeto la dikarolo tsohle.",
};
// Opens with "Tjhe.", the only answer here that starts with a refusal. It contrasts with the
// messaging answers kTeacherSchool10 and kParent9.
constexpr const char *const kAgent16[] = {
    "Tjhe. Melaetsa ha e fumanehe bakeng sa diakhaonto tsa baemedi.",
    "Sebedisa founu ya hao kapa imeile ya hao, feela le batho ba dumetseng ho utlwa ho wena, mme o kgaotse ho ikopanya le mang kapa mang ya o kopang ho etsa jwalo.",
};
// Mirrors kTeacherSchool20 and kParent19. The portal switch labels here must match those answers.
constexpr const char *const kAgent17[] = {
    "E. Tobetsa \"Eba moemedi\" skrineng sa hao sa lehae. Phihlello ya moemedi e kenngwa akhaontong ya hao e seng e le teng, kahoo ha ho hlokahale ho ingodisa hape kapa ho sebedisa imeile e fapaneng.",
    "Kamora ho saena tumellano, thaele ya \"Potale ya Moemedi\" skrineng sa hao sa lehae e o isa Potaleng ya Moemedi, mme \"Kgutlela Potaleng ya ka ya Titjhere\" (kapa ya Motswadi) e o kgutlisa.",
};
// Restates kTeacherSchool19 for agents, including the 10% share of revenue.
constexpr const char *const kAgent18[] = {
    "E. Sekolo se ka bula Ejensi ya sona ya Sekolo lehaeng la sekolo. Khoutu ya sona e ikgethang e ba khoutu ya sona ya ho romela, mme se fumana 10% ya lekeno le feletseng ho motho e mong le e mong ya ingodisitseng ya rometsweng ka khoutu eo.",
    "Ha o sebetsa le sekolo, hlalosa kgetho ena ka botshepehi. E loketse dikolo tse batlang ho kgothaletsa app malapeng a tsona.",
};
// An intro, six bullets and a closing line. The closing line says breaking these rules can end the
// agreement.
constexpr const char *const kAgent19[] = {
    "Tumellano ya hao ya ho romela le kelello e hlaphohileng di hanela tsena:",
    "• Ho tshepisa maraka kapa diphetho tse betere",
    "• Ho qobella mang kapa mang ho etsa qeto hona hoo, kapa ho hlokomoloha \"tjhe\"",
    "• Ho bokella dintlha tsa botho tsa bana, kapa ho ngodisa mang kapa mang lebitsong la hae",
    "• Ho fana ka dimpho, tjhelete kapa mehauhelo ho basebetsi ba sekolo bakeng sa qeto",
    "• Ho itlhahisa o le mosebetsi wa k'hamphani kapa wa sekolo",
    "• Ho beha dinepe tsa bana ntle le tumello e ngotsweng ya batswadi ba bona",
    "Melao ena e sireletsa malapa, dikolo le botumo ba hao, mme ho e tlola ho ka fedisa tumellano ya hao.",
};
// Opens with "E.". It ties the tax form from kAgent7 to reporting.
constexpr const char *const kAgent20[] = {
    "E. O sebetsa e le konteraka e ikemetseng, eseng mosebetsi, kahoo o ikarabella ho phatlalatsa khomishene ya hao le ho lefa lekgetho lefe kapa lefe le lefuwang moo o dulang teng.",
    "Foromo ya lekgetho eo o re romelang yona e sebediswa bakeng sa tlaleho. Ha o sa tsebe hantle hore ke eng e o amang, bua le moeletsi wa lekgetho.",
};
// Combines help and account closure. The Settings items it names match kTeacherSchool22.
constexpr const char *const kAgent21[] = {
    "Bula Disetting bakeng sa Dipotso tse Botswang Hangata, \"Bapala thupelo hape\" le lebokose la Ditlhahiso, moo o ka re romelang dipotso le mehopolo. Thaele ya \"Malebela a letsatsi\" skrineng sa hao sa lehae e na le lebela le letjha bakeng sa letsatsi le leng le le leng la selemo.",
    "Ho kwala akhaonto ya hao, kgetha \"Hlakola akhaonto\" ho Disetting. Sena se hlakola akhaonto ya hao le datha ya yona ka ho sa feleng mme se ke ke sa kgutliswa; karolo ya phediso ya tumellano ya hao ya ho romela e hlalosa kamoo khomishene e seng e fumanwe e tshwarwang ka teng.",
};

// The agent table holds 21 entries numbered "1. " to "21. ". Question 11 escapes its quoted status
// words, and question 8 wraps .lines onto a second line only for length.
constexpr FaqEntry kAgent[] = {
    {.question = "1. Moemedi wa Vey o etsa eng?", .lines = kAgent1},
    {.question = "2. Ke fumana khomishene e kae?", .lines = kAgent2},
    {.question = "3. Batho ba ingodisa jwang ka tlasa khoutu ya ka?", .lines = kAgent3},
    {.question = "4. Ke fumana kae khoutu ya ka ya moemedi, mme na nka e fetola?", .lines = kAgent4},
    {.question = "5. Hobaneng ha ke tlameha ho saena tumellano ya ho romela?", .lines = kAgent5},
    {.question = "6. Ke dintlha dife tsa tefo tseo ke lokelang ho di fana?", .lines = kAgent6},
    {.question = "7. Ke hloka foromo efe ya lekgetho?", .lines = kAgent7},
    {.question = "8. Hobaneng ha app e dula e nkisa ho Laola akhaonto kapa skrineng sa ho ntlafatsa moralo?",
     .lines = kAgent8},
    {.question = "9. Platinamo e fa moemedi eng?", .lines = kAgent9},
    {.question = "10. Ke bala rekoto ya ka ya khomishene jwang?", .lines = kAgent10},
    {.question = "11. \"E emetse\" le \"E lefilwe\" di bolela eng?", .lines = kAgent11},
    {.question = "12. Lethathamo la ba etellang pele le sebetsa jwang?", .lines = kAgent12},
    {.question = "13. Bonase ya moemedi e monyane ke eng?", .lines = kAgent13},
    {.question = "14. Ke etsa dikarete tsa kgwebo le diphousetara jwang?", .lines = kAgent14},
    {.question = "15. Ke bontsha lelapa kapa sekolo app jwang?", .lines = kAgent15},
    {.question = "16. Na nka romela malapa le dikolo melaetsa ka app?", .lines = kAgent16},
    {.question = "17. Ke titjhere kapa motswadi. Na nka ba moemedi ka akhaonto e tshwanang?", .lines = kAgent17},
    {.question = "18. Na sekolo se ka ba moemedi?", .lines = kAgent18},
    {.question = "19. Ke eng seo moemedi a sa lokelang ho se etsa le ka mohla?", .lines = kAgent19},
    {.question = "20. Na ke ikarabella lekgethong la ka?", .lines = kAgent20},
    {.question = "21. Nka fumana thuso kae, kapa nka kwala akhaonto ya ka ya moemedi jwang?", .lines = kAgent21},
};

} // namespace

// Bundles the four audience tables into the one object this file exposes, outside the unnamed
// namespace that hides the arrays. constinit rejects any initializer that is not a constant
// expression, so the object is set at compile time. Other files' dynamic initializers can
// therefore read it with no ordering hazard. The arrays it names have static storage, so their
// addresses stay valid for the whole run. Field order must follow FaqLanguage's member order for
// designated initializers.
constinit const FaqLanguage kSesotho{
    .student = kStudent,
    .teacherSchool = kTeacherSchool,
    .parent = kParent,
    .agent = kAgent,
};

} // namespace lumivra::faqs_content
