/*
 * Defines the zu-namespace text of the become-an-agent page as constexpr data and exposes it
 * through becomeAgent(). String lists and three-cell table rows are declared first, then the
 * tables, the seven steps and the benefit groups that point at them, and finally kContent, which
 * points at the steps and groups. Any array must appear above the initializer that names it. The
 * layout, step numbers, row counts and dollar amounts match the en file, and nothing here can
 * change at run time.
 */
#include "features/shared/become_agent/content/BecomeAgentContent.h"

namespace lumivra::content_zu {

namespace {

// These are the bullets for step 3 only, five lines as in the other files; the remaining steps
// pass {} for .bullets.
constexpr const char *kSharingChannels[] = {
    "Abazali esangweni lesikole, ekilabhini yezemidlalo, esontweni noma eqenjini lomphakathi",
    "Othisha nothishanhloko ezikoleni ozaziyo",
    "Amaqembu e-WhatsApp nezingxoxo zomndeni — ngemvume yabantu",
    "Amakhasi akho ezinkundla zokuxhumana, usebenzisa amaphosta namakhadi ebhizinisi ku-Izinsiza ezengeziwe",
    "Imihlangano yabazali, imikhosi yesikole nezikhungo zokufundisa",
};

// Each row is a three-cell std::array in the same order and with the same prices as the en table.
// The commission cell is 10% of the price cell and is written by hand, for example $130 a year
// gives $13.00 a year. Editing a price means editing its commission cell too.
constexpr std::array<const char *, 3> kCommissionRows[] = {
    {"Isiliva (umfundi)", "$3 / ngenyanga", "$0.30 / ngenyanga"},
    {"Igolide (umfundi)", "$6 / ngenyanga", "$0.60 / ngenyanga"},
    {"Iplatinamu (umfundi, uthisha noma umenzeli)", "$13 / ngenyanga", "$1.30 / ngenyanga"},
    {"Iplatinamu, ikhokhwa ngonyaka", "$130 / ngonyaka", "$13.00 / ngonyaka"},
    {"Isikhala sesikole", "$13 ngesikhala / ngenyanga", "$1.30 ngesikhala / ngenyanga"},
};
// The header order, plan then price then commission, must match every commission row. Only step 4
// points here.
constexpr BecomeAgentDataTableContent kCommissionTable = {
    .header = {"Uhlelo", "Obhalisile ukhokha", "Wena uzuza (10%)"},
    .rows = kCommissionRows,
};

// The second row is split across two source lines but is still a single three-cell array; the
// third cell is the string on the following line. Line breaks inside a braced initializer do not
// change the element count, so the layout is purely for width.
constexpr std::array<const char *, 3> kPayoutRows[] = {
    {"Isivumelwano Sokudlulisela esisayiniwe", "Sifunde futhi usisayine kulolu hlelo", "Izilungiselelo"},
    {"Imininingwane yasebhange", "Inombolo ye-akhawunti nemininingwane ye-routing, ye-ACH noma ye-SWIFT",
     "Phatha i-akhawunti"},
    {"Ifomu lentela", "I-IRS 1099-NEC (izakhamuzi zase-US) noma i-W-8BEN (bonke abanye)", "Phatha i-akhawunti"},
};
// This is the header for the payout rows: item, details, and where it is entered. Step 5 reaches
// it through .table.
constexpr BecomeAgentDataTableContent kPayoutTable = {
    .header = {"Esikudingayo", "Imininingwane", "Kuphi ohlelweni"},
    .rows = kPayoutRows,
};

// Steps keep their hand-written .number in array order, so adding or moving one means renumbering
// the rest. Step 3's closing line is two adjacent literals joined into one string; the space
// ending the first keeps the words apart, and the inner double quotes are escaped. Steps that omit
// .table or .closingLine get null pointers by value-initialization. Step 4's note matches the
// table: 200 seats at $1.30 is $260 a month.
constexpr BecomeAgentStepContent kSteps[] = {
    {.number = 1,
     .title = "Hamba Kulo Lonke Uhlelo",
     .body = "Yazi i-Vey ngaphakathi ngaphambi kokuthi uyincome. Vula amaphothali okubonisa bese uhlola lokho "
             "abafundi, abazali, othisha nezikole abakubonayo: izifundo, ifoniksi, ukufunda, uNilo namathuluzi "
             "omsebenzi wasekhaya. Imindeni ithemba abenzeli abakwazi ukuphendula imibuzo yayo ngokwethembeka.",
     .bullets = {}},
    {.number = 2,
     .title = "Imithetho Yezingane Nemigomo",
     .body = "I-Vey isetshenziswa yizingane, ngakho funda ngokucophelela imigomo yabafundi, yabazali neyezikole "
             "kanye neSivumelwano Sokudlulisela. Khuthaza i-Vey kubazali, othisha nezikole kuphela, ungalokothi "
             "uyikhuthaze ngqo ezinganeni, futhi ungalokothi uqoqe imininingwane yomuntu siqu yengane. "
             "Yethembeka ngamanani nangalokho uhlelo ngalunye oluhlanganisayo.",
     .bullets = {}},
    {.number = 3,
     .title = "Qala Ukwabelana Ngesixhumanisi Sakho",
     .body = "Uma usisayinile isivumelwano uthola ikhodi yakho yomenzeli. Yabelana ngayo kanye nesixhumanisi "
             "sokudawuniloda ukuze wonke umndeni noma isikole esibhalisa ngekhodi yakho sixhunywe kuwe. Izindawo "
             "ezinhle zokwabelana ngayo:",
     .bullets = kSharingChannels,
     .closingLine = "Njalo buza ngaphambi kokwengeza abantu emaqenjini noma ezinhlwini, futhi uhloniphe "
                    "u-\"cha ngiyabonga\"."},
    {.number = 4,
     .title = "Zuza u-10% Inyanga Nenyanga",
     .body = "Uzuza u-10% wentengo ephelele yokubhalisela yabo bonke ababhalisile beSiliva, beGolide noma "
             "bePlatinamu ababhalisa ngekhodi yakho, inyanga ngayinye, isikhathi eside nje besabhalisile — "
             "kuhlanganise nokuvuselelwa.",
     .bullets = {},
     .closingLine = nullptr,
     .table = &kCommissionTable,
     .footnote = "Amanani angamadola ase-US. Izinhlelo zamahhala nezeThusi, imali ebuyiselwayo nentela akuzuzisi "
                 "ikhomishini.",
     .noteLead = "Isibonelo:",
     .noteText = "isikole esinezikhala zabafundi ezingu-200 ngentengo yanyanga zonke sikuzuzisa u-$260 "
                 "inyanga nenyanga."},
    {.number = 5,
     .title = "Khokhelwa",
     .body = "Ikhomishini ihlanganiswa inyanga ngenyanga erekhodini lakho lekhomishini futhi ikhokhwe ngemva "
             "kokuphela kwenyanga ngayinye, uma le mininingwane isigciniwe:",
     .bullets = {},
     .closingLine = nullptr,
     .table = &kPayoutTable},
    {.number = 6,
     .title = "Sebenzisa Izinsiza Zakho",
     .body = "Yenza ikhadi lebhizinisi noma iphosta enegama lakho, ikhodi nemininingwane yokuxhumana "
             "ku-Izinsiza ezengeziwe, ufunde izeluleko zosuku zeNxusa le-Vey, futhi usebenzise amaphothali "
             "okubonisa ukuze ukhombise umndeni noma isikole uhlelo ngemizuzu embalwa.",
     .bullets = {}},
    {.number = 7,
     .title = "Khula Ukhuphuke Ebhodini Labaphambili",
     .body = "Qhubeka usiza imindeni nezikole, ulandelele ngomusa, futhi ubuke ukuthengisa kwakho kukhula. "
             "Abenzeli abaneplatinamu bangabona ibhodi labaphambili, balandele isikhundla sabo uma beqhathaniswa "
             "nabanye abenzeli futhi benze ikhodi yabo yomenzeli ngendlela yabo.",
     .bullets = {}},
};

// These lines sit under the first benefit heading through kBenefitGroups.
constexpr const char *kIncomeLines[] = {
    "Ikhomishini engu-10% inyanga ngayinye kubo bonke ababhalisile abakhokhayo obadlulisayo",
    "Imali engenayo eqhubekayo isikhathi eside nje ababhalisile bakho besabhalisile",
    "Irekhodi lekhomishini elicacile, inyanga ngenyanga",
};
constexpr const char *kFreedomLines[] = {
    "Sebenza nini futhi kuphi lapho uthanda khona, eceleni komsebenzi wakho noma kwezifundo zakho",
    "Ayikho impahla yokuthenga futhi awekho amanani okumele uwafinyelele",
    "Ukufinyelela kwomenzeli kumahhala ukuqala",
};
constexpr const char *kSupportLines[] = {
    "Amakhadi ebhizinisi namaphosta asenziwe kakade anemininingwane yakho",
    "Amaphothali okubonisa ukukhombisa zonke izingxenye zohlelo",
    "Izeluleko zosuku zokuthengisa ngokuziphatha okuhle ezikoleni nasemindenini",
};
constexpr const char *kImpactLines[] = {
    "Siza izingane zifunde ukuthi zifunda kanjani",
    "Nika abazali nothisha amathuluzi angcono okuzisekela",
    "Letha amaqhinga aqinile okufunda ezikoleni zomphakathi wakho",
};
// The four groups follow the same order as the other language files. Each pairs a heading with one
// of the line arrays above, which must be declared before this initializer.
constexpr BecomeAgentBenefitGroupContent kBenefitGroups[] = {
    {.name = "Imali engenayo", .lines = kIncomeLines},
    {.name = "Inkululeko", .lines = kFreedomLines},
    {.name = "Ukusekelwa", .lines = kSupportLines},
    {.name = "Umthelela", .lines = kImpactLines},
};

// This top-level object is returned by becomeAgent(). Two bodies contain the {role} token in
// parentheses. The token is kept character for character as in the other files, while only the
// text around it differs.
constexpr BecomeAgentContent kContent = {
    .title = "Indlela Yokuba Ngumenzeli we-Vey",
    .subtitle = "Yabelana ngohlelo olusiza izingane zifunde ukuthi zifunda kanjani, futhi uzuze ikhomishini "
                "yanyanga zonke ngawo wonke umndeni nesikole osilethayo ku-Vey.",
    .introBody = "Wonke umzali ufuna ingane yakhe yenze kahle esikoleni, futhi sonke isikole sifuna imiphumela "
                 "engcono. Njengomenzeli we-Vey ubethula kuhlelo olufundisa abafundi ukuthi bafunda kanjani, futhi "
                 "wakha imali engenayo eqhubekayo ngesikhathi ukwenza lokho.",
    .whatAgentDoesHeading = "Lokho Umenzeli we-Vey Akwenzayo",
    .whatAgentDoesBody = "Umenzeli we-Vey ungumlingani wokudlulisela ozimele. Wabelana ngohlelo nabazali, othisha "
                         "nezikole usebenzisa ikhodi yakho yomenzeli, futhi uzuza u-10% wentengo ephelele "
                         "yokubhalisela inyanga ngayinye isikhathi eside nje obhalisile ngamunye omdlulisele "
                         "esabhalisile.",
    .stepsHeading = "Izinyathelo Zokuba Ngumenzeli we-Vey",
    .steps = kSteps,
    .benefitsTitle = "Izinzuzo Zokuba Ngumenzeli we-Vey",
    .benefitGroups = kBenefitGroups,
    .alreadyAgentTitle = "Sewuvele ungumenzeli!",
    .alreadyAgentAgentBody = "Iya kuphothali Yomenzeli ukuze ubone ikhodi yakho, isikhundla sakho ebhodini "
                             "labaphambili nekhomishini yakho.",
    .alreadyAgentOtherBody = "I-akhawunti yakho ({role}) nayo inokufinyelela kwomenzeli. Shintshela kuyo noma nini.",
    .goToAgentPortal = "Iya kuphothali Yomenzeli",
    .sameAccountTitle = "Sebenzisa i-akhawunti yakho esekhona",
    .sameAccountBody = "Lokhu kwengeza ukufinyelela kwomenzeli ku-akhawunti yakho esekhona ({role}) — asikho "
                       "isidingo sokubhalisa ngokwehlukile noma sokusebenzisa i-imeyili ehlukile.",
    .sameAccountButton = "Engeza ukufinyelela kwomenzeli",
    .signUpLabel = "Bhalisa njengomenzeli",
    .footer = "Abenzeli bangosonkontileka abazimele. Ikhomishini ikhokhwa ngaphansi kweSivumelwano Sokudlulisela "
              "se-Vey.",
};

} // namespace

// Returns a reference to this file's kContent, which has static storage, so the reference never
// dangles. The en, es and st files define the same function in their own namespaces; the caller
// selects the language through the namespace.
const BecomeAgentContent &becomeAgent()
{
    return kContent;
}

} // namespace lumivra::content_zu
