/*
 * Defines the st-namespace text of the become-an-agent page as constexpr data and exposes it
 * through becomeAgent(). The data is built bottom-up: string lists and three-cell rows first, then
 * the tables, steps and benefit groups that point at them, then kContent tying everything
 * together. Since every initializer names arrays by identifier, an array must be declared above
 * whatever points at it. The structure, step count, row counts and dollar figures match the en
 * file; only the words change, and the whole object is read-only.
 */
#include "features/shared/become_agent/content/BecomeAgentContent.h"

namespace lumivra::content_st {

namespace {

// The fourth bullet is written as two adjacent string literals, which the compiler joins into one
// string, so this array still holds five bullets. The trailing space at the end of the first
// literal keeps the two words apart after joining; removing it would run them together. Like the
// other files, only step 3 uses this array.
constexpr const char *kSharingChannels[] = {
    "Batswadi hekeng ya sekolo, tlelabong ya dipapadi, kerekeng kapa sehlopheng sa setjhaba",
    "Matitjhere le mesuwehlooho dikolong tseo o di tsebang",
    "Dihlopha tsa WhatsApp le meqoqo ya lelapa — ka tumello ya batho",
    "Maqephe a hao a mecha ya ditaba tsa setjhaba, o sebedisa diphousetara le dikarete tsa kgwebo ho "
    "Disebediswa tse eketsehileng",
    "Dikopano tsa batswadi, mekete ya sekolo le ditsi tsa thuto ya tlatsetso",
};

// Rows are three-cell std::array values, ordered and priced as in the en table, with a decimal
// point as in the en file. The third cell is 10% of the second, typed by hand: $3 gives $0.30 and
// $13 per seat gives $1.30 per seat. A row with fewer strings would leave null cells, so keep
// three per row.
constexpr std::array<const char *, 3> kCommissionRows[] = {
    {"Silefera (moithuti)", "$3 / ka kgwedi", "$0.30 / ka kgwedi"},
    {"Kgauta (moithuti)", "$6 / ka kgwedi", "$0.60 / ka kgwedi"},
    {"Platinamo (moithuti, titjhere kapa moemedi)", "$13 / ka kgwedi", "$1.30 / ka kgwedi"},
    {"Platinamo, e lefuwang ka selemo", "$130 / ka selemo", "$13.00 / ka selemo"},
    {"Sebaka sa sekolo", "$13 ka sebaka / ka kgwedi", "$1.30 ka sebaka / ka kgwedi"},
};
// The header cells must stay in the same column order as the commission rows. Step 4 points here
// through .table.
constexpr BecomeAgentDataTableContent kCommissionTable = {
    .header = {"Moralo", "Ya ingodisitseng o lefa", "Wena o fumana (10%)"},
    .rows = kCommissionRows,
};

// Payout requirements in three cells per row: item, details, and the screen where it is set. Step
// 5 is the only step that points at this table.
constexpr std::array<const char *, 3> kPayoutRows[] = {
    {"Tumellano ya ho Romela e saennweng", "E bale mme o e saene ho app", "Disetting"},
    {"Dintlha tsa banka", "Nomoro ya akhaonto le dintlha tsa routing, ACH kapa SWIFT", "Laola akhaonto"},
    {"Foromo ya lekgetho", "IRS 1099-NEC (baahi ba US) kapa W-8BEN (bohle ba bang)", "Laola akhaonto"},
};
constexpr BecomeAgentDataTableContent kPayoutTable = {
    .header = {"Seo re se hlokang", "Dintlha", "Hokae ho app"},
    .rows = kPayoutRows,
};

// Seven steps, shown in array order, each with its .number set by hand, so a reorder needs manual
// renumbering. Steps 3 to 5 use the optional fields; the others omit them and get null pointers by
// value-initialization. Step 3's closing line escapes its inner double quotes with backslashes.
// Step 4's note repeats the table arithmetic: 200 seats times $1.30 is $260 a month.
constexpr BecomeAgentStepContent kSteps[] = {
    {.number = 1,
     .title = "Tsamaya App Yohle",
     .body = "Tseba Vey ho tloha kahare pele o e kgothaletsa. Bula dipotale tsa pontsho mme o hlahlobe seo "
             "baithuti, batswadi, matitjhere le dikolo ba se bonang: dithuto, fonikse, ho bala, Nilo le "
             "disebediswa tsa mosebetsi wa lapeng. Malapa a tshepa baemedi ba kgonang ho araba dipotso tsa ona "
             "ka botshepehi.",
     .bullets = {}},
    {.number = 2,
     .title = "Melao ya Bana le Maemo",
     .body = "Vey e sebediswa ke bana, kahoo bala ka hloko maemo a baithuti, a batswadi le a dikolo le Tumellano "
             "ya ho Romela. Kgothaletsa Vey feela ho batswadi, matitjhere le dikolo, le ka mohla o se ke wa e "
             "kgothaletsa ka kotloloho ho bana, mme le ka mohla o se ke wa bokella dintlha tsa botho tsa ngwana. "
             "E ba le botshepehi ka ditheko le ka seo moralo ka mong o se kenyeletsang.",
     .bullets = {}},
    {.number = 3,
     .title = "Qala ho Arolelana Lehokela la Hao",
     .body = "Ha o se o saennetse tumellano o fumana khoutu ya hao ya moemedi. E arolelane hammoho le lehokela la "
             "ho jarolla hore lelapa le leng le le leng kapa sekolo se ingodisang ka khoutu ya hao se hokahanngwe "
             "le wena. Dibaka tse ntle tsa ho e arolelana:",
     .bullets = kSharingChannels,
     .closingLine = "Kamehla botsa pele o kenya batho dihlopheng kapa mananeng, mme o hlomphe \"tjhe ke a leboha\"."},
    {.number = 4,
     .title = "Fumana 10% Kgwedi le Kgwedi",
     .body = "O fumana 10% ya theko e feletseng ya ho ingolisa ya ya ingodisitseng e mong le e mong wa Silefera, "
             "Kgauta kapa Platinamo ya ingodisitseng ka khoutu ya hao, kgwedi le kgwedi, nako yohle eo ba ntseng "
             "ba ingodisitse — ho kenyeletswa ditsosoloso.",
     .bullets = {},
     .closingLine = nullptr,
     .table = &kCommissionTable,
     .footnote = "Ditjhelete ka didolara tsa US. Merero ya Mahala le ya Boronse, ditjhelete tse kgutliswang le "
                 "makgetho ha di fumanele khomishene.",
     .noteLead = "Mohlala:",
     .noteText = "sekolo se nang le dibaka tsa baithuti tse 200 ka theko ya kgwedi le kgwedi se o fumanela $260 "
                 "kgwedi le kgwedi."},
    {.number = 5,
     .title = "Lefuwa",
     .body = "Khomishene e kopanngwa kgwedi ka kgwedi rekotong ya hao ya khomishene mme e lefuwa kamora qetello "
             "ya kgwedi ka nngwe, ha dintlha tsena di se di bolokilwe:",
     .bullets = {},
     .closingLine = nullptr,
     .table = &kPayoutTable},
    {.number = 6,
     .title = "Sebedisa Disebediswa tsa Hao",
     .body = "Etsa karete ya kgwebo kapa phousetara e nang le lebitso la hao, khoutu le dintlha tsa ho ikopanya "
             "ho Disebediswa tse eketsehileng, bala malebela a letsatsi a Moemedi wa Vey, mme o sebedise "
             "dipotale tsa pontsho ho bontsha lelapa kapa sekolo app ka metsotso e mmalwa.",
     .bullets = {}},
    {.number = 7,
     .title = "Hola mme o Nyolohe Lethathamong la ba Etellang Pele",
     .body = "Tswela pele ho thusa malapa le dikolo, latela ka mosa, mme o shebelle thekiso ya hao e hola. Baemedi "
             "ba Platinamo ba ka bona lethathamo la ba etellang pele, ba latela boemo ba bona ha ba bapiswa le "
             "baemedi ba bang mme ba fetola khoutu ya bona ya moemedi kamoo ba ratang kateng.",
     .bullets = {}},
};

// These lines sit under the first benefit heading through kBenefitGroups below.
constexpr const char *kIncomeLines[] = {
    "Khomishene ya 10% kgwedi le kgwedi ho ya ingodisitseng e mong le e mong ya lefang eo o mo romelang",
    "Lekeno le phetwang nako yohle eo ba ingodisitseng ba hao ba ntseng ba ingodisitse",
    "Rekoto ya khomishene e hlakileng, kgwedi ka kgwedi",
};
constexpr const char *kFreedomLines[] = {
    "Sebetsa neng le hokae moo o ratang, hammoho le mosebetsi kapa dithuto tsa hao",
    "Ha ho thepa eo o tlamehang ho e reka mme ha ho dipheo tseo o tlamehang ho di fihlella",
    "Phihlello ya moemedi ke ya mahala ho qala",
};
constexpr const char *kSupportLines[] = {
    "Dikarete tsa kgwebo le diphousetara tse seng di entswe tse nang le dintlha tsa hao",
    "Dipotale tsa pontsho ho bontsha karolo e nngwe le e nngwe ya app",
    "Malebela a letsatsi ka ho rekisa ka boitshwaro bo botle ho dikolo le malapa",
};
constexpr const char *kImpactLines[] = {
    "Thusa bana ho ithuta kamoo ba ka ithutang kateng",
    "Fa batswadi le matitjhere disebediswa tse betere tsa ho ba tshehetsa",
    "Tlisa maqheka a matla a ho ithuta dikolong tsa setjhaba sa hao",
};
// The four groups keep the same order as the other language files. Each .name pairs with one of
// the line arrays above, which therefore have to be declared earlier in the file.
constexpr BecomeAgentBenefitGroupContent kBenefitGroups[] = {
    {.name = "Lekeno", .lines = kIncomeLines},
    {.name = "Tokoloho", .lines = kFreedomLines},
    {.name = "Tshehetso", .lines = kSupportLines},
    {.name = "Phello", .lines = kImpactLines},
};

// This top-level object is returned by becomeAgent(). The two bodies with a {role} token wrap it
// in parentheses after the noun instead of placing it inside the sentence as the en file does. The
// braces and the word role are kept unchanged, matching the other files.
constexpr BecomeAgentContent kContent = {
    .title = "Kamoo o ka Bang Moemedi wa Vey",
    .subtitle = "Arolelana app e thusang bana ho ithuta kamoo ba ka ithutang kateng, mme o fumane khomishene ya "
                "kgwedi le kgwedi bakeng sa lelapa le leng le le leng le sekolo seo o se tlisang ho Vey.",
    .introBody = "Motswadi e mong le e mong o batla hore ngwana wa hae a sebetse hantle sekolong, mme sekolo se "
                 "seng le se seng se batla diphetho tse betere. O le moemedi wa Vey o ba tsebisa app e rutang "
                 "baithuti kamoo ba ka ithutang kateng, mme o iketsetsa lekeno le phetwang ha o ntse o etsa jwalo.",
    .whatAgentDoesHeading = "Seo Moemedi wa Vey a se Etsang",
    .whatAgentDoesBody = "Moemedi wa Vey ke molekane ya ikemetseng wa ho romela. O arolelana app le batswadi, "
                         "matitjhere le dikolo o sebedisa khoutu ya hao ya moemedi, mme o fumana 10% ya theko e "
                         "feletseng ya ho ingolisa kgwedi le kgwedi nako yohle eo ya ingodisitseng e mong le e "
                         "mong eo o mo rometseng a ntseng a ingodisitse.",
    .stepsHeading = "Mehato ya ho ba Moemedi wa Vey",
    .steps = kSteps,
    .benefitsTitle = "Melemo ya ho ba Moemedi wa Vey",
    .benefitGroups = kBenefitGroups,
    .alreadyAgentTitle = "O se o ntse o le moemedi!",
    .alreadyAgentAgentBody = "E ya Potaleng ya Moemedi ho bona khoutu ya hao, boemo ba hao lethathamong la ba "
                             "etellang pele le khomishene ya hao.",
    .alreadyAgentOtherBody = "Akhaonto ya hao ({role}) le yona e na le phihlello ya moemedi. Fetohela ho yona neng "
                             "kapa neng.",
    .goToAgentPortal = "E ya Potaleng ya Moemedi",
    .sameAccountTitle = "Sebedisa akhaonto ya hao e seng e le teng",
    .sameAccountBody = "Sena se kenya phihlello ya moemedi akhaontong ya hao e seng e le teng ({role}) — ha ho "
                       "hlokahale ho ingodisa ka thoko kapa ho sebedisa imeile e fapaneng.",
    .sameAccountButton = "Kenya phihlello ya moemedi",
    .signUpLabel = "Ingodise o le moemedi",
    .footer = "Baemedi ke dikonteraka tse ikemetseng. Khomishene e lefuwa tlasa Tumellano ya ho Romela ya Vey.",
};

} // namespace

// Returns a reference to kContent; it has static storage duration, so the reference is valid for
// the life of the program and needs no copy. The same function name exists in the en, es and zu
// namespaces, and the namespace a caller uses decides which language it gets.
const BecomeAgentContent &becomeAgent()
{
    return kContent;
}

} // namespace lumivra::content_st
