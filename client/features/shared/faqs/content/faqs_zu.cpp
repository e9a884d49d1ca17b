// FAQs in isiZulu: the same lists, entries and answer lines as the English file.

#include "features/shared/faqs/content/FaqLanguages.h"

namespace lumivra::faqs_content {
namespace {

// Answer lines for the first student question. The figures are a spend rate of 4 XP per minute of
// play and awards of +10, +5, +3 and +5 XP. So 60 XP buys 15 minutes, and one first-time practice
// (+10) plus one assessment (+5) gives 15 XP, or just under 4 minutes. Each element is one line of
// the answer. Elements that open with a bullet sign are list items between a prose lead-in and a
// closing line.
constexpr const char *const kStudent1[] = {
    "I-XP (amaphuzu okuhlangenwe nakho) iyinani lamaphuzu akho. Uyibona phakathi nebheji esikrinini sakho sasekhaya, futhi ungayishintshanisa ngesikhathi sokudlala ku-Vey Game nge-XP engu-4 ngomzuzu.",
    "• +10 XP ngokuqeda umsebenzi wokuzijwayeza wesifundo okokuqala",
    "• +5 XP ngokuqedela ukuhlolwa kwezemfundo (kanye esivivinyweni ngasinye)",
    "• +3 XP ngesizathu ngasinye osengeza ku-Ijenali Yezinkolelo",
    "• +5 XP ngegama ngalinye olengeza ku-Umakhi Wamagama",
    "• Kanye nanoma iyiphi i-XP onikwa yona nguthisha noma ngumzali wakho",
    "I-XP yesifundo neyokuhlolwa inikezwa kanye kuphela, ngakho ukwenza isifundo esifanayo futhi ngeke kwengeze okunye. Thepha i-XP ebhejini lakho noma nini ukuze ubone le mithetho.",
};
// Five bullet lines name the tiers in rising order: free, bronze, silver, gold and platinum. A
// prose opening and a closing line surround them. The same tier ladder is spelled out by hand in
// kTeacherSchool12 and kParent3, so a change to what a tier unlocks has to be made in all three
// arrays to keep the answers agreeing.
constexpr const char *const kStudent2[] = {
    "Isifundo ngasinye sidinga uhlelo (izinga). Zonke izifundo eziyisishiyagalolunye ziboniswa esikrinini sakho sasekhaya, futhi uma uthepha esisodwa uhlelo lwakho olungakasifaki, umlayezo ukutshela ukuthi yiluphi uhlelo olusivulayo.",
    "• Mahhala: ukuhlolwa kwezemfundo, Izinkolelo, noBuchopho Nengqondo",
    "• Ithusi: Ifoniksi nokuFunda",
    "• Isiliva: Ukufunda Nokwakha Imiqondo, ne-Isu Lokuqonda",
    "• Igolide: Ukufunda Ngezithombe Zengqondo, Indlela Yokubuyekeza, ne-Indlela Yokufunda Noma Yini",
    "• Iplatinamu: konke, kuhlanganise i-Ijenali Yezinkolelo, Umakhi Wamagama, Idayari Yomsebenzi Wasekhaya, Ingcweti Yokubuyekeza, i-Vey Game noNilo",
    "Uma ufuna okwengeziwe, khuluma nomzali noma uthisha wakho. Ukuthepha u-PLAN ebhejini lakho kukukhombisa zonke izinhlelo.",
};
// Three prose lines with no bullets. The first line quotes an on-screen label inside escaped
// double quotes. The backslashes are C++ escapes and must stay, or the literal ends at the inner
// quote and the file stops compiling.
constexpr const char *const kStudent3[] = {
    "Ikhodi yakho iboniswa ngaphansi kwegama lakho phezulu esikrinini sakho sasekhaya, ngemva kokuthi \"Ikhodi yakho:\".",
    "Othisha bayisebenzisa ukukwengeza ekilasini labo, abazali bayisebenzisa ukuxhuma i-akhawunti yakho nekabo, futhi isikole sakho singayisebenzisa ukukwengeza. Abantu bangayisebenzisa futhi ukuqala ingxoxo nawe.",
    "Yabelana ngekhodi yakho kuphela nabantu obaziyo nobathembayo, njengothisha bakho, abazali bakho nabafunda nabo.",
};
// Two lines. The first names the three details shown per homework item and quotes the button that
// opens an attachment. The second names two status labels that recur in kTeacherSchool7 and
// kParent7, which use the same words for the same states.
constexpr const char *const kStudent4[] = {
    "Vula ithebhu ethi Idayari Yomsebenzi Wasekhaya. Umsebenzi wakho wasekhaya ubhalwe kuqala owokuqala ukuba nosuku lokuhambisa, kanye nekilasi, incazelo nanoma yisiphi isinamathiselo (thepha \"Buka isinamathiselo\" ukuze usivule).",
    "Uma usuwuhambisile umsebenzi, thepha \"Maka njengohanjisiwe\". Ilebula ishintsha ibe ngu-Kuhanjisiwe, bese uthisha wakho angawumaka njengoQediwe.",
};
// Three prose lines. If the comma between two elements is dropped, the compiler does not complain.
// The adjacent literals concatenate into one, so this answer would silently show a single merged
// line and the array would shrink from three elements to two.
constexpr const char *const kStudent5[] = {
    "UNilo ngumsizi wakho wokufunda we-AI. Unezindlela ezahlukene zemisebenzi ehlukene: ukwakha izinkolelo, ukufunda amagama amasha, umsebenzi wasekhaya, izifundo zesikole, ukubuyekeza nefoniksi.",
    "Bhala umbuzo wakho, noma unamathisele isithombe somsebenzi wakho, bese uNilo ekuqondisa eqhingeni elifanele. Ukusiza ucabange ngezinto; ngeke akwenzele nje umsebenzi wakho wasekhaya.",
    "Ingxoxo noNilo iqala kabusha njalo lapho uyivula futhi ayigcinwa uma ushiya isikrini, ngakho bhala phansi noma yini ofuna ukuyigcina.",
};
// The figures here are 11 self-check lists, a slider from 1 (hardest) to 10 (easiest) and a score
// out of 100. The award is +5 XP once per assessment, which matches the second bullet of
// kStudent1. If either number changes, both arrays need the edit.
constexpr const char *const kStudent6[] = {
    "Kunezinhlu ezimfushane zokuzihlola ezingu-11, njengeZinkolelo, Umsebenzi Wasekhaya, Inkumbulo nokuFunda. Esitatimendeni ngasinye, hambisa isilayida kusuka ku-1 (kunzima kakhulu) kuya ku-10 (kulula kakhulu).",
    "Izimpendulo zakho zihlanganiswa zibe amaphuzu aphuma ku-100, futhi uthola iseluleko esikukhombisa isifundo esizokusiza kakhulu. Azikho izimpendulo ezilungile noma ezingalungile, ngakho yiba qotho.",
    "Uzuza i-XP engu-5 okokuqala lapho uqedela isivivinyo ngasinye.",
};
// There is a prose lead-in, then three bullets for the three parts of a belief (foundation, walls,
// roof), then a closing line. The closing line's 3 XP per reason repeats the third bullet of
// kStudent1.
constexpr const char *const kStudent7[] = {
    "I-Ijenali Yezinkolelo ikusiza wakhe izinkolelo ngawe, njengokwakha indlu. Inkolelo yinto ofuna ukuyikholelwa, isibonelo \"Ngingaba ngcono ezibalweni\".",
    "• Isisekelo: okwenzeke esikhathini esedlule okufakazela ukuthi kungaba yiqiniso",
    "• Izindonga: izisho ezikuqinisayo ozitshela zona",
    "• Uphahla: okulindele okunengqondo nokuhle",
    "Sonke isizathu osengezayo sikuzuzisa i-XP engu-3, futhi inombolo ethi IZIZATHU ebhejini lakho ikhombisa ukuthi zingaki izinkolelo osuzibhalile.",
};
// Two prose lines. The second line's 5 XP per completed word repeats the fourth bullet of
// kStudent1. The quoted section name must stay escaped as \" for the literal to stay whole.
constexpr const char *const kStudent8[] = {
    "Umakhi Wamagama uyibhange lakho lamagama. Egameni ngalinye elisha ubhala incazelo yalo nomusho oyisibonelo, bese ubhala lokho isibonelo esikwenza ukubone, ukuzwe nokuzwele, lapho igama likhona emshweni nokuthi ngubani olishoyo.",
    "Amagama owanikwa nguthisha noma umzali wakho alinda ngaphansi kokuthi \"Okunikwe wena\" uze uwagcwalise. Igama ngalinye oliqedayo likuzuzisa i-XP engu-5, futhi u-\"Cela usizo kuNilo\" ukhona uma ubambeka.",
};
// Three prose lines about messaging. The quoted option for typing a code by hand reappears word
// for word in kParent9 and kTeacherSchool10, so the three should keep the same wording.
constexpr const char *const kStudent9[] = {
    "Thepha u-\"Imilayezo\" ku-Idayari Yomsebenzi Wasekhaya. Ithebhu ethi Oxhumana Nabo ibala abantu oxhumene nabo, njengothisha nabazali bakho; thepha igama ukuze uqale ukuxoxa.",
    "Ukuze uthumelele umlayezo umuntu ongakabi koxhumana nabo, khetha \"Faka ikhodi esikhundleni salokho\" bese ubhala ikhodi yakhe eyingqayizivele.",
    "Yiba nomusa nenhlonipho kuyo yonke imilayezo. Abazali bakho bangazifunda izingxoxo zakho.",
};
// The settings answer has a prose lead-in, four bullets and a closing line. The language bullet
// lists five language names in a fixed order inside one literal. A new language means editing this
// bullet and the matching bullet in kTeacherSchool22 by hand.
constexpr const char *const kStudent10[] = {
    "Thepha isithonjana segiya phezulu esikrinini sakho sasekhaya ukuze uvule Izilungiselelo.",
    "• Ulimi: khetha i-English, i-Español, i-Afrikaans, isiZulu noma i-Sesotho",
    "• Itimu: shintsha imibala yohlelo",
    "• Shintsha iphasiwedi: khetha iphasiwedi entsha",
    "• Dlala futhi isifundo sokuqala: buka uhambo futhi",
    "Uma ukhohlwe iphasiwedi yakho, thepha \"Ukhohlwe iphasiwedi?\" esikrinini sokungena bese sikuthumelela isixhumanisi sokuyisetha kabusha nge-imeyili.",
};

// Ten student entries. Each .question carries its own "N. " prefix inside the literal, so the
// shown number comes from the text, not the array position. Inserting, removing or reordering an
// entry means renumbering every later question by hand. Each .lines names one of the arrays above;
// those must be declared earlier, because a name cannot be used before its declaration. Any
// FaqEntry member not named here is initialized from its default member initializer, or else as if
// from an empty brace list.
constexpr FaqEntry kStudent[] = {
    {.question = "1. Yini i-XP futhi ngiyizuza kanjani?", .lines = kStudent1},
    {.question = "2. Kungani ezinye izifundo namathebhu kukhiyiwe?", .lines = kStudent2},
    {.question = "3. Ngiyitholaphi ikhodi yami eyingqayizivele, futhi kufanele ngiyinike bani?", .lines = kStudent3},
    {.question = "4. Ngiwubona kanjani umsebenzi wami wasekhaya futhi ngimtshele kanjani uthisha ukuthi ngiwuhambisile?",
     .lines = kStudent4},
    {.question = "5. Ungubani uNilo, futhi angangisiza kanjani?", .lines = kStudent5},
    {.question = "6. Kusebenza kanjani ukuhlolwa kwezemfundo?", .lines = kStudent6},
    {.question = "7. Yini i-Ijenali Yezinkolelo?", .lines = kStudent7},
    {.question = "8. Usebenza kanjani Umakhi Wamagama?", .lines = kStudent8},
    {.question = "9. Ngimthumelela kanjani umlayezo uthisha wami noma abazali bami?", .lines = kStudent9},
    {.question = "10. Ngilushintsha kanjani ulimi lwami noma iphasiwedi?", .lines = kStudent10},
};

// Two prose lines. The price is $13 per month or $130 per year, so a year costs ten months. The
// same ratio appears in kParent3, kAgent9 and the per-seat figures of kTeacherSchool16, so a price
// change touches all four arrays.
constexpr const char *const kTeacherSchool1[] = {
    "Yebo. Ohlelweni lwamahhala ungasebenzisa yonke iphothali kathisha ngaphandle kwemilayezo: amakilasi, umsebenzi wasekhaya, imiklomelo ye-XP, ukwabela amagama, inqubekela phambili yomdlalo nokubuka njengomfundi.",
    "Iplatinamu yengeza isistimu yemilayezo ngo-$13 ngenyanga noma u-$130 ngonyaka. Vula Izilungiselelo bese ukhetha \"Phatha ukubhalisela\" ukuze uthuthukise noma uphathe ukubhalisela osunakho.",
};
// Two prose lines. The second line names what deleting a class removes (its roster and all its
// homework) and states that it cannot be undone, which kTeacherSchool8 assumes when it speaks of
// history kept for removed students.
constexpr const char *const kTeacherSchool2[] = {
    "Vula ithebhu ethi Ikilasi bese uthepha \"Ikilasi elisha\", bese ubhala igama bese uthepha \"Dala\".",
    "Vula ikilasi ukuze uphathe abafundi balo, umsebenzi wasekhaya namagama. Imenyu ephezulu ikuvumela ukuthi uqambe kabusha ikilasi noma ulisuse; ukulisusa kususa ikilasi, uhlu lwabafundi balo nawo wonke umsebenzi walo wasekhaya, futhi akunakuhlehliswa.",
};
// Two prose lines. Where the student's code is shown matches the wording in kStudent3 and
// kParent2, so a layout change to that screen means editing all three arrays.
constexpr const char *const kTeacherSchool3[] = {
    "Cela umfundi ngamunye ikhodi yakhe eyingqayizivele, eboniswa ngaphansi kwegama lakhe phezulu esikrinini sakhe sasekhaya.",
    "Vula ikilasi, ubhale ikhodi ku-\"Ikhodi eyingqayizivele yomfundi\" bese uthepha \"Engeza\". Igama lomfundi livela ohlwini ngaso leso sikhathi. Ukuze ususe umfundi, thepha isithonjana esibomvu eduze kwegama lakhe.",
};
// The troubleshooting answer has a prose lead-in, three bullet checks and a closing line that
// points to the message under the code field. The three bullets are independent, so their order
// can change freely.
constexpr const char *const kTeacherSchool4[] = {
    "Izinkinga eziningi ziba ngenye yalezi:",
    "• Cela umfundi akufundele ikhodi esikrinini sakhe sasekhaya, uhlamvu ngohlamvu.",
    "• Qiniseka ukuthi yikhodi yomfundi: amakhodi ama-akhawunti othisha, abazali noma ezikole awakwazi ukwengezwa ekilasini.",
    "• Qiniseka ukuthi umfundi une-akhawunti. Umzali angayidala ephothalini yakhe, futhi isikole singakwazi ukudala ama-akhawunti abafundi.",
    "Uma kusehluleka, umlayezo ongaphansi kwendawo yekhodi uchaza isizathu.",
};
// Two prose lines. The second is long and holds the whole assign flow in one literal: class,
// title, optional description, a due date limited to the following year, and an optional
// attachment. Line breaks inside it would need separate elements, since a literal cannot span
// lines without escapes.
constexpr const char *const kTeacherSchool5[] = {
    "Thepha \"Nikeza\" kuthebhu ethi Umsebenzi Wasekhaya, noma \"Engeza\" engxenyeni yoMsebenzi Wasekhaya yekilasi.",
    "Khetha ikilasi, unike umsebenzi wasekhaya isihloko, wengeze incazelo uma uthanda, ukhethe usuku lokuhambisa (kuze kufike onyakeni ozayo) bese unamathisela ifayela njengeshidi lomsebenzi, isithombe noma i-PDF. Thepha \"Nikeza\", bese wonke umfundi ekilasini ewubona ku-Idayari Yomsebenzi Wasekhaya; abazali bawubona kuthebhu yabo ethi Umsebenzi Wasekhaya.",
};
// A one-line lead-in is followed by two bullets, one for editing and one for deleting. The delete
// bullet repeats the cannot-be-undone wording of kTeacherSchool2.
constexpr const char *const kTeacherSchool6[] = {
    "Yebo. Engxenyeni yoMsebenzi Wasekhaya yekilasi, vula imenyu ekhadini lomsebenzi wasekhaya.",
    "• Hlela: shintsha isihloko, incazelo noma usuku lokuhambisa, shintsha isinamathiselo noma usisuse. Ikilasi lihlala linjalo.",
    "• Susa: kususa umsebenzi wasekhaya, isinamathiselo sawo nesimo sokuhambisa sawo wonke umfundi. Lokhu akunakuhlehliswa.",
};
// Two prose lines naming the three per-student statuses: not submitted, submitted and done. The
// same three words appear in kStudent4 and kParent7, so a renamed status needs all three arrays
// updated.
constexpr const char *const kTeacherSchool7[] = {
    "Thepha umsebenzi wasekhaya ukuze uvule okuhanjisiwe. Umfundi ngamunye ubhalwe njengo-Akuhanjisiwe, Kuhanjisiwe noma Kuqediwe.",
    "Abafundi bamaka umsebenzi njengohanjisiwe ku-Idayari Yomsebenzi Wasekhaya. Uma usuwuhlolile, wubeke ku-Kuqediwe. Ungashintsha isimo sanoma yimuphi umfundi noma nini, kuhlanganise nokusibuyisela emuva.",
};
// Two prose lines on late joiners and removed students. The status named in the first line is the
// first of the three listed in kTeacherSchool7.
constexpr const char *const kTeacherSchool8[] = {
    "Babona umsebenzi wasekhaya wekilasi osukhona ku-Idayari Yomsebenzi Wasekhaya, umakwe ngokuthi Akuhanjisiwe, futhi bangawumaka njengohanjisiwe njengabo bonke abanye.",
    "Ukususa umfundi ekilasini akususi umlando womsebenzi wasekhaya asewuhambisile.",
};
// Three prose lines. The last repeats the 4 XP per minute spend rate from kStudent1 and kParent11,
// so 120 XP awarded here means 30 minutes of play for the student.
constexpr const char *const kTeacherSchool9[] = {
    "Vula ithebhu ethi Umklomelo. Thepha amagama abafundi ofuna ukubaklomelisa (abafundi bawo wonke amakilasi akho babhalwe kanye), bese uthepha umklomelo, njengokuthi \"Umsebenzi Ohlanzekile\" noma \"Ukulalela Ngokuzimisela\", ukuze unike i-XP yawo kubo bonke abakhethiwe.",
    "Kunoma yini engekho ohlwini, sebenzisa \"Umklomelo wakho\": bhala noma yiliphi inani nesizathu sakho.",
    "Abafundi basebenzisa i-XP njengesikhathi sokudlala ku-Vey Game, nge-XP engu-4 ngomzuzu. Bayizuza futhi ngokuqeda izifundo nokuhlolwa nangokusebenzisa amajenali abo.",
};
// Two prose lines. Messaging is tied to the platinum tier, which matches the $13 add-on named in
// kTeacherSchool1.
constexpr const char *const kTeacherSchool10[] = {
    "Imilayezo iyingxenye yohlelo lwePlatinamu. Ungaxoxa ngamunye ngamunye nabafundi nabazali abakoxhumana nabo, noma ufinyelele kunoma ubani ngekhodi yakhe eyingqayizivele ngokuthi \"Faka ikhodi esikhundleni salokho\".",
    "Ekilasini, u-\"Thumela umlayezo ekilasini\" uvula ingxoxo yeqembu lekilasi, ehlanganisa wonke umfundi osohlwini. Abazali bangazifunda izingxoxo zezingane zabo, ngakho bhala njengoba ubungabhala kunoma yikuphi ukuxhumana kwesikole.",
};
// Two prose lines. The second lists the same word-study steps a student sees in kStudent8, in the
// same order.
constexpr const char *const kTeacherSchool11[] = {
    "Vula ikilasi bese uthepha \"Nikeza igama\" engxenyeni yaMagama. Khetha lonke ikilasi noma umfundi oyedwa, ubhale igama futhi, uma uthanda, incazelo yalo.",
    "Igama livela ku-Umakhi Wamagama womfundi ngamunye ngaphansi kokuthi \"Okunikwe wena\". Abafundi balazi kahle nge-Isu Lokuqonda: incazelo, umusho oyisibonelo, lokho abakubonayo, abakuzwayo nabakuzwelayo, lapho igama likhona nokuthi ngubani olishoyo. Bazuza i-XP uma beliqeda.",
};
// The tier list has a lead-in, five bullets and a closing line about school seats. The bullets
// mirror kStudent2 line for line, except the platinum bullet groups the journals under one word.
constexpr const char *const kTeacherSchool12[] = {
    "Lokho kuncike ohlelweni lomfundi ngamunye, hhayi kolwakho.",
    "• Mahhala: ukuhlolwa kwezemfundo, Izinkolelo, noBuchopho Nengqondo",
    "• Ithusi: Ifoniksi nokuFunda",
    "• Isiliva: Ukufunda Nokwakha Imiqondo, ne-Isu Lokuqonda",
    "• Igolide: Ukufunda Ngezithombe Zengqondo, Indlela Yokubuyekeza, ne-Indlela Yokufunda Noma Yini",
    "• Iplatinamu: konke, kuhlanganise amajenali, Idayari Yomsebenzi Wasekhaya, Ingcweti Yokubuyekeza, i-Vey Game noNilo",
    "Abafundi abasezikhaleni ezithengwe yisikole sabo baneplatinamu.",
};
// Two prose lines. The quoted button label is shared word for word with kParent14.
constexpr const char *const kTeacherSchool13[] = {
    "Yebo. Thepha \"Buka ikhasi lasekhaya lomfundi\" esikrinini sakho sasekhaya ukuze uhlole iphothali yomfundi, nezifundo zayo, ibheji namathebhu, ngqo njengoba umfundi ebengayibona.",
    "Kuyindlela enhle yokulungiselela ngaphambi kokuncoma isifundo ekilasini lakho.",
};
// Two prose lines. The figure is six levels, each unlocked by a perfect score on the one before
// it, so a student who has reached the last level has passed five levels perfectly.
constexpr const char *const kTeacherSchool14[] = {
    "Thepha \"Inqubekela phambili ye-Times Table Game\" esikrinini sakho sasekhaya. Kumfundi wakho ngamunye uzobona ukuthi yiziphi kulezi zinhlelo eziyisithupha asezivulile, i-XP yakhe nama-Vey Dollars akhe.",
    "Umfundi uvula uhlelo olulandelayo ngokuthola amaphuzu aphelele kolwangaphambilini.",
};
// A prose lead-in, two bullets and a closing line. The create bullet states an 8-character minimum
// for passwords, the same minimum kParent1 gives parents. The closing line says removal detaches a
// person without deleting their account.
constexpr const char *const kTeacherSchool15[] = {
    "Ekhasini lasekhaya lesikole, vula \"Phatha othisha\", \"Phatha abafundi\" noma \"Phatha abazali\".",
    "• Xhuma okhona: bhala ikhodi eyingqayizivele yomuntu bese umengeza esikoleni sakho.",
    "• Dala omusha (othisha nabafundi kuphela): faka igama, i-imeyili nephasiwedi okungenani enezinhlamvu ezingu-8, bese i-akhawunti idalwa futhi yengezwe ngaso leso sikhathi.",
    "Uhlu ngalunye lukhombisa amalungu namakhodi awo. Isithonjana esibomvu sisusa umuntu esikoleni sakho ngaphandle kokususa i-akhawunti yakhe.",
};
// Two prose lines. Seats cost $13 per student per month or $130 per year. For example, 30 seats
// billed monthly come to 30 × $13 = $390, and billed yearly to 30 × $130 = $3,900.
constexpr const char *const kTeacherSchool16[] = {
    "Vula Izilungiselelo bese ukhetha \"Phatha ukukhokha\". Ikhadi lezikhala likhombisa ukuthi zingaki izikhala ozithengile, zingaki ezisetshenziswayo nokuthi zingaki ezisele.",
    "Ukuze uthenge ezengeziwe, faka inani lezikhala, ukhethe ngenyanga noma ngonyaka bese uthepha inkinobho yokuthenga. Izikhala zibiza u-$13 ngomfundi ngamunye ngenyanga noma u-$130 ngonyaka, okufana nentengo yePlatinamu, futhi zikhokhiswa isikhathi eside nje zisasebenza. Ukukhokha kwenzeka ekhasini lokukhokha elivikelekile esiphequluli sakho; donsela phansi isikrini sokukhokha ukuze usivuselele ngemva kwalokho.",
};
// Two prose lines. A seat grants platinum, so the first line's feature list should match the
// platinum bullet of kTeacherSchool12.
constexpr const char *const kTeacherSchool17[] = {
    "Umfundi ngamunye osesikhaleni sakho unohlelo lweplatinamu isikhathi eside nje izikhala zisasebenza: zonke izifundo, amajenali, Idayari Yomsebenzi Wasekhaya, Ingcweti Yokubuyekeza, i-Vey Game noNilo.",
    "Uma umndeni womfundi nawo uthenga uhlelo, umfundi umane agcine oluphakeme kulezi zombili.",
};
// Two prose lines. The audience choice is written as four options inside parentheses in a single
// literal rather than as bullets.
constexpr const char *const kTeacherSchool18[] = {
    "Vula \"Izincwadi zezindaba nama-imeyili\" ekhasini lasekhaya lesikole. Khetha ukuthi ngubani oyitholayo (wonke umuntu esikoleni sakho, othisha kuphela, abafundi kuphela noma abazali kuphela), ubhale isihloko nomlayezo, bese uthepha \"Thumela\".",
    "I-imeyili iya kuwo wonke umuntu osohlwini olukhethiwe, futhi isikrini sikutshela ukuthi ithunyelwe kubantu abangaki.",
};
// Two prose lines. The rate is 10% of the full revenue from each referred subscriber. For example,
// a referred $130 yearly plan yields $13 for the school, and a $13 monthly plan yields $1.30 each
// month it renews.
constexpr const char *const kTeacherSchool19[] = {
    "Isikole singaqhuba i-ejensi yaso encane yokudlulisela. Vula \"I-ejensi yesikole\" bese uthepha \"Vula i-ejensi yesikole\"; ikhodi eyingqayizivele yesikole sakho iba yikhodi yaso yokudlulisela.",
    "Isikole sakho sizuza u-10% wemali engenayo ephelele kuyo yonke obhalisile odluliselwe ngaleyo khodi, isikhathi eside nje ukubhalisela kwakhe kusasebenza, kuhlanganise nokuvuselelwa. U-\"Buka irekhodi lekhomishini\" ukhombisa lokho osukuzuzile inyanga ngayinye.",
};
// Two prose lines. The quoted button and tile labels recur in kParent19 and kAgent17, which
// describe the same flow for other roles.
constexpr const char *const kTeacherSchool20[] = {
    "Yebo. Thepha \"Yiba ngumenzeli\" esikrinini sakho sasekhaya. Ukufinyelela kwomenzeli kwengezwa ku-akhawunti yakho kathisha esekhona, ngaphandle kokubhalisa okwehlukile noma i-imeyili entsha.",
    "Uzosayina isivumelwano sokudlulisela futhi wengeze imininingwane yakho yokukhokhelwa, bese ushintsha phakathi kwamaphothali akho ngethayela elithi \"Iphothali Yomenzeli\".",
};
// A one-line lead-in, four bullets on who can see student data, and a closing line pointing to the
// terms. The bullet about parents reading but not writing matches kParent8.
constexpr const char *const kTeacherSchool21[] = {
    "Ukufinyelela emininingwaneni yomfundi kulandela ubudlelwano bakhe bangempela:",
    "• Abafundi batholakala kuphela ngekhodi eyingqayizivele abakhetha ukwabelana ngayo.",
    "• Othisha babona abafundi abasemakilasini abo, abazali babona kuphela izingane zabo abaxhumene nazo, futhi izikole zibona amalungu azo.",
    "• Abazali bangazifunda, kodwa abasoze babhala kuzo, izingxoxo zezingane zabo.",
    "• Ukususa i-akhawunti kususa idatha yayo unomphela.",
    "Imininingwane ephelele isemigomeni nasenqubomgomeni yobumfihlo owayamukela lapho ubhalisa.",
};
// A prose lead-in, three bullets and a closing line. The language bullet lists the same five names
// as kStudent10 and must be edited alongside it.
constexpr const char *const kTeacherSchool22[] = {
    "Thepha isithonjana segiya esikrinini sakho sasekhaya ukuze uvule Izilungiselelo.",
    "• Ulimi: i-English, i-Español, i-Afrikaans, isiZulu noma i-Sesotho",
    "• Itimu, Shintsha iphasiwedi kanye noDlala futhi isifundo sokuqala",
    "• Imibuzo Evame Ukubuzwa nebhokisi leziPhakamiso, lapho ungasithumelela khona imibono yakho",
    "Ithayela elithi \"Izeluleko zosuku\" ekhasini lasekhaya likathisha linesiluleko esisha sengqondo ekhulayo salo lonke usuku lonyaka.",
};

// Twenty-two teacher and school entries, numbered 1 to 22 inside each question literal. Entries
// whose question is long wrap .lines onto the next line. That is formatting only and changes
// nothing in the data.
constexpr FaqEntry kTeacherSchool[] = {
    {.question = "1. Ingabe uhlelo lumahhala kothisha?", .lines = kTeacherSchool1},
    {.question = "2. Ngilidala kanjani ikilasi?", .lines = kTeacherSchool2},
    {.question = "3. Ngibengeza kanjani abafundi ekilasini lami?", .lines = kTeacherSchool3},
    {.question = "4. Ikhodi yomfundi ayisebenzi. Yini okufanele ngiyihlole?", .lines = kTeacherSchool4},
    {.question = "5. Ngiwunikeza kanjani umsebenzi wasekhaya?", .lines = kTeacherSchool5},
    {.question = "6. Ngingawushintsha noma ngiwususe yini umsebenzi wasekhaya ngemva kokuwunikeza?",
     .lines = kTeacherSchool6},
    {.question = "7. Ngibabona kanjani abasebehambise umsebenzi wasekhaya?", .lines = kTeacherSchool7},
    {.question = "8. Kwenzekani uma umfundi ejoyina ikilasi ngemva kokuba umsebenzi wasekhaya usunikeziwe?",
     .lines = kTeacherSchool8},
    {.question = "9. Ngibaklomelisa kanjani abafundi nge-XP?", .lines = kTeacherSchool9},
    {.question = "10. Imilayezo isebenza kanjani kothisha?", .lines = kTeacherSchool10},
    {.question = "11. Ngiwanikeza kanjani amagama okufunda?", .lines = kTeacherSchool11},
    {.question = "12. Yiziphi izifundo abafundi bami abangazisebenzisa?", .lines = kTeacherSchool12},
    {.question = "13. Ngingakubona yini lokho abafundi bami abakubonayo?", .lines = kTeacherSchool13},
    {.question = "14. Ngingayilandela kanjani inqubekela phambili yabafundi bami ku-Times Table Game?",
     .lines = kTeacherSchool14},
    {.question = "15. Isikole sibengeza kanjani othisha baso, abafundi nabazali?", .lines = kTeacherSchool15},
    {.question = "16. Izikhala zesikole nokukhokha kusebenza kanjani?", .lines = kTeacherSchool16},
    {.question = "17. Bathola ini abafundi abasezikhaleni zesikole sethu?", .lines = kTeacherSchool17},
    {.question = "18. Siyithumela kanjani incwadi yezindaba emphakathini wesikole sethu?", .lines = kTeacherSchool18},
    {.question = "19. Yini i-ejensi yesikole?", .lines = kTeacherSchool19},
    {.question = "20. Ngingazuza yini ngokuncoma lolu hlelo kwabanye othisha nasemindenini?",
     .lines = kTeacherSchool20},
    {.question = "21. Ivikelwa kanjani imininingwane yabafundi?", .lines = kTeacherSchool21},
    {.question = "22. Ngilushintsha kanjani ulimi, ngithola kanjani usizo noma ngabelana kanjani ngombono?",
     .lines = kTeacherSchool22},
};

// A prose lead-in, two bullets (link an existing child or create one) and a closing line. The
// create bullet's 8-character password minimum matches kTeacherSchool15.
constexpr const char *const kParent1[] = {
    "Thepha \"Engeza izingane\" esikrinini sakho sasekhaya.",
    "• Xhuma okhona: uma ingane yakho isivele ine-akhawunti, bhala ikhodi yayo eyingqayizivele bese uthepha \"Xhuma ingane\".",
    "• Dala entsha: faka igama lengane yakho, ikheli le-imeyili layo nephasiwedi okungenani enezinhlamvu ezingu-8, bese uthepha \"Dala i-akhawunti\".",
    "Izingane zakho ezixhunyiwe zibhalwe ngaphansi kokuthi \"Izingane zakho\", ngayinye inekhodi yayo.",
};
// Two prose lines. The second says codes are letters and digits and that capital letters do not
// matter when typing one.
constexpr const char *const kParent2[] = {
    "Iboniswa ngaphansi kwegama layo phezulu esikrinini sayo sasekhaya, ngemva kokuthi \"Ikhodi yakho:\". Othisha bayo basebenzisa ikhodi efanayo ukuyengeza ekilasini.",
    "Amakhodi enziwe ngezinhlamvu nezinombolo, futhi akunandaba noma uwabhala ngosonhlamvukazi.",
};
// The per-child prices are bronze $1, silver $3, gold $6 and platinum $13 a month. The lead-in
// says a year is ten months' price, so these come to $10, $30, $60 and $130 a year. The platinum
// yearly figure matches kTeacherSchool1 and kAgent9.
constexpr const char *const kParent3[] = {
    "Ingane ngayinye inohlelo lwayo. Amanani angawengane ngayinye, ngenyanga, noma aphindwe kalishumi ngonyaka wonke:",
    "• Mahhala: ukuhlolwa kwezemfundo nezifundo zeZinkolelo noBuchopho Nengqondo",
    "• Ithusi ($1 ngenyanga): yengeza iFoniksi noKufunda Kwabaqalayo",
    "• Isiliva ($3 ngenyanga): yengeza Ukufunda Nokwakha Imiqondo ne-Isu Lokuqonda",
    "• Igolide ($6 ngenyanga): yengeza Ukufunda Ngezithombe Zengqondo, Indlela Yokubuyekeza ne-Indlela Yokufunda Noma Yini",
    "• Iplatinamu ($13 ngenyanga): konke, kuhlanganise i-Ijenali Yezinkolelo, Umakhi Wamagama, Idayari Yomsebenzi Wasekhaya, Ingcweti Yokubuyekeza, i-Vey Game nazo zonke izici ze-AI zikaNilo",
    "Thepha \"Thuthukisa uhlelo lwengane\" bese ukhetha \"Uhlelo Lomuntu Ngamunye\" ukuze ukhethe ingane nohlelo.",
};
constexpr const char *const kParent4[] = {
    "Uhlelo Lomndeni lufaka izingane zakho ezimbili kuya kwezinhlanu kuplatinamu ngentengo eyodwa, eshibhile ngengane ngayinye kunokuzithuthukisa ngayinye ngayinye:",
    "• Izingane ezi-2: $23.40 ngenyanga noma $234 ngonyaka",
    "• Izingane ezi-3: $33.93 ngenyanga noma $339.30 ngonyaka",
    "• Izingane ezi-4: $43.68 ngenyanga noma $436.80 ngonyaka",
    "• Izingane ezi-5: $52.65 ngenyanga noma $526.50 ngonyaka",
    "Thepha \"Thuthukisa uhlelo lwengane\", ukhethe \"Uhlelo Lomndeni\" bese umaka izingane ozozifaka. Udinga okungenani izingane ezimbili ezixhunyiwe ukuze ulusebenzise.",
};
// Two prose lines. The second describes when a new plan appears: the next time the child's data
// loads, such as on reopening a screen, rather than at the moment payment succeeds.
constexpr const char *const kParent5[] = {
    "Uma ukhetha uhlelo, ikhasi lokukhokha elivikelekile elivela kumhlinzeki wethu wezinkokhelo, i-Stripe, livuleka esiphequluli sakho. Imininingwane yekhadi lakho ifakwa lapho, hhayi neze kulolu hlelo.",
    "Uma inkokhelo isiphumelele, uhlelo olusha luvela ngokulandelayo lapho imininingwane yengane yakho ilayishwa, isibonelo uma uvula isikrini futhi noma ingane yakho ivula ikhasi layo lasekhaya.",
};
// Two prose lines. The first states plans renew each month or year until cancelled, with no
// partial refund. The second says deleting a child account cancels that child's subscription at
// once, which kParent16 repeats.
constexpr const char *const kParent6[] = {
    "Izinhlelo zivuseleleka ngokuzenzakalelayo inyanga ngayinye noma unyaka ngamunye zize zikhanselwe. Ukukhansela kumisa ukukhokhiswa kwesikhathi esizayo; njengoba imigomo yabazali ichaza, ayikho imali ebuyiswayo yengxenye yesikhathi esivele sikhokhelwe.",
    "Ukuze ukhansele, sithumelele umlayezo ngebhokisi leziPhakamiso ku-Izilungiselelo futhi sizokunakekela. Ukususa i-akhawunti yengane nakho kukhansela ukubhalisela kwaleyo ngane ngaso leso sikhathi.",
};
// Two prose lines. The three lower-case status words in the first line are the same three used in
// kTeacherSchool7 and kStudent4.
constexpr const char *const kParent7[] = {
    "Yebo. Ithebhu ethi Umsebenzi Wasekhaya ibala umsebenzi wasekhaya onikezwe kulelo nalelo kilasi lezingane zakho, negama lengane, ikilasi nesimo sawo: akuhanjisiwe, kuhanjisiwe noma kuqediwe.",
    "Ingane yakho imaka umsebenzi njengohanjisiwe ku-Idayari Yomsebenzi Wasekhaya, futhi uthisha awumake njengoqediwe uma esewuhlolile. Donsela uhlu phansi ukuze uluvuselele.",
};
// Two prose lines. The second states the view is read-only and that reading does not mark messages
// as read for the child. kTeacherSchool21 and kParent18 make the same read-but-not-write claim.
constexpr const char *const kParent8[] = {
    "Yebo. Thepha \"Imilayezo yengane\" esikrinini sakho sasekhaya futhi, uma unezingane ezingaphezu kweyodwa, khetha ukuthi uvula izingxoxo zikabani. Ungafunda yonke imilayezo eyithumelayo neyitholayo.",
    "Lokhu kubuka kungokufunda kuphela: awukwazi ukuthumela imilayezo lapha, futhi ukufunda kwakho akumaki lutho njengolufundiwe enganeni yakho.",
};
// Two prose lines. The quoted option for entering a code by hand is the same wording as in
// kStudent9.
constexpr const char *const kParent9[] = {
    "Thepha \"Imilayezo\" esikrinini sakho sasekhaya. Ithebhu ethi Oxhumana Nabo ibala abantu oxhumene nabo, njengothisha bezingane zakho; thepha igama ukuze uqale ingxoxo.",
    "Uma uthisha engakabhalwa, khetha \"Faka ikhodi esikhundleni salokho\" bese ubhala ikhodi eyingqayizivele kathisha.",
};
// Two prose lines. The first quotes four example reward names inside escaped quotes. Each \" must
// stay paired, or the literal closes early.
constexpr const char *const kParent10[] = {
    "Vula ithebhu ethi Klomelisa nge-XP, uthephe igama lengane yakho bese uthepha umklomelo, kusukela ku-\"Umsebenzi Wasekhaya Wenziwe\" no-\"Ukufunda\" kuya emisebenzini yasekhaya efana no-\"Ukubeka Itafula\" noma \"Ukuhlanza Ikamelo\". Umklomelo ngamunye ukhombisa ukuthi unikeza i-XP engakanani.",
    "Kunoma yini enye, sebenzisa \"Umklomelo wakho\" nganoma yiliphi inani nesizathu sakho. Ukuklomelisa masinyane ngemva kokuziphatha okuhle kusebenza kangcono.",
};
// Two prose lines. The spend rate is again 4 XP per minute, so a child holding 200 XP has 50
// minutes of play.
constexpr const char *const kParent11[] = {
    "I-XP isetshenziswa njengesikhathi sokudlala ku-Vey Game, nge-XP engu-4 ngomzuzu. Ingane yakho izuza i-XP futhi ngokuqeda izifundo nokuhlolwa nangokusebenzisa i-Ijenali Yezinkolelo no-Umakhi Wamagama.",
    "Thepha \"Inqubekela phambili ye-Times Table Game\" esikrinini sakho sasekhaya ukuze ubone ukuthi yiziphi izinhlelo ingane yakho esizivulile emdlalweni wethebula lokuphindaphinda, kanye ne-XP yayo nama-Vey Dollars ayo.",
};
// Two prose lines. The second says an assigned word waits until the child completes it and then
// earns XP, which kStudent8 quantifies as 5 XP per word.
constexpr const char *const kParent12[] = {
    "Vula ithebhu ethi Engeza Amagama, ukhethe ingane yakho bese ubhala igama, nencazelo yalo uma uthanda. Amagama avela emsebenzini wasekhaya noma encwadini enifunda ndawonye asebenza kahle.",
    "Igama lilinda ku-Umakhi Wamagama wengane yakho ize iliqede nge-Isu Lokuqonda, futhi izuza i-XP uma ikwenza.",
};
// Two prose lines. The second repeats the rule from kStudent5 that each chat starts fresh and is
// not kept once the child leaves the screen.
constexpr const char *const kParent13[] = {
    "UNilo ngumsizi wokufunda we-AI walolu hlelo, otholakala kuplatinamu. Usiza ngomsebenzi wasekhaya, izifundo zesikole, ukubuyekeza, amagama amasha, ifoniksi nokwakha ukuzethemba, futhi uphendula ngolimi uhlelo olusethwe kulo.",
    "UNilo wakhelwe ukuqondisa izingane eqhingeni elifanele kunokuzinika izimpendulo. Izingxoxo azigcinwa: ngayinye iqala kabusha futhi iyanyamalala lapho ingane yakho ishiya isikrini.",
};
// Two prose lines. This is the parent counterpart of kTeacherSchool13 and uses the same button
// label.
constexpr const char *const kParent14[] = {
    "Thepha \"Buka ikhasi lasekhaya lomfundi\" esikrinini sakho sasekhaya ukuze uhlole iphothali yomfundi nezifundo zayo, ibheji namathebhu.",
    "Kuyindlela enhle yokukhetha isifundo enizosizama ndawonye, noma yokuqonda ukuthi ingane yakho ikhuluma ngani.",
};
// A prose lead-in, three price bullets and a closing line. An hour is $25. The 8-hour course at
// $180 works out to $22.50 an hour and adds twelve months of platinum. Follow-up coaching at $12
// per half hour is $24 an hour.
constexpr const char *const kParent15[] = {
    "Izikhathi zomuntu oyedwa nomqeqeshi oqinisekisiwe ofundisa izindlela zokufunda zalolu hlelo futhi asize ingane yakho izisebenzise ezifundweni zayo. Ihora lokuqala limahhala futhi lihlanganisa ukuhlolwa kwezemfundo okuphelele.",
    "• Ngehora: $25",
    "• Isifundo esiphelele (amahora angu-8): $180, kuhlanganise nezinyanga ezingu-12 zePlatinamu",
    "• Ukuqeqeshwa ngemva kwesifundo: $12 ngesigamu sehora",
    "Thepha \"Bhukela ingane yakho ukuqeqeshwa\" ukuze ufunde kabanzi, ucele ihora lamahhala noma uthenge iphakheji yengane yakho eyodwa.",
};
// Two prose lines. The confirmation word in the first line is written in capitals inside the
// literal and is not translated, so it should be left exactly as typed.
constexpr const char *const kParent16[] = {
    "Vula Izilungiselelo bese ukhetha \"Susa i-akhawunti yengane\". Khetha ingane, bhala u-DELETE ukuze uqinisekise bese uthepha \"Susa\".",
    "Lokhu kususa unomphela i-akhawunti yayo nayo yonke idatha yayo (izinkolelo, amagama, umsebenzi wasekhaya, imilayezo nakho konke okunye) futhi kukhansela noma yikuphi ukubhalisela ngaso leso sikhathi. Akunakuhlehliswa.",
};
// Two prose lines. The second says children's accounts are only unlinked, not deleted, and points
// to the child-deletion option named in kParent16.
constexpr const char *const kParent17[] = {
    "I-akhawunti yakho nedatha yakho kususwa unomphela, futhi noma yiziphi izinhlelo ozikhokhela izingane zakho ziyaphela.",
    "Ama-akhawunti ezingane zakho awasuswa: amane ahlukaniswe nawe. Uma ufuna nama-akhawunti azo asuswe, qala uwasuse ku-\"Susa i-akhawunti yengane\".",
};
// A one-line lead-in, three bullets and a closing line. The bullets state the same visibility
// rules as kTeacherSchool21, seen from the parent's side.
constexpr const char *const kParent18[] = {
    "Abantu abaxhumene nengane yakho kuphela abangabona imininingwane yayo:",
    "• Othisha babona ingane yakho kuphela ngemva kokuyengeza ekilasini ngekhodi yengane, futhi izikole kuphela ngemva kokuyengeza njengelungu.",
    "• Abazali abaxhumene nayo kuphela abangafunda izingxoxo zengane yakho.",
    "• Akekho omunye ongayithola ingane yakho ngaphandle kwekhodi eyingqayizivele, ngakho yabelana ngayo kuphela nabantu obathembayo.",
    "Ungayisusa i-akhawunti yengane yakho nayo yonke idatha yayo noma nini. Imigomo yabazali nenqubomgomo yobumfihlo ichaza ukuthi idatha iphathwa kanjani.",
};
// Two prose lines. The 10% rate matches kTeacherSchool19 and kAgent2, so a referred family on
// platinum at $13 a month yields $1.30 each month while subscribed.
constexpr const char *const kParent19[] = {
    "Yebo. Thepha \"Yiba ngumenzeli\" esikrinini sakho sasekhaya. Ukufinyelela kwomenzeli kwengezwa ku-akhawunti yakho yomzali esekhona, ngaphandle kokubhalisa okwehlukile.",
    "Ngemva kokusayina isivumelwano sokudlulisela uzoba nekhodi yakho yokwabelana ngayo. Uzuza u-10% wentengo ephelele yokubhalisela inyanga ngayinye isikhathi eside nje umndeni owudlulisele usabhalisile.",
};

// Nineteen parent entries, numbered 1 to 19 inside each question literal. The same renumbering
// rule as the other tables applies when an entry is added or moved.
constexpr FaqEntry kParent[] = {
    {.question = "1. Ngiyengeza kanjani ingane yami ku-akhawunti yami?", .lines = kParent1},
    {.question = "2. Ingane yami iyitholaphi ikhodi yayo eyingqayizivele?", .lines = kParent2},
    {.question = "3. Uhlelo ngalunye luvulani, futhi lubiza malini?", .lines = kParent3},
    {.question = "4. Yini Uhlelo Lomndeni?", .lines = kParent4},
    {.question = "5. Ngikhokha kanjani, futhi uhlelo olusha lwengane yami luzovela nini?", .lines = kParent5},
    {.question = "6. Ngikukhansela kanjani ukubhalisela?", .lines = kParent6},
    {.question = "7. Ngingawubona yini umsebenzi wasekhaya wengane yami?", .lines = kParent7},
    {.question = "8. Ngingayifunda yini imilayezo yengane yami?", .lines = kParent8},
    {.question = "9. Ngixhumana kanjani nothisha wengane yami?", .lines = kParent9},
    {.question = "10. Ngiyiklomelisa kanjani ingane yami nge-XP?", .lines = kParent10},
    {.question = "11. Ingane yami ingenzani nge-XP?", .lines = kParent11},
    {.question = "12. Ngiwengeza kanjani amagama engane yami?", .lines = kParent12},
    {.question = "13. Ungubani uNilo, futhi ingabe ulungele ingane yami?", .lines = kParent13},
    {.question = "14. Ngingakubona kanjani lokho ingane yami ekubonayo kulolu hlelo?", .lines = kParent14},
    {.question = "15. Yini ukuqeqeshwa komuntu ngamunye?", .lines = kParent15},
    {.question = "16. Ngiyisusa kanjani i-akhawunti yengane yami?", .lines = kParent16},
    {.question = "17. Kwenzekani uma ngisusa i-akhawunti yami?", .lines = kParent17},
    {.question = "18. Ngubani ongabona imininingwane yengane yami?", .lines = kParent18},
    {.question = "19. Ngingazuza yini ngokuncoma lolu hlelo kweminye imindeni?", .lines = kParent19},
};

// Two prose lines. They say the agent is independent and not an employee, a point kAgent19 and
// kAgent20 build on.
constexpr const char *const kAgent1[] = {
    "Umenzeli ungumlingani wokudlulisela ozimele. Wethula lolu hlelo kubazali, othisha nezikole, futhi abantu ababhalisa ngekhodi yakho yomenzeli babalwa kuwe.",
    "Uzuza ikhomishini ekubhaliseleni abakukhokhelayo, isikhathi eside nje besabhalisile. Awusona isisebenzi senkampani noma sanoma yisiphi isikole.",
};
// Two prose lines. The rate is 10% of the full subscription price each month. The second line says
// only paid silver, gold or platinum plans count, so a bronze plan at $1 earns nothing under that
// definition.
constexpr const char *const kAgent2[] = {
    "Uzuza u-10% wentengo ephelele yokubhalisela, inyanga ngayinye, isikhathi eside nje obhalisile omdlulisele esabhalisile, kuhlanganise nokuvuselelwa.",
    "Ngokwesivumelwano sokudlulisela, Ukubhalisela kusho uhlelo olukhokhelwayo lweSiliva, lweGolide noma lwePlatinamu. Isigaba 6 sesivumelwano, Imigomo Yekhomishini, sichaza yonke imininingwane.",
};
// Two prose lines. The second says the code is entered once at sign-up and that an unmatched code
// is ignored, so the quoted optional field name must stay escaped as \".
constexpr const char *const kAgent3[] = {
    "Uma umuntu edala i-akhawunti, ubhala ikhodi yakho ku-\"Ikhodi yomenzeli (akuphoqelekile)\" efomini lokubhalisa. I-akhawunti yakhe bese ixhunywa kuwe, futhi ukubhalisela kwakhe okukhokhelwayo kubalelwa ekhomishini yakho.",
    "Ikhodi ifakwa kanye, lapho ebhalisa, ngakho yabelana ngayo ngaphambi kokuba abantu babhalise. Ikhodi engafani nayo nanoma yimuphi umenzeli iyashaywa indiva, ngakho hlola ukupela emakhadini nasemaphosteni akho.",
};
// Two prose lines. The second says a custom code may use only letters and digits and must not
// already be taken, and that sign-ups under the old code stay credited.
constexpr const char *const kAgent4[] = {
    "Ikhodi yakho iboniswa ku-Izilungiselelo ngaphansi kokuthi \"Phatha i-akhawunti\", ku-\"Ikhodi yakho yomenzeli\".",
    "Abenzeli abaneplatinamu bangayenza ngendlela yabo lapho, besebenzisa izinhlamvu nezinombolo kuphela, futhi ikhodi entsha akumele ibe isithathiwe. Abantu ababhalisa ngekhodi yakho endala bahlala bebalelwa kuwe; vele uqinisekise ukuthi izinto ezintsha zikhombisa entsha.",
};
// Two prose lines. The figures are six on-screen steps covering all 18 sections of the agreement,
// so on average each step spans three sections.
constexpr const char *const kAgent5[] = {
    "Isivumelwano sichaza indima yakho, imisebenzi yakho, imigomo yekhomishini, ukuvikelwa kwedatha, imithetho yokulwa nokufumbathisa nokuthi ubambiswano lungaphela kanjani. Kuyadingeka ngaphambi kokuthi uzuze ikhomishini.",
    "Vula Izilungiselelo bese ukhetha \"Sayina isivumelwano sokudlulisela\". Uzofaka imininingwane yakho, ufunde izinyathelo eziyisithupha ezihlanganisa zonke izigaba ezingu-18, umake isinyathelo ngasinye, bese usayina ngokubhala igama lakho eliphelele elisemthethweni. Ungabuka noma udawunilode i-PDF esayiniwe ngemva kwalokho, futhi usayine kabusha noma nini.",
};
// A prose lead-in, three bullets for the bank, routing and tax details, and a closing line.
// Payment of commission is held until these are saved, which kAgent11 repeats.
constexpr const char *const kAgent6[] = {
    "Vula Izilungiselelo, ukhethe \"Phatha i-akhawunti\" bese ugcwalisa \"Imininingwane yokukhokhelwa nentela\":",
    "• Inombolo ye-akhawunti yasebhange",
    "• Imininingwane ye-Routing / ACH / SWIFT",
    "• Inombolo yentela",
    "Sidinga lokhu kugciniwe ngaphambi kokuthi ikhomishini yakho icutshungulwe futhi ikhokhwe. Kugcine kusesikhathini uma imininingwane yakho yasebhange ishintsha.",
};
// A one-line lead-in, two bullets naming one tax form per residency case, and a closing line. The
// closing line lists the three accepted file types for the returned form.
constexpr const char *const kAgent7[] = {
    "Kuncike ekutheni uyisakhamuzi sakuphi:",
    "• Izakhamuzi zase-US: ifomu le-IRS 1099-NEC",
    "• Bonke abanye: ifomu le-IRS W-8BEN",
    "Ku-\"Phatha i-akhawunti\", khetha \"Isakhamuzi sase-US\" noma \"Angisona isakhamuzi sase-US\", udawunilode ifomu, uligcwalise, bese uthepha \"Namathisela uthumele ifomu eligcwalisiwe\" ukuze ulibuyisele njengefayela le-PDF, le-JPG noma le-PNG. Ilebula ethi \"Ligciniwe\" iyavela uma sesilibuyekezile.",
};
// Two prose lines. Onboarding is two steps, payout details and then platinum, and the second line
// says the app keeps redirecting until both are done.
constexpr const char *const kAgent8[] = {
    "Abenzeli abasha baqeda ukubhalisa ngezinyathelo ezimbili. Okokuqala, gcina imininingwane yakho yokukhokhelwa nentela ku-\"Phatha i-akhawunti\". Bese ubhalisela iPlatinamu esikrinini sokuthuthukisa uhlelo ukuze uvule yonke iphothali Yomenzeli.",
    "Kuze kube yilapho zombili izinyathelo seziqediwe uhlelo lukubuyisela esinyathelweni esilandelayo. Abenzeli abaneplatinamu abavinjelwa neze.",
};
// Two prose lines. The price is $13 a month or $130 a year, the same as kTeacherSchool1 and
// kParent3. The second line ties platinum to finishing the onboarding in kAgent8.
constexpr const char *const kAgent9[] = {
    "Iplatinamu ibiza u-$13 ngenyanga noma u-$130 ngonyaka. Ivula ibhodi labaphambili futhi ikuvumela ukuthi wenze ikhodi yakho yomenzeli ngendlela yakho.",
    "Iphinde iqede ukubhalisa kwabenzeli abasha, ivule iphothali Yomenzeli ephelele.",
};
// Two prose lines. Records are grouped by month, newest first, with each month's total at the top.
// Each record shows name, full amount and commission.
constexpr const char *const kAgent10[] = {
    "Thepha \"Irekhodi lekhomishini\" esikrinini sakho sasekhaya. Okufakiwe kuhlelwe ngezinyanga, okusha kuqala, nenani lekhomishini yenyanga ngayinye phezulu eqenjini layo.",
    "Okufakiwe ngakunye kukhombisa igama lobhalisile, inani eliphelele lokubhalisela kwakhe nekhomishini yakho. Isithonjana sesihlahla esinamagatsha simaka ibhonasi yomenzeli ongaphansi. Donsela uhlu phansi ukuze uluvuselele.",
};
// Two prose lines defining the two payout states. Both status words are quoted with \" escapes
// that must stay paired.
constexpr const char *const kAgent11[] = {
    "\"Kulindile\" yikhomishini oyizuzile engakakhokhwa. Ishintsha ibe \"Kukhokhiwe\" uma inkokhelo isenziwe.",
    "Ukukhokhelwa kudinga isivumelwano sokudlulisela esisayiniwe kanye nemininingwane yakho yokukhokhelwa nentela igciniwe, ngakho kuqede lokho kusenesikhathi ukuze ugweme ukubambezeleka.",
};
// Two prose lines. Ranking is by sales in the current calendar month, with tied agents sharing a
// place, and counts reset each month.
constexpr const char *const kAgent12[] = {
    "Ibhodi labaphambili, elitholakala kuplatinamu, lihlela abenzeli ngokwezinto abazithengisile enyangeni yekhalenda yamanje. Abenzeli abanenani elifanayo lokuthengisa babelana ngesikhundla.",
    "Okwakho kugqanyisiwe futhi kumakwe ngokuthi \"(Wena)\". Inyanga entsha iletha isiqalo esisha kuwo wonke umuntu.",
};
// Two prose lines. The first names the label a sub-agent bonus carries in the commission record,
// the same marker kAgent10 describes with a branching-tree icon.
constexpr const char *const kAgent13[] = {
    "Uma umuntu ebhalisa njengomenzeli esebenzisa ikhodi yakho, uba ngumenzeli wakho ongaphansi. Ungase uzuze ikhomishini eyibhonasi ekuthengiseni kwakhe, evela erekhodini lakho njengokuthi \"Ibhonasi yomenzeli ongaphansi\" nenani eliphelele esekelwe kulo.",
    "Isivumelwano sokudlulisela sichaza ukuthi amabhonasi abenzeli abangaphansi asebenza kanjani. Siza abenzeli bakho abangaphansi bathengise ngokuziphatha okuhle: ukuziphatha kwabo kubonakala kuwe.",
};
// Two prose lines. The figure is four poster designs, and saved output is a .png image.
constexpr const char *const kAgent14[] = {
    "Thepha \"Izinsiza ezengeziwe\" esikrinini sakho sasekhaya bese ukhetha \"Umenzi wamakhadi ebhizinisi\" noma \"Umenzi wamaphosta\" (kunemiklamo emine yamaphosta ongakhetha kuyo).",
    "Gcwalisa igama lakho, ikhodi, inombolo yeselula ne-imeyili; isibonelo siyashintsha njengoba ubhala. Thepha \"Gcina (.png)\" ukuze ugcine isithombe kukhompyutha yakho, silungele ukuphrintwa noma ukwabelana ngaso. Njalo cela imvume ngaphambi kokunamathisela amaphosta.",
};
// Two prose lines. There are four demo portals, one per role, and a suggested demo of about ten
// minutes.
constexpr const char *const kAgent15[] = {
    "Thepha \"Amaphothali okubonisa\" esikrinini sakho sasekhaya bese ukhetha Umfundi, Umzali, Uthisha noma Isikole. Ngalinye livula isibonelo saleyo phothali enizohamba kuyo ndawonye.",
    "Hlela umbukiso wakho ngokwezidingo zomuntu bese umvumela ukuthi azizamele. Umbukiso ogxilile wemizuzu eyishumi usebenza kangcono kunohambo lwazo zonke izici.",
};
// Two prose lines. This answer starts with a plain "no", the only answer in these tables that does
// so.
constexpr const char *const kAgent16[] = {
    "Cha. Imilayezo ayitholakali kuma-akhawunti abenzeli.",
    "Sebenzisa ifoni yakho noma i-imeyili yakho, kuphela nabantu abavumile ukuthi bezwe kuwe, futhi uyeke ukuxhumana nanoma ubani okucela ukuthi wenze kanjalo.",
};
// Two prose lines. This is the agent-side counterpart of kTeacherSchool20 and kParent19, with the
// same button label and portal tile name.
constexpr const char *const kAgent17[] = {
    "Yebo. Thepha \"Yiba ngumenzeli\" esikrinini sakho sasekhaya. Ukufinyelela kwomenzeli kwengezwa ku-akhawunti yakho esekhona, ngakho asikho isidingo sokubhalisa futhi noma ukusebenzisa i-imeyili ehlukile.",
    "Ngemva kokusayina isivumelwano, ithayela elithi \"Iphothali Yomenzeli\" esikrinini sakho sasekhaya likuyisa kuphothali Yomenzeli, futhi u-\"Buyela kuphothali yami Kathisha\" (noma Yomzali) ukubuyisela emuva.",
};
// Two prose lines. They restate kTeacherSchool19 for agents, again at 10% of full revenue per
// referred subscriber.
constexpr const char *const kAgent18[] = {
    "Yebo. Isikole singavula i-ejensi yaso yesikole ekhasini lasekhaya lesikole. Ikhodi yaso eyingqayizivele iba yikhodi yaso yokudlulisela, futhi sizuza u-10% wemali engenayo ephelele kuwo wonke obhalisile odluliselwe ngaleyo khodi.",
    "Uma usebenza nesikole, chaza lokhu ngokwethembeka. Kulungele izikole ezifuna ukuncoma lolu hlelo emindenini yazo.",
};
// A one-line lead-in, six bullets listing forbidden conduct, and a closing line saying a breach
// can end the agreement. The bullets are independent and their order carries no meaning.
constexpr const char *const kAgent19[] = {
    "Isivumelwano sakho sokudlulisela nengqondo ephilile kukwenqabela lokhu:",
    "• Ukuthembisa amamaki noma imiphumela engcono",
    "• Ukucindezela noma ubani ukuthi anqume khona manjalo, noma ukushaya indiva u-\"cha\"",
    "• Ukuqoqa imininingwane yomuntu siqu yezingane, noma ukubhalisela noma ubani egameni lakhe",
    "• Ukunikeza izipho, imali noma izinzuzo kubasebenzi besikole ukuze kuthathwe isinqumo",
    "• Ukuzethula njengesisebenzi senkampani noma sesikole",
    "• Ukuthumela izithombe zezingane ngaphandle kwemvume ebhaliwe yabazali bazo",
    "Le mithetho ivikela imindeni, izikole nedumela lakho, futhi ukuyephula kungaqeda isivumelwano sakho.",
};
// Two prose lines on the agent's own tax duty. The tax form named in the second line is the one
// collected in kAgent7.
constexpr const char *const kAgent20[] = {
    "Yebo. Usebenza njengosonkontileka ozimele, hhayi njengesisebenzi, ngakho unesibopho sokumemezela ikhomishini yakho nokukhokha noma iyiphi intela efanele lapho uhlala khona.",
    "Ifomu lentela osithumelela lona lisetshenziselwa ukubika. Uma ungaqiniseki ukuthi yini esebenza kuwe, khuluma nomeluleki wezentela.",
};
// Two prose lines. The second says account deletion is permanent and defers to the agreement's
// termination section for earned commission.
constexpr const char *const kAgent21[] = {
    "Vula Izilungiselelo uthole Imibuzo Evame Ukubuzwa, \"Dlala futhi isifundo sokuqala\" nebhokisi leziPhakamiso, lapho ungasithumelela khona imibuzo nemibono. Ithayela elithi \"Izeluleko zosuku\" esikrinini sakho sasekhaya linesiluleko esisha salo lonke usuku lonyaka.",
    "Ukuze uvale i-akhawunti yakho, khetha \"Susa i-akhawunti\" ku-Izilungiselelo. Lokhu kususa unomphela i-akhawunti yakho nedatha yayo futhi akunakuhlehliswa; isigaba sokunqamula sesivumelwano sakho sokudlulisela sichaza ukuthi ikhomishini osuyizuzile iphathwa kanjani.",
};

// Twenty-one agent entries, numbered 1 to 21 inside each question literal. Entries 8 and 17 wrap
// .lines onto a second line only because the question is long.
constexpr FaqEntry kAgent[] = {
    {.question = "1. Wenzani umenzeli we-Vey?", .lines = kAgent1},
    {.question = "2. Ngizuza ikhomishini engakanani?", .lines = kAgent2},
    {.question = "3. Abantu babhalisa kanjani ngaphansi kwekhodi yami?", .lines = kAgent3},
    {.question = "4. Ngiyitholaphi ikhodi yami yomenzeli, futhi ngingayishintsha yini?", .lines = kAgent4},
    {.question = "5. Kungani kufanele ngisayine isivumelwano sokudlulisela?", .lines = kAgent5},
    {.question = "6. Yimiphi imininingwane yokukhokhelwa okufanele ngiyinikeze?", .lines = kAgent6},
    {.question = "7. Yiliphi ifomu lentela engilidingayo?", .lines = kAgent7},
    {.question = "8. Kungani uhlelo lungiyisa njalo ku-Phatha i-akhawunti noma esikrinini sokuthuthukisa uhlelo?",
     .lines = kAgent8},
    {.question = "9. Iplatinamu imnikani umenzeli?", .lines = kAgent9},
    {.question = "10. Ngilifunda kanjani irekhodi lami lekhomishini?", .lines = kAgent10},
    {.question = "11. Kusho ukuthini \"Kulindile\" no-\"Kukhokhiwe\"?", .lines = kAgent11},
    {.question = "12. Ibhodi labaphambili lisebenza kanjani?", .lines = kAgent12},
    {.question = "13. Yini ibhonasi yomenzeli ongaphansi?", .lines = kAgent13},
    {.question = "14. Ngiwenza kanjani amakhadi ebhizinisi namaphosta?", .lines = kAgent14},
    {.question = "15. Ngilubonisa kanjani uhlelo emndenini noma esikoleni?", .lines = kAgent15},
    {.question = "16. Ngingayithumelela yini imilayezo imindeni nezikole ngohlelo?", .lines = kAgent16},
    {.question = "17. Nginguthisha noma ngingumzali. Ngingaba ngumenzeli ngi-akhawunti efanayo yini?",
     .lines = kAgent17},
    {.question = "18. Isikole singaba ngumenzeli yini?", .lines = kAgent18},
    {.question = "19. Yini umenzeli okungafanele neze ayenze?", .lines = kAgent19},
    {.question = "20. Ingabe nginesibopho sentela yami?", .lines = kAgent20},
    {.question = "21. Ngingalutholaphi usizo, noma ngivale kanjani i-akhawunti yami yomenzeli?", .lines = kAgent21},
};

} // namespace

// The four tables in the anonymous namespace have internal linkage and are reachable only through
// this object. The designated initializers must follow FaqLanguage's member order, or the file
// fails to compile. constinit makes the build fail unless kZulu is constant-initialized, so it is
// fully set before any dynamic initializer in another translation unit reads it. A const
// namespace-scope variable has internal linkage unless an extern declaration of it is visible, so
// other files can only name it through such a declaration.
constinit const FaqLanguage kZulu{
    .student = kStudent,
    .teacherSchool = kTeacherSchool,
    .parent = kParent,
    .agent = kAgent,
};

} // namespace lumivra::faqs_content
