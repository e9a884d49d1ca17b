/*
 * Holds the fixed text of four role-specific terms documents and hands it out through one
 * accessor. Each document is an array of TermsSection entries. Each entry has a title, one array
 * of paragraph strings and, where the section has a list, one array of bullet strings; entries
 * without a list pass empty braces for bullets. The four tables are gathered into one
 * RoleTermsContent, with fields for student, teacher, parent and school, and roleTerms() returns a
 * reference to it. Everything but roleTerms() sits in an unnamed namespace, and nothing here
 * changes at run time, so no call order matters.
 */
#include "features/shared/terms/content/TermsSection.h"

namespace lumivra::content_st {

namespace {

// Paragraph arrays are named k<Role><N>P and bullet arrays k<Role><N>B, where N is the entry's
// position in that role's table, not the number printed in its title. This pair feeds index 0 of
// kStudent, the heading entry whose title has no number. Each element is one paragraph made of
// adjacent string literals, which the compiler joins into a single string. Only the comma after
// the last piece ends a paragraph, so a dropped comma silently merges two paragraphs and still
// compiles.
constexpr const char *kStudent0P[] = {
    "O amohelehile ho Vey! Maemo ana a hlalosa melao ya ho sebedisa app ya ho ithuta ya Lumivra (Vey) o le "
    "moithuti. Ha o le ka tlase ho dilemo tse 18, ka kopo a bale hammoho le motswadi kapa mohlokomedi wa hao "
    "mme o etse bonnete ba hore o a dumela pele o theha kapa o sebedisa akhaonto ya hao.",
    "Ha re re \"Vey\", \"rona\" kapa \"re\", re bolela mohatisi wa app ya Lumivra (Vey). Ha re re \"wena\", re "
    "bolela moithuti ya sebedisang app.",
};
// Index 1 of kStudent, whose title is printed as "1.", so for this role N and the printed number
// agree from here to index 9. The array length is deduced from the initializer count, so no size
// is written anywhere in this file. Because the array is constexpr, its pointer elements are
// themselves const and cannot be reassigned at run time.
constexpr const char *kStudent1P[] = {
    "Vey e ruta baithuti kamoo ba ka ithutang kateng. E na le dithuto tse kgutshwane ka maqheka a ho ithuta le "
    "ka ditumelo tseo o nang le tsona ka wena, lenaneo la fonikse, thupelo ya ho bala, diboitekolo, Moahi wa "
    "Mantswe, Bukana ya Ditumelo, Bukana ya Mosebetsi wa Lapeng le Nilo, mothusi wa ho ithuta wa AI. Matitjhere "
    "le batswadi ba hao ba ka sebedisa dipotale tsa bona ho abela mosebetsi wa lapeng, ho latela tswelopele ya "
    "hao le ho o putsa ka XP.",
    "Vey e o thusa ho ithuta, empa ha e nke sebaka sa sekolo sa hao, matitjhere a hao kapa keletso ya setsebi.",
};
// One lead-in sentence for index 2, ending in a colon. The list it introduces is kStudent2B, which
// the same table entry binds as its bullets. The two arrays therefore have to stay paired in the
// table; moving either one alone leaves a dangling lead-in or an orphaned list.
constexpr const char *kStudent2P[] = {
    "Ho boloka baithuti ba banyenyane ba sireletsehile, melao ena ya dilemo e a sebetsa:",
};
// Four bullets for kStudent index 2. Each element is a whole bullet, assembled from one or more
// literal pieces. Adding a bullet means adding one more comma-terminated element here and nothing
// else.
constexpr const char *kStudent2B[] = {
    "O ka ba le akhaonto ya hao ho tloha dilemong tse 13.",
    "Ha o le pakeng tsa dilemo tse 13 le tse 17, o hloka tumello ya motswadi kapa mohlokomedi wa semolao ho "
    "theha le ho sebedisa akhaonto ya hao.",
    "Ha o le ka tlase ho dilemo tse 13, akhaonto ya hao e tlameha ho thehwa le ho laolwa ke motswadi kapa "
    "mohlokomedi wa hao kapa ke sekolo sa hao, ba fanang ka tumello lebitsong la hao.",
    "Vey ke ya ho ithuta feela. Ha o a dumellwa ho e sebedisa bakeng sa sepheo sefe kapa sefe sa kgwebo, se "
    "kotsi kapa se seng molaong.",
};
// Four paragraphs for index 3, the longest prose entry for this role. The matching table entry
// passes empty braces for bullets, so this section renders as prose only.
constexpr const char *kStudent3P[] = {
    "Boloka phasewete ya hao e le lekunutu mme o se ke wa dumella motho e mong ho sebedisa akhaonto ya hao. Ha o "
    "nahana hore motho e mong o tseba phasewete ya hao, e fetole ho Disetting mme o bolelle motswadi kapa "
    "titjhere.",
    "Re bokella feela seo re se hlokang ho o tsamaisetsa Vey: lebitso la hao, aterese ya imeile, puo eo o e "
    "kgethang, moralo wa hao, XP ya hao, diphetho tsa hao tsa dithuto le tsa ditekolo, dintho tseo o di ngolang "
    "dibukaneng tsa hao, mosebetsi wa lapeng oo o o nehelanang le melaetsa ya hao. Re sebedisa tlhahisoleseding "
    "ena ho fana ka app, ho bontsha tswelopele ya hao ho matitjhere, batswadi le sekolo se hokahantsweng le "
    "akhaonto ya hao, le ho boloka tshebeletso e sireletsehile. Ha re rekise dintlha tsa hao tsa botho le ka "
    "mohla mme ha re o bontshe dipapatso.",
    "Motswadi kapa mohlokomedi wa hao ya hokahantsweng le wena a ka bona mosebetsi wa hao wa lapeng, mantswe a "
    "hao mme, ka ho bala feela, melaetsa e romelwang ho wena. Matitjhere a hao a ka bona mosebetsi oo o o "
    "nehelanang ditlelaseng tsa bona.",
    "Wena, kapa motswadi kapa mohlokomedi wa hao, le ka hlakola akhaonto ya hao neng kapa neng ho Disetting. Ho "
    "e hlakola ho tlosa datha ya hao ka ho sa feleng mme ho ke ke ha kgutliswa. Mekgwa ya rona ya lekunutu e "
    "latela Molao wa Tshireletso ya Tlhahisoleseding ya Botho (POPIA) Afrika Borwa le Children's Online "
    "Privacy Protection Act (COPPA) le melao e amanang le yona United States.",
};
// Lead-in sentence for index 4. Its list is kStudent4B, and the table binds the two in the same
// entry.
constexpr const char *kStudent4P[] = {
    "E ba mosa, o tshepahale mme o hlomphe ho Vey. Ha o sebedisa app o dumela hore o ke ke wa:",
};
// Six bullets that read as continuations of the kStudent4P lead-in. Every bullet but the last ends
// in a semicolon, and the last ends with a full stop. Keep that pattern when adding or reordering
// items, so the list still reads as one sentence.
constexpr const char *kStudent4B[] = {
    "hlekefetsa, tshosa, rohaka kapa hlabisa mang kapa mang dihlong, kapa wa romela melaetsa e hlokang "
    "mekgwa, e nang le lehloyo kapa e sa lokang;",
    "arolelana dintlha tsa botho tse kang aterese ya hao ya lapeng kapa nomoro ya founu le batho bao o sa ba "
    "tsebeng;",
    "iketsa motho e mong kapa wa sebedisa akhaonto ya motho e mong;",
    "kopitsa, rekisa kapa arolelana dithuto, divideo kapa dikahare tse ding tsa Vey kantle ho app;",
    "leka ho roba, ho kena ka dikgoka kapa ho imetsa app, kapa ho qoba moralo o bulang karolo e itseng;",
    "nehelana ka mosebetsi o entsweng ke Nilo kapa ke motho e mong jwalo ka ha eka ke wa hao ka botlalo ha "
    "titjhere ya hao e so o dumelle.",
};
// Two paragraphs for index 5, with no bullet list. A list here would need a new kStudent5B array
// and a change to the table entry's bullets field.
constexpr const char *kStudent5P[] = {
    "Dikarolo tse ding tsa Vey di hloka moralo o lefellwang (Boronse, Silefera, Kgauta kapa Platinamo). Ke "
    "motswadi, mohlokomedi kapa motho e mong e moholo ya nang le tumello ya ho lefa feela ya ka o rekelang "
    "moralo. Merero e ntjhafala ka boyona kgwedi le kgwedi kapa selemo le selemo ho fihlela e hlakolwa, mme "
    "ditefo di tshwarwa ke mofani wa rona wa ditefo, Stripe; ha re bone kapa ho boloka dinomoro tse feletseng "
    "tsa dikarete le ka mohla.",
    "Ho hlakola ho emisa ditefo tsa nako e tlang; moralo wa hao o dula o sebetsa ho fihlela qetellong ya nako "
    "e seng e lefetswe. Ha re kgutlise tjhelete bakeng sa karolo ya nako ntle le ha molao o hloka seo. Ditheko "
    "di bontshwa ka didolara tsa US pele o lefa.",
};
// Two paragraphs for index 6; like every student entry after index 4, it has no bullets.
constexpr const char *kStudent6P[] = {
    "Nilo ke mothusi wa bohlale ba maiketsetso (AI) ya thusang ka mosebetsi wa lapeng, ho pheta dithuto, fonikse "
    "le dithuto tsa sekolo. Seo o se ngolang kapa o se nkang setshwantsho bakeng sa Nilo se romelwa ho mofani wa "
    "tshebeletso ya AI ho hlahisa karabo mme ha se sebediswe ke rona ho o papatsetsa.",
    "Nilo a ka etsa diphoso. Kamehla hlahloba dikarabo tsa bohlokwa le titjhere ya hao kapa bukeng ya hao, mme o "
    "se ke wa arolelana le Nilo dintlha tsa lekunutu tse kang diphasewete, diaterese kapa dinomoro tsa founu.",
};
// Two paragraphs for index 7. Each paragraph is a single array element, even though it spans
// several source lines.
constexpr const char *kStudent7P[] = {
    "Merarong e nang le melaetsa o ka bua le matitjhere a hao, batswadi ba hao le batho ba bang ba "
    "hokahantsweng le wena ho app. Melaetsa hase lekunutu ho motswadi kapa mohlokomedi wa hao ya "
    "hokahantsweng, ya ka balang melaetsa e romelwang ho wena.",
    "Ha ho na le ntho e nngwe ho Vey e o etsang hore o ikutlwe o sa sireletseha kapa o sa phutholoha, emisa, "
    "bolella motswadi, titjhere kapa motho e mong e moholo eo o mo tshepang, mme o re tsebise ka lebokose la "
    "Ditlhahiso ho Disetting. Re ka tlosa dikahare mme ra emisa diakhaonto tse tlolang melao ena.",
};
// Two paragraphs for index 8, the second-to-last student section.
constexpr const char *kStudent8P[] = {
    "Re ka ntjhafatsa Vey le maemo ana nako le nako. Ha re etsa phetoho ya bohlokwa, re tla o bolella ho app, "
    "mme ho tswela pele ho sebedisa Vey ho bolela hore o amohela maemo a ntjhafaditsweng.",
    "Re ka emisa kapa ra kwala akhaonto e tlolang maemo ana kapa e beang basebedisi ba bang kotsing. O ka "
    "kgaotsa ho sebedisa Vey mme wa hlakola akhaonto ya hao neng kapa neng.",
};
// Single paragraph for index 9, the last entry of kStudent. A one-element array binds to the table
// exactly like the longer ones, and its size of 1 is deduced the same way.
constexpr const char *kStudent9P[] = {
    "Ka ho theha kapa ho sebedisa akhaonto ya moithuti, o netefatsa hore o badile mme o utlwisisitse Maemo "
    "ana a Tshebediso a Moithuti le mekgwa ya rona ya lekunutu e hlalositsweng ka hodimo, le hore, ha o le ka "
    "tlase ho dilemo tse 18, motswadi kapa mohlokomedi wa hao o a badile le wena mme o a dumela ho ona.",
};
// Student table of 10 entries; their order in the array is the section order. Designated
// initializers must name TermsSection's members in their declared order (a C++20 rule), so .title,
// .paragraphs and .bullets cannot be reordered here unless the struct changes too. Empty braces
// value-initialize the bullets field for sections without a list. The numbers in titles are plain
// text, nothing computes them: index 3 binds kStudent3P and prints "3.".
constexpr TermsSection kStudent[] = {
    {.title = "Maemo a Tshebediso a Moithuti", .paragraphs = kStudent0P, .bullets = {}},
    {.title = "1. Mabapi le Vey", .paragraphs = kStudent1P, .bullets = {}},
    {.title = "2. Ke Mang ya ka Sebedisang Vey", .paragraphs = kStudent2P, .bullets = kStudent2B},
    {.title = "3. Akhaonto ya Hao le Lekunutu", .paragraphs = kStudent3P, .bullets = {}},
    {.title = "4. Ho Sebedisa Sethala", .paragraphs = kStudent4P, .bullets = kStudent4B},
    {.title = "5. Ditefo (bakeng sa baithuti)", .paragraphs = kStudent5P, .bullets = {}},
    {.title = "6. Nilo, Mothusi wa Rona wa ho Ithuta wa AI", .paragraphs = kStudent6P, .bullets = {}},
    {.title = "7. Melaetsa le Polokeho", .paragraphs = kStudent7P, .bullets = {}},
    {.title = "8. Diphetoho le ho Kwala Akhaonto ya Hao", .paragraphs = kStudent8P, .bullets = {}},
    {.title = "9. Tumelo ya Hao", .paragraphs = kStudent9P, .bullets = {}},
};

// Two paragraphs for index 0 of kTeacher. Quotation marks inside the text are written as \" so
// they do not end the literal early. The escapes add no backslash to the stored string.
constexpr const char *kTeacher0P[] = {
    "Leano lena la Tshebediso e Amohelehang le hlalosa kamoo matitjhere a ka sebedisang app ya Lumivra (Vey) "
    "(\"Vey\") kateng. Ka ho theha akhaonto ya titjhere o dumela ho le latela, hammoho le maano a sekolo sa hao "
    "le molao wa sebaka seo o rutang ho sona.",
    "Leanong lena \"rona\" e bolela mohatisi wa Vey mme \"wena\" e bolela titjhere ya nang le akhaonto.",
};
// One paragraph for index 1, with no list.
constexpr const char *kTeacher1P[] = {
    "Vey e fa matitjhere disebediswa tsa ho tshwara ditlelase, ho abela le ho hlahloba mosebetsi wa lapeng o "
    "nang le dihokelo, ho abela mantswe, ho fana ka XP mme, moralong wa Platinamo, ho romela baithuti le "
    "batswadi melaetsa. Leano lena le teng ho sireletsa baithuti, batswadi, matitjhere le dikolo, le ho boloka "
    "sethala e le sebaka se sireletsehileng sa ho ithuta.",
};
// Lead-in for index 2. Unlike the student lead-ins, it is a full sentence rather than one that
// ends in a colon, but the table still pairs it with kTeacher2B.
constexpr const char *kTeacher2P[] = {
    "Sebedisa akhaonto ya hao ya titjhere feela bakeng sa merero e nepahetseng ya ho ruta mme o itshware ho Vey "
    "jwalo ka ha o ka itshwara ka tlelaseng ya hao.",
};
// Four bullets for teacher index 2. Each element is a complete sentence.
constexpr const char *kTeacher2B[] = {
    "Theha ditlelase le ho kenya baithuti feela ha o ba ruta kapa o na le matla a sekolo sa hao a ho etsa jwalo.",
    "Abela mosebetsi wa lapeng, maikutlo le meputso ya XP e leng ya toka, e loketseng dilemo mme e amanang le ho "
    "ithuta.",
    "Boloka molumo wa hao o le wa botsebi mme o na le tlhompho ho tsohle tseo o di ngolang.",
    "O se ke wa sebedisa Vey ho papatsa, ho rekisa kapa ho kgothaletsa dihlahiswa kapa ditshebeletso ho "
    "baithuti kapa batswadi.",
};
// A one-sentence lead-in for index 3; the detail for this section lives in the bullets of
// kTeacher3B.
constexpr const char *kTeacher3P[] = {
    "O ikarabella ho tsohle tse etswang ka akhaonto ya hao.",
};
// Three bullets for index 3, bound next to kTeacher3P in the same table entry.
constexpr const char *kTeacher3B[] = {
    "Sebedisa phasewete e matla, e boloke e le lekunutu mme o se ke wa arolelana akhaonto ya hao le basebetsi "
    "mmoho kapa baithuti.",
    "Tswa dikhomputareng tse arolelanwang.",
    "Fetola phasewete ya hao hanghang, mme o re bolelle le sekolo sa hao, ha o dumela hore akhaonto ya hao e "
    "kentswe ke motho e mong.",
};
// Lead-in paragraph for index 4, paired in the table with the five-item kTeacher4B.
constexpr const char *kTeacher4P[] = {
    "Ka Vey o ka bona dintlha tsa botho ka bana, tse kang mabitso, dikhoutu tsa botho, mosebetsi wa lapeng, "
    "maraka le melaetsa. O tlameha ho di tshwara e le lekunutu.",
};
// Five bullets for index 4, the longest bullet list in the teacher table together with kTeacher9B.
constexpr const char *kTeacher4B[] = {
    "Sebedisa dintlha tsa baithuti feela ho ruta le ho tshehetsa baithuti ba amehang.",
    "O se ke wa kopitsa, wa jarolla, wa ntsha kapa wa arolelana dintlha tsa baithuti kantle ho Vey, ntle le "
    "kamoo maano a sekolo sa hao le molao di dumellang.",
    "Kenya moithuti tlelaseng feela ka khoutu ya hae ya botho e nepahetseng, mme o tlose baithuti ba tlohang "
    "tlelaseng ya hao.",
    "Latela melao ya tshireletso ya datha e o amang, ho kenyeletswa Molao wa Tshireletso ya Tlhahisoleseding ya "
    "Botho (POPIA) Afrika Borwa mme, United States, FERPA le COPPA, hammoho le maano a lekunutu a sekolo sa hao.",
    "Tlaleha datha efe kapa efe eo o dumelang hore e pepesitswe ka phoso ho sekolo sa hao le ho rona ntle le "
    "tieho.",
};
// Lead-in for index 5, the first of two entries that share the printed number "5.".
constexpr const char *kTeacher5P[] = {
    "Melaetsa ho Vey e o dumella ho buisana le baithuti, batswadi le basebetsi mmoho ba hokahantsweng le wena. "
    "Dipuisano tsohle di tlameha ho ba tsa botsebi, di amane le sekolo mme di lokele dilemo tsa moithuti.",
};
// Three bullets for index 5.
constexpr const char *kTeacher5B[] = {
    "Buisana le baithuti feela ka ditaba tsa ho ithuta le tsa sekolo.",
    "Le ka mohla o se ke wa kopa moithuti ho isa moqoqo sebakeng sa lekunutu, mecheng ya ditaba tsa setjhaba "
    "kapa nomorong ya founu ya botho.",
    "Hopola hore motswadi kapa mohlokomedi wa moithuti ya hokahantsweng a ka bala melaetsa e romelwang ho "
    "moithuti.",
};
// Paragraph for index 6, the entry whose title repeats "5." with a continuation marker. From this
// index on, teacher index N prints as number N-1: kTeacher7P feeds "6." and kTeacher12P feeds
// "11.".
constexpr const char *kTeacher6P[] = {
    "Melaetsa e a bolokwa hore meqoqo e tle e hlahlojwe ha ho ka hlaha matshwenyeho. O se ke wa romela letho "
    "leo o neng o ke ke wa phutholoha hore motswadi, mosuwehlooho wa hao kapa rona re le bale.",
};
// Three bullets for index 6, bound together with kTeacher6P.
constexpr const char *kTeacher6B[] = {
    "O se ke wa romela melaetsa bosiu haholo kapa kantle ho dihora tse utlwahalang ntle le ha sekolo sa hao se "
    "lebeletse seo.",
    "O se ke wa arolelana dintlha tsa botho tsa moithuti kapa lelapa le le leng le e mong.",
    "Tshwara ho se dumellane le batswadi ka kgutso mme, ha ho hlokahala, o kenye sekolo sa hao.",
};
// Lead-in for index 7, printed as "6.", paired with kTeacher7B.
constexpr const char *kTeacher7P[] = {
    "O ikarabella bakeng sa mosebetsi wa lapeng, dihokelo, maikutlo le dikahare tse ding tseo o di kenyang kapa "
    "o di ngolang.",
};
// Four bullets for index 7. Its last bullet has a semicolon inside a sentence, which is ordinary
// text, not an element separator; only commas between literals split elements.
constexpr const char *kTeacher7B[] = {
    "Kenya feela dintho tseo o nang le tokelo ya ho di arolelana mme di loketse baithuti ba hao.",
    "O se ke wa kenya letho le nang le pefo, la thobalano, la lehloyo, la kgethollo, la ho nyenyefatsa kapa le "
    "seng molaong.",
    "O se ke wa kenya difaele tse nang le mananeo a kotsi kapa dintlha tsa botho tseo baithuti ba sa di hlokeng.",
    "Hlompha tokelo ya mongodi ho dithuto, divideo le disebediswa tsa Vey ka boyona; di ka sebediswa kahare ho "
    "app empa di se ke tsa kopitswa kapa tsa rekiswa hape.",
};
// Two paragraphs for index 8, printed as "7.", with no list.
constexpr const char *kTeacher8P[] = {
    "Polokeho ya bana e tla pele. Ha o bona kapa o fumana eng kapa eng ho Vey e bontshang hore ngwana a ka ba "
    "kotsing ya ho lematswa, latela tshebetso ya sekolo sa hao ya tshireletso ya bana le mesebetsi ya ho "
    "tlaleha ya naha ya hao hanghang, mme o re tsebise ka lebokose la Ditlhahiso kapa ka mabitso a rona a "
    "tshehetso hore re tle re nke kgato sethaleng.",
    "Tlaleha hape bompoli, melaetsa e sa lokang, ho iketsa motho e mong kapa tshebediso e mpe ya sethala. Re "
    "ka hlahloba dikahare tse amehang mme ra emisa diakhaonto ha re ntse re batlisisa.",
};
// Short lead-in for index 9, ending in a colon; its list is kTeacher9B.
constexpr const char *kTeacher9P[] = {
    "Ha o a dumellwa:",
};
// Five bullets for index 9, each finishing the lead-in sentence. All but the last end in a
// semicolon, and the last ends with a full stop.
constexpr const char *kTeacher9B[] = {
    "ho sebedisa Vey ho ikopanya le baithuti bakeng sa sepheo sefe kapa sefe se sa amaneng le thuto ya bona;",
    "ho thehela ba bang diakhaonto ntle le tumello ya bona kapa ya batswadi ba bona;",
    "ho leka ho fihlella datha, diakhaonto kapa dikarolo tseo o se nang tokelo ho tsona, kapa ho qoba heke "
    "ya maemo;",
    "ho kopitsa, ho kgwahla datha, ho phenya moralo kapa ho imetsa app kapa sistimi ya yona ya ka morao;",
    "ho sebedisa mothusi wa AI ho hlahisa dikahare tse tlolang leano lena.",
};
// Single paragraph for index 10, printed as "9.".
constexpr const char *kTeacher10P[] = {
    "Diakhaonto tsa matitjhere ke tsa mahala; moralo wa Platinamo o eketsa melaetsa mme o bitsa theko e "
    "bontshwang ho app (ka didolara tsa US) ka kgwedi kapa ka selemo. Merero e ntjhafala ka boyona ho fihlela e "
    "hlakolwa, ditefo di tshwarwa ke Stripe, ho hlakola ho emisa ditefiso tsa nako e tlang, mme ha ho tjhelete "
    "e kgutliswang ya karolo e setseng ya nako ntle le ha molao o hloka seo.",
};
// Single paragraph for index 11, printed as "10.".
constexpr const char *kTeacher11P[] = {
    "Re ka emisa kapa ra kwala akhaonto ya titjhere e tlolang leano lena, mme re ka tsebisa sekolo se amehang. O "
    "ka hlakola akhaonto ya hao neng kapa neng ho Disetting; sena se tlosa ditlelase tsa hao, mosebetsi wa "
    "lapeng le melaetsa mme se ke ke sa kgutliswa.",
};
// Single paragraph for index 12, the last teacher entry, printed as "11.".
constexpr const char *kTeacher12P[] = {
    "Ka ho theha akhaonto ya titjhere o netefatsa hore o badile, o utlwisisitse mme o tla latela Leano lena la "
    "Tshebediso e Amohelehang, le hore o tla sireletsa lekunutu le polokeho ya baithuti ba hao.",
};
// Teacher table of 13 entries. The two "5." entries (indices 5 and 6) mean the printed numbers run
// one behind the index from index 6 on. The first title contains a non-ASCII dash; its byte length
// depends on the execution character set, and it is three bytes if that set is UTF-8. The first
// entry's initializer wraps across two lines; that changes nothing, since designators and commas
// alone define the fields.
constexpr TermsSection kTeacher[] = {
    {.title = "Leano la Tshebediso e Amohelehang la Titjhere (AUP) — Lumivra", .paragraphs = kTeacher0P,
     .bullets = {}},
    {.title = "1. Sepheo", .paragraphs = kTeacher1P, .bullets = {}},
    {.title = "2. Tshebediso ya Botsebi", .paragraphs = kTeacher2P, .bullets = kTeacher2B},
    {.title = "3. Tshireletso ya Akhaonto", .paragraphs = kTeacher3P, .bullets = kTeacher3B},
    {.title = "4. Ho Tshwara Datha ya Baithuti", .paragraphs = kTeacher4P, .bullets = kTeacher4B},
    {.title = "5. Puisano", .paragraphs = kTeacher5P, .bullets = kTeacher5B},
    {.title = "5. Puisano (e tswela pele)", .paragraphs = kTeacher6P, .bullets = kTeacher6B},
    {.title = "6. Boitshwaro ka Dikahare", .paragraphs = kTeacher7P, .bullets = kTeacher7B},
    {.title = "7. Polokeho le ho Tlaleha", .paragraphs = kTeacher8P, .bullets = {}},
    {.title = "8. Dithibelo", .paragraphs = kTeacher9P, .bullets = kTeacher9B},
    {.title = "9. Ho Ingolisa le Ditefo", .paragraphs = kTeacher10P, .bullets = {}},
    {.title = "10. Ho Emiswa le ho Fediswa", .paragraphs = kTeacher11P, .bullets = {}},
    {.title = "11. Tumelo", .paragraphs = kTeacher12P, .bullets = {}},
};

// Two paragraphs for index 0 of kParent. The first is a short standalone line, kept as a separate
// array element so it stays a paragraph of its own.
constexpr const char *kParent0P[] = {
    "Letsatsi la ho Qala ho Sebetsa: 19 Pherekgong 2026",
    "Maemo ana a sebetsa ho batswadi le bahlokomedi ba semolao ba sebedisang app ya Lumivra (Vey) (\"Vey\") ho "
    "theha kapa ho hokahanya diakhaonto tsa bana ba bona, ho latela thuto ya bona le ho ba rekela merero. \"Rona\" "
    "le \"re\" di bolela mohatisi wa Vey; \"wena\" e bolela motswadi kapa mohlokomedi ya nang le akhaonto. Ka kopo "
    "a bale ka hloko pele o tswela pele.",
};
// Single paragraph for index 1, printed as "1.".
constexpr const char *kParent1P[] = {
    "Vey ke app ya ho ithuta e rutang baithuti ba sekolo kamoo ba ka ithutang kateng, ka dithuto ka maqheka a ho "
    "ithuta le ditumelo, fonikse, ho bala, diboitekolo, Moahi wa Mantswe, Bukana ya Ditumelo, Bukana ya Mosebetsi "
    "wa Lapeng le Nilo, mothusi wa ho ithuta wa AI. Potale ya hao ya motswadi e o dumella ho kenya kapa ho "
    "hokahanya bana ba hao, ho bona mosebetsi wa bona wa lapeng le mantswe, ho ba fa XP, ho bala melaetsa e "
    "romelwang ho bona le ho laola merero ya bona. Vey e tshehetsa thuto ya sekolo ya ngwana wa hao; ha e nke "
    "sebaka sa sekolo sa hae kapa keletso ya setsebi.",
};
// Lead-in for index 2, ending in a colon and paired with kParent2B.
constexpr const char *kParent2P[] = {
    "Ho ba le akhaonto ya motswadi o netefatsa hore:",
};
// Two bullets for index 2, the first ending with a connective so the pair reads as one condition
// list.
constexpr const char *kParent2B[] = {
    "o na le dilemo tse 18 kapa ho feta; mme",
    "o motswadi kapa mohlokomedi wa semolao wa ngwana e mong le e mong eo o mo ngodisang kapa o mo "
    "hokahanyang, kapa o na le matla a mohlokomedi wa hae wa semolao a ho etsa lebitsong la hae.",
};
// Lead-in paragraph for index 3, followed in the same entry by the four bullets of kParent3B.
constexpr const char *kParent3P[] = {
    "O ka reka moralo wa motho ka mong bakeng sa ngwana a le mong boemong bofe kapa bofe bo lefellwang, kapa "
    "Moralo wa Lelapa o beang bana ba hao ba babedi ho isa ho ba bahlano ho Platinamo ka theko e le nngwe. "
    "Ditheko di bontshwa ka didolara tsa US pele o lefa, mme tefo e tshwarwa ke mofani wa rona wa ditefo, "
    "Stripe; ha re bone kapa ho boloka nomoro ya hao e feletseng ya karete le ka mohla.",
};
// Four bullets for index 3, each a complete sentence.
constexpr const char *kParent3B[] = {
    "Merero e lefiswa ka kgwedi kapa ka selemo, kamoo o kgethang ka teng ha o lefa, mme e ntjhafala ka boyona "
    "qetellong ya nako ka nngwe ho fihlela e hlakolwa.",
    "O ka hlakola neng kapa neng; ho hlakola ho emisa ditefiso tsohle tsa nako e tlang, mme moralo o dula o "
    "sebetsa ho fihlela qetellong ya nako e seng e lefetswe.",
    "Ha re kgutlise karolo ya tjhelete bakeng sa karolo ya nako e sa sebediswang, ntle le moo molao wa naha ya "
    "hao o hlokang seo.",
    "Ha tefo e hloleha kapa moralo o fela, akhaonto ya ngwana wa hao e kgutlela boemong ba mahala.",
};
// Three paragraphs for index 4, an entry whose title has no number. Because of this, kParent5P at
// index 5 prints as "4.".
constexpr const char *kParent4P[] = {
    "Ka ho thehela ngwana akhaonto, kapa ka ho hokahana le e teng, o fana ka tumello ya hao, o le motswadi kapa "
    "mohlokomedi wa ngwana, hore re bokelle le ho sebedisa dintlha tsa hae tsa botho jwalo ka ha ho hlalositswe "
    "mona. Ena ke tumello e hlokwang ke Molao wa Tshireletso ya Tlhahisoleseding ya Botho (POPIA) Afrika Borwa "
    "le ke Children's Online Privacy Protection Act (COPPA) United States.",
    "Re bokella tlhahisoleseding e hlokahalang ho tsamaisa Vey: mabitso, diaterese tsa imeile, puo e kgethilweng, "
    "boemo ba moralo le ditefo, XP, diphetho tsa dithuto le ditekolo, dikenyo tsa dibukana, tsa mantswe le tsa "
    "mosebetsi wa lapeng, difaele tse kentsweng le melaetsa. Re e sebedisa feela ho fana, ho sireletsa le ho "
    "ntlafatsa tshebeletso. Ha re rekise dintlha tsa botho, ha re bontshe bana dipapatso, mme re arolelana "
    "tlhahisoleseding feela le bafani ba ditshebeletso ba re tsamaisetsang Vey (ho boloka marang-rang, ditefo, "
    "imeile le mohlala wa AI o ka morao ho Nilo), tlasa ditlamo tsa lekunutu le tsa tshireletso ya datha, kapa "
    "moo molao o hlokang seo.",
    "O ka hlahloba dintlha tsa ngwana wa hao ka potale ya hao, wa re kopa ho di lokisa, mme wa hlakola akhaonto "
    "ya ngwana wa hao neng kapa neng potaleng ya hao; ho hlakola ke ha ka ho sa feleng.",
};
// Single paragraph for index 5, printed as "4.", the last numbered parent section.
constexpr const char *kParent5P[] = {
    "Dintlha tsa ngwana wa hao di bonwa ke wena, ke matitjhere a ditlelase tseo ngwana wa hao a kenang ho tsona "
    "mme, moo sekolo sa ngwana wa hao se sebedisang Vey, ke sekolo seo. Dipotso le ditshwantsho tseo ngwana wa "
    "hao a di romelang ho Nilo di fetisetswa ho mofani wa tshebeletso ya AI ho hlahisa dikarabo mme ha di "
    "sebediswe ke rona bakeng sa dipapatso. Re sebedisa dipalo tse kopantsweng, tse sa tsebahaleng hore ke tsa "
    "mang, jwalo ka hore ho phethilwe dithuto tse kae, ho ntlafatsa Vey. Re boloka tlhahisoleseding feela ha "
    "akhaonto e ntse e le teng, kapa nako e telele kamoo molao o hlokang kateng, mme re e sireletsa ka "
    "ditshireletso tse utlwahalang tsa thekenoloji le tsa mokgatlo.",
};
// Single paragraph for index 6, the unnumbered closing entry of kParent.
constexpr const char *kParent6P[] = {
    "Ka ho theha akhaonto ya motswadi o netefatsa hore o badile mme o dumellana le Maemo le Dipehelo tsena tsa "
    "Motswadi le Leano la Lekunutu le ka hodimo, hore o fihlella ditlhoko tsa ho tshwaneleha, le hore o fana ka "
    "tumello e hlalositsweng ka hodimo bakeng sa ngwana e mong le e mong eo o mo ngodisang kapa o mo "
    "hokahanyang.",
};
// Parent table of 7 entries. Two of them, at indices 4 and 6, have titles with no number, so the
// printed numbers 1 to 4 sit at indices 1, 2, 3 and 5. The same designated-initializer ordering
// rule applies as in the other tables.
constexpr TermsSection kParent[] = {
    {.title = "Lumivra (Vey) — Maemo le Dipehelo tsa Motswadi", .paragraphs = kParent0P, .bullets = {}},
    {.title = "1. Mabapi le Vey", .paragraphs = kParent1P, .bullets = {}},
    {.title = "2. Ho Tshwaneleha", .paragraphs = kParent2P, .bullets = kParent2B},
    {.title = "3. Ditefo", .paragraphs = kParent3P, .bullets = kParent3B},
    {.title = "Leano la Lekunutu", .paragraphs = kParent4P, .bullets = {}},
    {.title = "4. Tshebediso ya Datha", .paragraphs = kParent5P, .bullets = {}},
    {.title = "Tumelo", .paragraphs = kParent6P, .bullets = {}},
};

// Two paragraphs for index 0 of kSchool. The first element is itself a numbered heading string, so
// the titles in kSchool start at "2.". That makes every later school index N print as N+1:
// kSchool12P feeds "13.".
constexpr const char *kSchool0P[] = {
    "1. KENYELETSO",
    "Maemo ana a laola tshebediso ya sekolo ya app ya Lumivra (Vey) (\"Vey\") ka akhaonto ya sekolo, ho "
    "kenyeletswa dibaka tseo se di rekelang baithuti ba sona. A etsa tumellano pakeng tsa sekolo le mohatisi wa "
    "Vey (\"rona\", \"re\"). Motho ya a amohelang o netefatsa hore o na le matla a ho tlama sekolo.",
};
// Five bullets used by index 1 with no paragraphs at all. This is the only entry in any of the
// four tables that passes empty braces for paragraphs instead of bullets. Each bullet starts with
// an escaped, quoted term.
constexpr const char *kSchool1B[] = {
    "\"Sekolo\" e bolela setsi sa thuto se nang le akhaonto ya sekolo.",
    "\"Setho\" e bolela titjhere, moithuti kapa motswadi eo Sekolo se mo kenyang kapa se mo hokahanyang le "
    "akhaonto ya sona.",
    "\"Sebaka\" e bolela tokelo ya Setho se le seng e leng moithuti ya ho sebedisa Vey tlasa ho ingolisa ha "
    "Sekolo, ka theko ya boemo ba Platinamo.",
    "\"Datha ya Moithuti\" e bolela dintlha tsefe kapa tsefe tsa botho ka moithuti tse kenngwang kapa tse "
    "thehwang ho Vey.",
    "\"Nako ya ho Ingolisa\" e bolela nako ya kgwedi kapa ya selemo eo Sekolo se e lefetseng Dibaka.",
};
// Single paragraph for index 2, printed as "3.".
constexpr const char *kSchool2P[] = {
    "Akhaonto ya sekolo e ka bulwa feela ke sekolo se ngodisitsweng kapa setsi se seng sa thuto se amohelehang, "
    "se sebetsa ka setho sa basebetsi se nang le matla. Sekolo se etsa qeto ya hore ke matitjhere, baithuti le "
    "batswadi bafe ba fetohang Ditho, mme Setho ka seng se sebedisa Vey tlasa maemo a karolo ya sona. Sekolo se "
    "ikarabella ho boloka dintlha tsa sona tsa ho kena di sireletsehile le ho tlosa Ditho tse tlohang Sekolong.",
};
// One-sentence lead-in for index 3, ending in a colon; its list is kSchool3B.
constexpr const char *kSchool3P[] = {
    "Sekolo se dumela:",
};
// Five bullets for index 3, printed as "4.". All but the last end in a semicolon, and the fourth
// ends with a connective before the final item.
constexpr const char *kSchool3B[] = {
    "ho kenya feela batho bao ka nnete e leng matitjhere a sona, baithuti ba sona kapa batswadi ba bona, se "
    "sebedisa dikhoutu tsa bona tsa botho tse nepahetseng;",
    "ho etsa bonnete ba hore matitjhere a sona a latela Leano la Tshebediso e Amohelehang la Titjhere;",
    "ho sebedisa Vey ho ya ka maano a sona le ka melao ya thuto le ya tshireletso ya datha e se amang;",
    "ho re bolella kapele ka tshebediso efe kapa efe e mpe, ketsahalo ya tshireletso kapa matshwenyeho a "
    "tshireletso ya bana ao se a tsebang; mme",
    "ho boloka palo ya baithuti ba sebedisang Dibaka e sa fete palo ya Dibaka tseo se di rekileng.",
};
// Single paragraph for index 4, printed as "5.".
constexpr const char *kSchool4P[] = {
    "Pele moithuti ya ka tlase ho dilemo tse 18 a sebedisa Vey ka Sekolo, Sekolo se tlameha ho ba se fumane "
    "tumello ya motswadi kapa mohlokomedi wa semolao wa moithuti moo molao o hlokang seo, kapa se tlameha ho ba "
    "le tokelo ka molao ya ho fana ka tumello eo lebitsong la motswadi bakeng sa merero ya thuto. Sena se "
    "kenyeletsa tumello tlasa Molao wa Tshireletso ya Tlhahisoleseding ya Botho (POPIA) Afrika Borwa mme, United "
    "States, tumello kapa tumello ya sekolo e dumelletsweng tlasa COPPA le FERPA. Sekolo se tlameha ho boloka "
    "rekoto ya ditumello tseo mme se re bontshe yona ha re kopa ka mokgwa o utlwahalang.",
};
// Two paragraphs for index 5, printed as "6.".
constexpr const char *kSchool5P[] = {
    "Pakeng tsa Sekolo le rona, Sekolo se laola Datha ya Moithuti ya baithuti ba sona mme rona re e sebetsa "
    "lebitsong la Sekolo, feela ho fana ka Vey. Ha re rekise Datha ya Moithuti, ha re e sebedise bakeng sa "
    "dipapatso mme ha re hahe diprofaele tsa papatso tsa baithuti. Re e arolelana feela le bafani ba "
    "ditshebeletso ba re tsamaisetsang Vey (ho boloka marang-rang, ditefo, imeile le mohlala wa AI o ka morao ho "
    "Nilo), tlasa ditlamo tse ngotsweng tsa lekunutu le tsa tshireletso ya datha.",
    "Re sireletsa Datha ya Moithuti ka ditshireletso tse utlwahalang tsa thekenoloji le tsa mokgatlo, re "
    "bolella Sekolo ntle le tieho e sa hlokahaleng ha re ka tseba ka tlolo e amang baithuti ba sona, mme re "
    "hlakola kapa re kgutlisa Datha ya Moithuti ha akhaonto ya Sekolo e kwalwa, ntle le ha molao o re hloka "
    "hore re e boloke. Baithuti, batswadi le Sekolo ba ka hlakola diakhaonto ka bonngwe ho app neng kapa neng.",
};
// Single long paragraph for index 6, printed as "7.". It is still one element despite its length.
constexpr const char *kSchool6P[] = {
    "Dibaka di bitswa ka moithuti ka mong, ka kgwedi kapa ka selemo, ka ditheko tse bontshwang ho app ka "
    "didolara tsa US pele ho lefa. Tefo e tshwarwa ke Stripe, mme ho ingolisa ho ntjhafala ka boyona qetellong "
    "ya Nako ya ho Ingolisa ka nngwe ho fihlela ho hlakolwa. Sekolo se ka hlakola neng kapa neng ka Laola "
    "ditefo; ho hlakola ho emisa ditefiso tsa nako e tlang mme Dibaka di dula di sebetsa ho fihlela qetellong "
    "ya nako e seng e lefetswe. Ha ho tjhelete e kgutliswang bakeng sa Dibaka tse sa sebediswang kapa dikarolo "
    "tsa nako tse sa sebediswang, ntle le moo molao o hlokang seo. Makgetho ke boikarabello ba Sekolo ntle le "
    "ha a kenyeleditswe thekong e bontshwang.",
};
// Single paragraph for index 7, printed as "8.".
constexpr const char *kSchool7P[] = {
    "Sekolo se ka kgetha ho bula ejensi ya sekolo mme sa romela malapa le dikolo tse ding ho Vey ka khoutu ya "
    "sona ya ho romela. Khomishene e lefuwa feela tlasa, mme ho ya ka, Tumellano ya ho Romela ya Vey, eo Sekolo "
    "se tlamehang ho e amohela pele se fumana khomishene efe kapa efe. Sekolo ha se a lokela le ka mohla ho "
    "sebedisa Datha ya Moithuti kapa boemo ba sona ba ho tshepuwa ho qobella malapa ho reka moralo.",
};
// Single paragraph for index 8, printed as "9.". Its first source line is longer than the rest,
// which only affects layout, not the string.
constexpr const char *kSchool8P[] = {
    "Vey, dithuto tsa yona, divideo, boikwetliso, dipapadi le mananeo a khomputara ke tsa rona le ba re fang dilaesense. Re "
    "fa Sekolo le Ditho tsa sona tokelo e lekanyeditsweng, e seng ya bona feela, e sa fetisetsweng ya ho di "
    "sebedisa kahare ho app nakong ya ho ingolisa. Sekolo se boloka ditokelo tsa dikahare tse kenngwang ke "
    "basebetsi ba sona.",
};
// Single paragraph for index 9, printed as "10.".
constexpr const char *kSchool9P[] = {
    "Maemo ana a sebetsa ho tloha ha Sekolo se a amohela ho fihlela akhaonto ya sona e kwalwa. Lehlakore lefe "
    "kapa lefe le ka fedisa ho ingolisa qetellong ya Nako efe kapa efe ya ho Ingolisa. Re ka emisa kapa ra "
    "fedisa phihlello ya Sekolo ha se tlola maemo ana ka matla mme se sa lokise tlolo eo nakong ya matsatsi a "
    "14 a tsebiso ya rona, kapa hanghang moo polokeho ya bana e hlokang seo.",
};
// Single paragraph for index 10, printed as "11.".
constexpr const char *kSchool10P[] = {
    "Vey e fanwa e le thuso ya thuto. Ho fihla moo molao o dumellang, ha re ikarabelle bakeng sa tahlehelo e "
    "sa tobang kapa e latelang, mme boikarabello ba rona kaofela ho Sekolo dikgweding dife kapa dife tse "
    "leshome le metso e mmedi bo lekanyeditswe ho ditefo tseo Sekolo se re lefileng tsona nakong eo. Ha ho letho "
    "maemong ana le fokotsang boikarabello bo ke keng ba fokotswa ke molao.",
};
// Single paragraph for index 11, printed as "12.".
constexpr const char *kSchool11P[] = {
    "Maemo ana a laolwa ke melao ya Rephaboliki ya Afrika Borwa. Sekolo se naheng e nngwe se boloka le "
    "tshireletso ya molao ofe kapa ofe o tlamang wa naha ya sona. Mahlakore a tla qala ka ho leka ho rarolla "
    "qabang efe kapa efe ka botshepehi pele a ya lekgotleng.",
};
// Single paragraph for index 12, the last school entry, printed as "13.".
constexpr const char *kSchool12P[] = {
    "Ka ho theha akhaonto ya sekolo, motho ya ingodisang o netefatsa hore o badile Maemo le Dipehelo tsena tsa "
    "ho Ingolisa ha Sekolo, hore o na le matla a ho a amohela lebitsong la Sekolo, le hore Sekolo se a amohela.",
};
// School table of 13 entries. Index 1 is the one entry that binds bullets with empty paragraphs.
// The titles are shifted by one against the index, because index 0 carries its own number inside
// kSchool0P.
constexpr TermsSection kSchool[] = {
    {.title = "Lumivra (Vey) — Maemo le Dipehelo tsa ho Ingolisa ha Sekolo", .paragraphs = kSchool0P,
     .bullets = {}},
    {.title = "2. Ditlhaloso", .paragraphs = {}, .bullets = kSchool1B},
    {.title = "3. Ho Tshwaneleha le Phihlello", .paragraphs = kSchool2P, .bullets = {}},
    {.title = "4. Boikarabello ba Sekolo", .paragraphs = kSchool3P, .bullets = kSchool3B},
    {.title = "5. Tumello ya Motswadi/Mohlokomedi", .paragraphs = kSchool4P, .bullets = {}},
    {.title = "6. Lekunutu la Datha le Tshireletso ya Bana", .paragraphs = kSchool5P, .bullets = {}},
    {.title = "7. Dibaka, Ditefo le ho Lefiswa", .paragraphs = kSchool6P, .bullets = {}},
    {.title = "8. Ejensi ya Sekolo", .paragraphs = kSchool7P, .bullets = {}},
    {.title = "9. Thepa ya Bohlale", .paragraphs = kSchool8P, .bullets = {}},
    {.title = "10. Nako, ho Hlakola le ho Fedisa", .paragraphs = kSchool9P, .bullets = {}},
    {.title = "11. Moedi wa Boikarabello", .paragraphs = kSchool10P, .bullets = {}},
    {.title = "12. Molao o Laolang", .paragraphs = kSchool11P, .bullets = {}},
    {.title = "13. Kamohelo", .paragraphs = kSchool12P, .bullets = {}},
};

// Binds each whole role table to its RoleTermsContent field. Being constexpr, the object and
// everything it points at must be constant expressions; string literals and the constexpr arrays
// above meet that. The designators must follow RoleTermsContent's member order. The object has
// internal linkage, so only roleTerms() exposes it.
constexpr RoleTermsContent kRoleTerms = {
    .student = kStudent,
    .teacher = kTeacher,
    .parent = kParent,
    .school = kSchool,
};

} // namespace

// Returns the single shared content object. It is constexpr with static storage duration, so it is
// constant-initialized: it is ready before any dynamic initialization, including static
// initializers in other translation units. It lives for the whole program, so the returned
// reference never dangles, and the const reference gives callers no way to modify the text.
const RoleTermsContent &roleTerms()
{
    // Returns by reference, so every call yields the same object at the same address rather than a
    // new value.
    return kRoleTerms;
}

} // namespace lumivra::content_st
