/*
 * Holds the isiZulu text of the terms shown to each of four account roles (student, teacher,
 * parent and school) as compile-time data. Each role's text is split into arrays of paragraph
 * strings and bullet strings, and each array is paired with a section title in a TermsSection row.
 * The four row tables are gathered into one RoleTermsContent constant, and roleTerms() hands out a
 * reference to it. Everything lives in an anonymous namespace and is constexpr, so no code runs to
 * build it and no other file can reach the arrays except through roleTerms().
 */
#include "features/shared/terms/content/TermsSection.h"

namespace lumivra::content_zu {

namespace {

// Opening paragraphs of the student terms. Adjacent string literals with no comma between them are
// joined by the compiler into one element, so each comma-separated group here is one paragraph.
// This array therefore holds two paragraphs, not five. The escaped quotes stay as literal
// quotation marks in the displayed text.
constexpr const char *kStudent0P[] = {
    "Siyakwamukela ku-Vey! Le migomo ichaza imithetho yokusebenzisa uhlelo lokufunda lwe-Lumivra (Vey) "
    "njengomfundi. Uma uneminyaka engaphansi kuka-18, sicela uyifunde kanye nomzali noma umnakekeli wakho "
    "futhi uqiniseke ukuthi uyavuma ngaphambi kokuthi udale noma usebenzise i-akhawunti yakho.",
    "Uma sithi \"Vey\", \"thina\" noma \"sona\", sisho umshicileli wohlelo lwe-Lumivra (Vey). Uma sithi \"wena\", "
    "sisho umfundi osebenzisa uhlelo.",
};
// Paragraphs for student section 1. Its row in kStudent passes an empty bullets list, so any
// list-like wording must stay inside these prose paragraphs.
constexpr const char *kStudent1P[] = {
    "I-Vey ifundisa abafundi ukuthi bafunde kanjani. Inezifundo ezimfushane ngamaqhinga okufunda nangezinkolelo "
    "onazo ngawe, uhlelo lwefoniksi, isifundo sokufunda, ukuzihlola, Umakhi Wamagama, Ijenali Yezinkolelo, "
    "Idayari Yomsebenzi Wasekhaya noNilo, umsizi wokufunda we-AI. Othisha nabazali bakho bangasebenzisa "
    "amaphothali abo ukunikeza umsebenzi wasekhaya, ukulandela inqubekela phambili yakho nokukuklomelisa nge-XP.",
    "I-Vey ikusiza ukuthi ufunde, kodwa ayithathi isikhundla sesikole sakho, sothisha bakho noma seseluleko "
    "sochwepheshe.",
};
// Single lead-in sentence ending in a colon. It only reads correctly when followed by kStudent2B,
// which the same kStudent row supplies as its bullets. Moving either array to another row would
// leave the sentence dangling.
constexpr const char *kStudent2P[] = {
    "Ukuze abafundi abasebancane baphephe, kusebenza le mithetho yobudala:",
};
// Four bullets that complete the kStudent2P lead-in. The first three state the age bands in rising
// order of restriction (13 and over, 13 to 17 with consent, under 13 managed by an adult or
// school). Keep the numbers consistent with the student paragraphs in kStudent0P and kStudent9P,
// which also refer to the age of 18.
constexpr const char *kStudent2B[] = {
    "Ungaba ne-akhawunti yakho kusukela eminyakeni engu-13.",
    "Uma uphakathi kweminyaka engu-13 no-17, udinga imvume yomzali noma yomnakekeli osemthethweni ukuze "
    "udale futhi usebenzise i-akhawunti yakho.",
    "Uma uneminyaka engaphansi kuka-13, i-akhawunti yakho kumele idalwe futhi iphathwe ngumzali noma "
    "umnakekeli wakho noma yisikole sakho, abanikeza imvume egameni lakho.",
    "I-Vey ingeyokufunda kuphela. Awuvumelekile ukuyisebenzisela noma iyiphi injongo yezohwebo, elimazayo "
    "noma engekho emthethweni.",
};
// Four paragraphs for student section 3, the longest prose block in the student terms. They cover
// the password, the data collected, what linked adults can see, and account deletion. The row has
// no bullets, so the list of collected data is written inline as one sentence.
constexpr const char *kStudent3P[] = {
    "Gcina iphasiwedi yakho iyimfihlo futhi ungavumeli omunye umuntu ukuthi asebenzise i-akhawunti yakho. Uma "
    "ucabanga ukuthi omunye umuntu uyayazi iphasiwedi yakho, yishintshe ku-Izilungiselelo bese utshela umzali "
    "noma uthisha.",
    "Siqoqa kuphela lokho esikudingayo ukuze siqhubele wena i-Vey: igama lakho, ikheli le-imeyili, ulimi "
    "olukhethayo, uhlelo lwakho, i-XP yakho, imiphumela yakho yezifundo neyokuhlolwa, okubhala kumajenali "
    "nakudayari yakho, umsebenzi wasekhaya owuhambisayo nemilayezo yakho. Sisebenzisa lolu lwazi ukuze "
    "sinikeze uhlelo, sikhombise inqubekela phambili yakho kothisha, abazali nesikole abaxhumene ne-akhawunti "
    "yakho, futhi sigcine isevisi iphephile. Asilokothi sithengise imininingwane yakho yomuntu siqu futhi "
    "asikukhombisi izikhangiso.",
    "Umzali noma umnakekeli wakho oxhumene nawe angabona umsebenzi wakho wasekhaya, amagama akho futhi, "
    "ngokufunda kuphela, imilayezo ethunyelwa kuwe. Othisha bakho bangabona umsebenzi owuhambisa "
    "emakilasini abo.",
    "Wena, noma umzali noma umnakekeli wakho, ningayisusa i-akhawunti yakho noma nini ku-Izilungiselelo. "
    "Ukuyisusa kususa idatha yakho unomphela futhi akunakuhlehliswa. Izindlela zethu zobumfihlo zilandela "
    "uMthetho Wokuvikelwa Kolwazi Lomuntu Siqu (POPIA) eNingizimu Afrika kanye ne-Children's Online Privacy "
    "Protection Act (COPPA) nemithetho ehlobene nayo e-United States.",
};
// Lead-in ending with a colon for the student conduct rules. The bullets in kStudent4B begin in
// lower case and finish the sentence begun here.
constexpr const char *kStudent4P[] = {
    "Yiba nomusa, wethembeke futhi uhloniphe ku-Vey. Uma usebenzisa uhlelo uyavuma ukuthi ngeke:",
};
// Six conduct bullets. Each begins in lower case and ends with a semicolon, except the last, which
// ends with a full stop, so the list reads as one sentence. A bullet added at the end must move
// that full stop.
constexpr const char *kStudent4B[] = {
    "uxhaphaze, usongele, uthuke noma uhlaze noma ubani, noma uthumele imilayezo eluhlaza, enenzondo noma "
    "engafanele;",
    "wabelane ngemininingwane yakho siqu njengekheli lakho lasekhaya noma inombolo yocingo nabantu "
    "ongabazi;",
    "uzenze omunye umuntu noma usebenzise i-akhawunti yomunye umuntu;",
    "ukopishe, uthengise noma wabelane ngezifundo, amavidiyo noma okunye okuqukethwe kwe-Vey ngaphandle "
    "kohlelo;",
    "uzame ukwephula, ukugqekeza noma ukugcwalisa ngokweqile uhlelo, noma ukudlula uhlelo oluvula isici;",
    "uhambise umsebenzi owenziwe nguNilo noma ngomunye umuntu sengathi ngowakho ngokuphelele uma uthisha wakho "
    "engakuvumelanga.",
};
// Two paragraphs on paid plans as seen by a student. They name the four paid tiers and state that
// only an adult with payment rights can buy. The rules on renewal, cancellation and refunds are
// repeated in the teacher, parent and school text, so a change in one role's wording has no effect
// on the others.
constexpr const char *kStudent5P[] = {
    "Ezinye izici ze-Vey zidinga uhlelo olukhokhelwayo (Ithusi, Isiliva, Igolide noma Iplatinamu). Umzali, "
    "umnakekeli noma omunye umuntu omdala onemvume yokukhokha kuphela ongakuthengela uhlelo. Izinhlelo "
    "zivuseleleka ngokuzenzakalelayo inyanga ngayinye noma unyaka ngamunye zize zikhanselwe, futhi izinkokhelo "
    "ziphathwa ngumhlinzeki wethu wezinkokhelo, i-Stripe; asilokothi sibone noma sigcine izinombolo "
    "zamakhadi eziphelele.",
    "Ukukhansela kumisa izinkokhelo zesikhathi esizayo; uhlelo lwakho luhlala lusebenza kuze kube sekupheleni "
    "kwesikhathi esesikhokhelwe. Asibuyisi imali yengxenye yesikhathi ngaphandle uma umthetho udinga lokho. "
    "Amanani aboniswa ngamadola ase-US ngaphambi kokuthi ukhokhe.",
};
// Two paragraphs describing the AI study helper for students: where typed or photographed input is
// sent, and a warning to check answers and keep private details out of chats.
constexpr const char *kStudent6P[] = {
    "UNilo ngumsizi wobuhlakani bokwenziwa (AI) osiza ngomsebenzi wasekhaya, ukubuyekeza, ifoniksi nezifundo "
    "zesikole. Lokho okubhalayo noma okuthwebula uNilo kuthunyelwa kumhlinzeki wesevisi ye-AI ukuze kukhiqizwe "
    "impendulo futhi akusetshenziswa yithina ukukukhangisela.",
    "UNilo angenza amaphutha. Njalo hlola izimpendulo ezibalulekile kuthisha wakho noma encwadini yakho, futhi "
    "ungalokothi wabelane noNilo ngemininingwane eyimfihlo njengamaphasiwedi, amakheli noma izinombolo zocingo.",
};
// Two paragraphs on messaging and safety. They state that a linked parent or guardian can read
// messages sent to the student, which matches the teacher bullet in kTeacher5B about the same
// visibility.
constexpr const char *kStudent7P[] = {
    "Ezinhlelweni ezinemilayezo ungaxoxa nothisha bakho, abazali bakho nabanye abantu abaxhumene nawe "
    "kulolu hlelo. Imilayezo ayiyona imfihlo kumzali noma kumnakekeli wakho oxhumene nawe, ongafunda "
    "imilayezo ethunyelwa kuwe.",
    "Uma kukhona ku-Vey okwenza uzizwe ungaphephile noma ungakhululekile, yeka, utshele umzali, uthisha noma "
    "omunye umuntu omdala omethembayo, bese usazisa ngebhokisi leziPhakamiso ku-Izilungiselelo. Singasusa "
    "okuqukethwe futhi simise ama-akhawunti aphula le mithetho.",
};
// Two paragraphs on changes to the terms and on suspending or closing accounts, for student
// section 8.
constexpr const char *kStudent8P[] = {
    "Singabuyekeza i-Vey nale migomo ngezikhathi ezithile. Uma senza ushintsho olubalulekile, sizokutshela "
    "kulolu hlelo, futhi ukuqhubeka usebenzisa i-Vey kusho ukuthi uyamukela imigomo ebuyekeziwe.",
    "Singamisa noma sivale i-akhawunti ephula le migomo noma ebeka abanye abasebenzisi engozini. Ungayeka "
    "ukusebenzisa i-Vey futhi ususe i-akhawunti yakho noma nini.",
};
// Closing acknowledgement for students as one paragraph. It points back to the privacy terms in
// kStudent3P ("described above"), so it assumes that section comes earlier in kStudent.
constexpr const char *kStudent9P[] = {
    "Ngokudala noma ngokusebenzisa i-akhawunti yomfundi, uyaqinisekisa ukuthi uyifundile futhi uyiqondile le "
    "Migomo Yokusebenzisa Yomfundi nezindlela zethu zobumfihlo ezichazwe ngenhla, nokuthi, uma uneminyaka "
    "engaphansi kuka-18, umzali noma umnakekeli wakho uyifunde nawe futhi uyavumelana nayo.",
};
// Student section table, read from first row to last. Row 0 is the unnumbered document heading,
// and rows 1 to 9 carry titles numbered 1 to 9. The fields in each row must stay in the struct's
// declaration order, because C++ designated initializers require it. An empty {} leaves that list
// with no entries.
constexpr TermsSection kStudent[] = {
    {.title = "Imigomo Yokusebenzisa Yomfundi", .paragraphs = kStudent0P, .bullets = {}},
    {.title = "1. Mayelana ne-Vey", .paragraphs = kStudent1P, .bullets = {}},
    {.title = "2. Ubani Ongasebenzisa i-Vey", .paragraphs = kStudent2P, .bullets = kStudent2B},
    {.title = "3. I-akhawunti Yakho Nobumfihlo", .paragraphs = kStudent3P, .bullets = {}},
    {.title = "4. Ukusebenzisa Inkundla", .paragraphs = kStudent4P, .bullets = kStudent4B},
    {.title = "5. Ukukhokha (kwabafundi)", .paragraphs = kStudent5P, .bullets = {}},
    {.title = "6. UNilo, Umsizi Wethu Wokufunda we-AI", .paragraphs = kStudent6P, .bullets = {}},
    {.title = "7. Imilayezo Nokuphepha", .paragraphs = kStudent7P, .bullets = {}},
    {.title = "8. Izinguquko Nokuvala I-akhawunti Yakho", .paragraphs = kStudent8P, .bullets = {}},
    {.title = "9. Ukuvuma Kwakho", .paragraphs = kStudent9P, .bullets = {}},
};

// Opening paragraphs of the teacher acceptable-use policy. There are two elements: the scope
// statement, then the definitions of "we" and "you" with escaped quotation marks.
constexpr const char *kTeacher0P[] = {
    "Le Nqubomgomo Yokusebenzisa Okwamukelekile ichaza ukuthi othisha bangalusebenzisa kanjani uhlelo lwe-Lumivra "
    "(Vey) (\"Vey\"). Ngokudala i-akhawunti kathisha uyavuma ukuyilandela, kanye nezinqubomgomo zesikole "
    "sakho nomthetho wendawo lapho ufundisa khona.",
    "Kule nqubomgomo \"thina\" kusho umshicileli we-Vey futhi \"wena\" kusho uthisha ophethe le akhawunti.",
};
// Purpose paragraph for teacher section 1. It mentions that messaging comes only with the Platinum
// plan, and the billing paragraph in kTeacher10P states the same thing.
constexpr const char *kTeacher1P[] = {
    "I-Vey inika othisha amathuluzi okuphatha amakilasi, ukunikeza nokubuyekeza umsebenzi wasekhaya "
    "onezinamathiselo, ukwabela amagama, ukunikeza i-XP futhi, ohlelweni lwePlatinamu, ukuthumela imilayezo "
    "kubafundi nabazali. Le nqubomgomo ikhona ukuze ivikele abafundi, abazali, othisha nezikole, nokugcina "
    "inkundla iyindawo ephephile yokufunda.",
};
// Lead-in paragraph for teacher section 2. Unlike the student lead-ins, it ends with a full stop,
// and the kTeacher2B bullets that follow are full imperative sentences.
constexpr const char *kTeacher2P[] = {
    "Sebenzisa i-akhawunti yakho kathisha kuphela ngezinjongo ezisemthethweni zokufundisa futhi uziphathe "
    "ku-Vey njengoba ubungaziphatha ekilasini lakho.",
};
// Four bullets on professional use, each a complete sentence starting with a capital and ending
// with a full stop.
constexpr const char *kTeacher2B[] = {
    "Dala amakilasi futhi wengeze abafundi kuphela uma ubafundisa noma unegunya lesikole sakho lokwenza lokho.",
    "Nikeza umsebenzi wasekhaya, impendulo nemiklomelo ye-XP enobulungisa, efanele iminyaka futhi ehlobene "
    "nokufunda.",
    "Gcina izwi lakho lingelobungcweti futhi linenhlonipho kukho konke okubhalayo.",
    "Ungasebenzisi i-Vey ukukhangisa, ukuthengisa noma ukukhuthaza imikhiqizo noma izinsiza kubafundi noma "
    "kubazali.",
};
// One-sentence statement of the teacher's responsibility for the account, followed in the same row
// by the three steps in kTeacher3B.
constexpr const char *kTeacher3P[] = {
    "Unesibopho sakho konke okwenziwa nge-akhawunti yakho.",
};
// Three account-security steps for teachers. The last one asks the teacher to tell both the
// service and the school.
constexpr const char *kTeacher3B[] = {
    "Sebenzisa iphasiwedi eqinile, uyigcine iyimfihlo futhi ungabelani nge-akhawunti yakho nozakwenu noma "
    "nabafundi.",
    "Phuma kumakhompyutha okwabelwana ngawo.",
    "Shintsha iphasiwedi yakho ngokushesha, futhi usitshele kanye nesikole sakho, uma ukholwa ukuthi "
    "i-akhawunti yakho ifinyelelwe ngomunye umuntu.",
};
// Two-sentence paragraph naming the kinds of child data a teacher can see, and requiring that it
// be kept confidential. The handling rules follow in kTeacher4B.
constexpr const char *kTeacher4P[] = {
    "Nge-Vey ungabona imininingwane yomuntu siqu mayelana nezingane, njengamagama, amakhodi omuntu siqu, "
    "umsebenzi wasekhaya, amamaki nemilayezo. Kumele uyiphathe njengeyimfihlo.",
};
// Five data-handling bullets. The fourth lists the same South African and United States data laws
// that the parent and school text cite, plus FERPA, which the student text does not mention.
constexpr const char *kTeacher4B[] = {
    "Sebenzisa imininingwane yabafundi kuphela ukufundisa nokusekela abafundi abathintekayo.",
    "Ungakopishi, ungadawunilodi, ungakhiphi futhi ungabelani ngemininingwane yabafundi ngaphandle kwe-Vey, "
    "ngaphandle uma izinqubomgomo zesikole sakho nomthetho kuvumela.",
    "Engeza umfundi ekilasini kuphela ngekhodi yakhe yomuntu siqu efanele, futhi ususe abafundi abashiya "
    "ikilasi lakho.",
    "Landela imithetho yokuvikelwa kwedatha esebenza kuwe, kuhlanganise noMthetho Wokuvikelwa Kolwazi Lomuntu "
    "Siqu (POPIA) eNingizimu Afrika futhi, e-United States, i-FERPA ne-COPPA, kanye nezinqubomgomo zobumfihlo "
    "zesikole sakho.",
    "Bika noma iyiphi idatha okholwa ukuthi idalulwe ngephutha esikoleni sakho nakithi ngaphandle kokubambezela.",
};
// First half of teacher section 5. The section is split across two rows of kTeacher, and this half
// covers who can be contacted and the tone required.
constexpr const char *kTeacher5P[] = {
    "Imilayezo ku-Vey ikuvumela ukuthi uxhumane nabafundi, abazali nozakwenu abaxhumene nawe. Konke ukuxhumana "
    "kumele kube ngokobungcweti, kuhlobane nesikole futhi kufanele iminyaka yomfundi.",
};
// Three bullets for the first half of section 5. The last one repeats the rule that a linked
// parent can read messages sent to a student.
constexpr const char *kTeacher5B[] = {
    "Xhumana nabafundi kuphela ngezindaba zokufunda nezesikole.",
    "Ungalokothi ucele umfundi ukuthi ayise ingxoxo endaweni eyimfihlo, ezinkundleni zokuxhumana noma "
    "enombolweni yocingo yomuntu siqu.",
    "Khumbula ukuthi umzali noma umnakekeli womfundi oxhumene naye angayifunda imilayezo ethunyelwa "
    "kumfundi.",
};
// Second half of teacher section 5, used by the row whose title carries the same number with a
// continuation marker. It explains that messages are retained so that they can be reviewed.
constexpr const char *kTeacher6P[] = {
    "Imilayezo iyagcinwa ukuze izingxoxo zibuyekezwe uma kuphakanyiswa ukukhathazeka. Ungathumeli lutho "
    "obungeke ukhululeke ukuthi umzali, uthishanhloko wakho noma thina silufunde.",
};
// Three bullets for the second half of section 5. They cover messaging hours, keeping families'
// details apart, and handling disagreements with parents.
constexpr const char *kTeacher6B[] = {
    "Ungathumeli imilayezo ebusuku kakhulu noma ngaphandle kwamahora anengqondo ngaphandle uma isikole sakho "
    "sikulindele lokho.",
    "Ungabelani ngemininingwane yomuntu siqu yomfundi noma yomndeni owodwa nomunye.",
    "Phatha ukungaboni ngaso linye nabazali ngokuzola futhi, lapho kudingeka, ufake isikole sakho.",
};
// One-sentence lead-in for teacher section 6, stating the teacher's responsibility for uploaded
// and written content.
constexpr const char *kTeacher7P[] = {
    "Unesibopho somsebenzi wasekhaya, izinamathiselo, impendulo nokunye okuqukethwe okulayishayo noma "
    "okubhalayo.",
};
// Four content rules for uploads. The last one covers the rights to the service's own lessons and
// videos, matching the ownership paragraph in kSchool8P.
constexpr const char *kTeacher7B[] = {
    "Layisha kuphela izinto onelungelo lokwabelana ngazo futhi ezifanele abafundi bakho.",
    "Ungalayishi lutho olunodlame, oluphathelene nocansi, olunenzondo, olucwasayo, oluhlambalazayo noma "
    "olungekho emthethweni.",
    "Ungalayishi amafayela aqukethe uhlelo olulimazayo noma imininingwane yomuntu siqu abafundi abangayidingi.",
    "Hlonipha ilungelo lobunikazi ezifundweni, kumavidiyo nakwizinto ze-Vey uqobo; zingasetshenziswa "
    "ngaphakathi kohlelo kodwa zingakopishwa noma zidayiswe kabusha.",
};
// Two paragraphs for teacher section 7 on child safety and reporting. The row has no bullets, so
// the list of reportable behaviour is written inline.
constexpr const char *kTeacher8P[] = {
    "Ukuphepha kwezingane kuza kuqala. Uma ubona noma uthola noma yini ku-Vey ekhombisa ukuthi ingane ingase "
    "ibe sengozini yokulimala, landela inqubo yesikole sakho yokuvikela izingane nemisebenzi yokubika yezwe "
    "lakho ngokushesha, futhi usazise ngebhokisi leziPhakamiso noma ngabasekeli bethu ukuze sithathe izinyathelo "
    "enkundleni.",
    "Bika futhi ukuxhashazwa, imilayezo engafanele, ukuzenza omunye umuntu noma ukusetshenziswa kabi "
    "kwenkundla. Singabuyekeza okuqukethwe okuthintekayo futhi simise ama-akhawunti ngesikhathi siphenya.",
};
// Single-word lead-in ending with a colon. It makes sense only together with kTeacher9B in the
// same row.
constexpr const char *kTeacher9P[] = {
    "Awuvumelekile:",
};
// Five prohibited actions. Each starts in lower case and ends with a semicolon, except the last,
// which ends with a full stop, so together with kTeacher9P they form one sentence.
constexpr const char *kTeacher9B[] = {
    "ukusebenzisa i-Vey ukuxhumana nabafundi nganoma iyiphi injongo engahlobene nemfundo yabo;",
    "ukudalela abanye ama-akhawunti ngaphandle kwemvume yabo noma yabazali babo;",
    "ukuzama ukufinyelela idatha, ama-akhawunti noma izici ongenalo ilungelo lazo, noma ukudlula isango "
    "lamazinga;",
    "ukukopisha, ukukhuhla idatha, ukuhlehlisa ubunjiniyela noma ukugcwalisa ngokweqile uhlelo noma "
    "isistimu yalo yangemuva;",
    "ukusebenzisa umsizi we-AI ukukhiqiza okuqukethwe okwephula le nqubomgomo.",
};
// Billing paragraph for teachers. It says teacher accounts are free and that Platinum adds
// messaging, condensing into one paragraph the renewal, cancellation and refund rules that the
// parent text lists as bullets.
constexpr const char *kTeacher10P[] = {
    "Ama-akhawunti othisha amahhala; uhlelo lwePlatinamu lwengeza imilayezo futhi lubiza intengo eboniswa "
    "kulolu hlelo (ngamadola ase-US) ngenyanga noma ngonyaka. Izinhlelo zivuseleleka ngokuzenzakalelayo zize "
    "zikhanselwe, izinkokhelo ziphathwa yi-Stripe, ukukhansela kumisa ukukhokhiswa kwesikhathi esizayo, futhi "
    "ayikho imali ebuyiswayo yengxenye yesikhathi esisele ngaphandle uma umthetho udinga lokho.",
};
// Paragraph for teacher section 10 on suspension and closure. It states that deleting the account
// removes classes, homework and messages and cannot be undone.
constexpr const char *kTeacher11P[] = {
    "Singamisa noma sivale i-akhawunti kathisha ephula le nqubomgomo, futhi singazisa isikole esithintekayo. "
    "Ungayisusa i-akhawunti yakho noma nini ku-Izilungiselelo; lokhu kususa amakilasi akho, umsebenzi "
    "wasekhaya nemilayezo futhi akunakuhlehliswa.",
};
// Closing acknowledgement for the teacher policy as one paragraph.
constexpr const char *kTeacher12P[] = {
    "Ngokudala i-akhawunti kathisha uyaqinisekisa ukuthi uyifundile, uyiqondile futhi uzoyilandela le "
    "Nqubomgomo Yokusebenzisa Okwamukelekile, nokuthi uzovikela ubumfihlo nokuphepha kwabafundi bakho.",
};
// Teacher section table with 13 rows. Row 0 is the heading, and the numbered titles run from 1 to
// 11, with section 5 appearing in two consecutive rows (kTeacher5P/kTeacher5B, then
// kTeacher6P/kTeacher6B). Row count and section numbers therefore differ by one after row 5.
constexpr TermsSection kTeacher[] = {
    {.title = "Inqubomgomo Yokusebenzisa Okwamukelekile Kathisha (AUP) — Lumivra", .paragraphs = kTeacher0P,
     .bullets = {}},
    {.title = "1. Inhloso", .paragraphs = kTeacher1P, .bullets = {}},
    {.title = "2. Ukusebenzisa Ngokobungcweti", .paragraphs = kTeacher2P, .bullets = kTeacher2B},
    {.title = "3. Ukuphepha Kwe-akhawunti", .paragraphs = kTeacher3P, .bullets = kTeacher3B},
    {.title = "4. Ukuphatha Idatha Yabafundi", .paragraphs = kTeacher4P, .bullets = kTeacher4B},
    {.title = "5. Ukuxhumana", .paragraphs = kTeacher5P, .bullets = kTeacher5B},
    {.title = "5. Ukuxhumana (kuyaqhubeka)", .paragraphs = kTeacher6P, .bullets = kTeacher6B},
    {.title = "6. Ukuziphatha Ngokuqukethwe", .paragraphs = kTeacher7P, .bullets = kTeacher7B},
    {.title = "7. Ukuphepha Nokubika", .paragraphs = kTeacher8P, .bullets = {}},
    {.title = "8. Imikhawulo", .paragraphs = kTeacher9P, .bullets = kTeacher9B},
    {.title = "9. Ukubhalisela Nokukhokha", .paragraphs = kTeacher10P, .bullets = {}},
    {.title = "10. Ukumiswa Nokunqanyulwa", .paragraphs = kTeacher11P, .bullets = {}},
    {.title = "11. Ukuvuma", .paragraphs = kTeacher12P, .bullets = {}},
};

// Opening of the parent terms. The first element is a short standalone line, placed before the
// introduction rather than joined to it. The second element is a single paragraph built from
// several joined literals.
constexpr const char *kParent0P[] = {
    "Usuku Lokuqala Ukusebenza: 19 Januwari 2026",
    "Le migomo isebenza kubazali nakubanakekeli abasemthethweni abasebenzisa uhlelo lwe-Lumivra (Vey) (\"Vey\") "
    "ukudala noma ukuxhuma ama-akhawunti ezingane zabo, ukulandela ukufunda kwazo nokuzithengela izinhlelo. "
    "\"Thina\" kusho umshicileli we-Vey; \"wena\" kusho umzali noma umnakekeli ophethe le akhawunti. Sicela uyifunde "
    "ngokucophelela ngaphambi kokuqhubeka.",
};
// Paragraph for parent section 1. It lists the same learning features as kStudent1P, plus what the
// parent portal allows.
constexpr const char *kParent1P[] = {
    "I-Vey iwuhlelo lokufunda olufundisa abafundi besikole ukuthi bafunde kanjani, ngezifundo ngamaqhinga "
    "okufunda nangezinkolelo, ifoniksi, ukufunda, ukuzihlola, Umakhi Wamagama, Ijenali Yezinkolelo, Idayari "
    "Yomsebenzi Wasekhaya noNilo, umsizi wokufunda we-AI. Iphothali yakho yomzali ikuvumela ukuthi wengeze noma "
    "uxhume izingane zakho, ubone umsebenzi wazo wasekhaya namagama, uzinike i-XP, ufunde imilayezo ethunyelwa "
    "kuzo futhi uphathe izinhlelo zazo. I-Vey isekela imfundo yengane yakho; ayithathi isikhundla sesikole "
    "sayo noma seseluleko sochwepheshe.",
};
// Lead-in for the eligibility bullets in kParent2B. It ends with a colon and relies on those
// bullets to complete the sentence.
constexpr const char *kParent2P[] = {
    "Ukuze ube ne-akhawunti yomzali uyaqinisekisa ukuthi:",
};
// Two eligibility conditions forming one sentence with the lead-in. The first ends with "; futhi"
// ("and"), which joins it to the second, so inserting a bullet between them would need that
// joining word moved.
constexpr const char *kParent2B[] = {
    "uneminyaka engu-18 noma ngaphezulu; futhi",
    "ungumzali noma umnakekeli osemthethweni wayo yonke ingane oyibhalisayo noma oyixhumayo, noma unegunya "
    "lomnakekeli wayo osemthethweni lokwenza egameni layo.",
};
// Payment overview for parents. It describes single-child plans at any paid tier and a family plan
// covering two to five children on Platinum. The detailed billing rules follow as bullets in
// kParent3B.
constexpr const char *kParent3P[] = {
    "Ungathenga uhlelo lomuntu ngamunye lwengane eyodwa kunoma yiliphi izinga elikhokhelwayo, noma Uhlelo "
    "Lomndeni olufaka izingane zakho ezimbili kuya kwezinhlanu kuplatinamu ngentengo eyodwa. Amanani aboniswa "
    "ngamadola ase-US ngaphambi kokuthi ukhokhe, futhi inkokhelo iphathwa ngumhlinzeki wethu wezinkokhelo, "
    "i-Stripe; asilokothi sibone noma sigcine inombolo yakho yekhadi ephelele.",
};
// Four billing rules. The last one states that a failed payment or an ended plan returns the
// child's account to the free level, a case the student and teacher billing text does not
// describe.
constexpr const char *kParent3B[] = {
    "Izinhlelo zikhokhiswa ngenyanga noma ngonyaka, njengoba ukhetha lapho ukhokha, futhi zivuseleleka "
    "ngokuzenzakalelayo ekupheleni kwesikhathi ngasinye zize zikhanselwe.",
    "Ungakhansela noma nini; ukukhansela kumisa konke ukukhokhiswa kwesikhathi esizayo, futhi uhlelo luhlala "
    "lusebenza kuze kube sekupheleni kwesikhathi esesikhokhelwe.",
    "Asibuyisi imali yengxenye yesikhathi esingasetshenzisiwe, ngaphandle lapho umthetho wezwe lakho udinga "
    "lokho.",
    "Uma inkokhelo yehluleka noma uhlelo luphela, i-akhawunti yengane yakho ibuyela ezingeni lamahhala.",
};
// Three paragraphs of the parent privacy policy. In order they cover the consent a parent gives by
// creating or linking a child account, the data collected and who it is shared with, and the
// parent's rights to review, correct and permanently delete.
constexpr const char *kParent4P[] = {
    "Ngokudalela ingane i-akhawunti, noma ngokuxhuma kweyodwa, unikeza imvume yakho, njengomzali noma "
    "umnakekeli wengane, yokuthi siqoqe futhi sisebenzise imininingwane yayo yomuntu siqu njengoba kuchazwe "
    "lapha. Le yimvume edingwa nguMthetho Wokuvikelwa Kolwazi Lomuntu Siqu (POPIA) eNingizimu Afrika kanye "
    "ne-Children's Online Privacy Protection Act (COPPA) e-United States.",
    "Siqoqa imininingwane edingekayo ukuze siqhube i-Vey: amagama, amakheli e-imeyili, ulimi olukhethiwe, "
    "isimo sohlelo nokukhokha, i-XP, imiphumela yezifundo neyokuhlolwa, okubhalwe kumajenali, kumagama "
    "nasemsebenzini wasekhaya, amafayela alayishiwe nemilayezo. Siyisebenzisa kuphela ukuhlinzeka, ukuvikela "
    "nokuthuthukisa isevisi. Asithengisi imininingwane yomuntu siqu, asikhombisi izingane izikhangiso, futhi "
    "sabelana ngemininingwane kuphela nabahlinzeki bezinsiza abaqhubela thina i-Vey (ukusingathwa, izinkokhelo, "
    "i-imeyili nemodeli ye-AI engemuva kukaNilo), ngaphansi kwezibopho zokugcina imfihlo nezokuvikelwa "
    "kwedatha, noma lapho umthetho udinga lokho.",
    "Ungabuyekeza imininingwane yengane yakho ngephothali yakho, usicele ukuthi siyilungise, futhi ususe "
    "i-akhawunti yengane yakho noma nini ephothalini yakho; ukususa kungokwaphakade.",
};
// One long paragraph for parent section 4 on who can see a child's data, use of the AI provider,
// anonymous aggregate statistics, and how long data is retained.
constexpr const char *kParent5P[] = {
    "Imininingwane yengane yakho ibonakala kuwe, kothisha bamakilasi ingane yakho ewajoyinayo futhi, lapho "
    "isikole sengane yakho sisebenzisa i-Vey, kuleso sikole. Imibuzo nezithombe ingane yakho ezithumela kuNilo "
    "kudluliselwa kumhlinzeki wesevisi ye-AI ukuze kukhiqizwe izimpendulo futhi akusetshenziswa yithina "
    "ekukhangiseni. Sisebenzisa izibalo ezihlanganisiwe ezingaziwa ukuthi zingobani, njengokuthi zingaki "
    "izifundo eziqediwe, ukuthuthukisa i-Vey. Sigcina imininingwane kuphela ngesikhathi i-akhawunti isekhona, "
    "noma isikhathi eside njengoba umthetho udinga, futhi siyivikela ngezivikelo ezinengqondo zobuchwepheshe "
    "nezenhlangano.",
};
// Closing acknowledgement for parents. It refers to the privacy policy "above", which relies on
// the privacy row coming before this one in kParent.
constexpr const char *kParent6P[] = {
    "Ngokudala i-akhawunti yomzali uyaqinisekisa ukuthi uyifundile futhi uyavumelana nale Migomo Nemibandela "
    "Yabazali kanye neNqubomgomo Yobumfihlo engenhla, ukuthi uhlangabezana nezimfuneko zokufaneleka, nokuthi "
    "unikeza imvume echazwe ngenhla yayo yonke ingane oyibhalisayo noma oyixhumayo.",
};
// Parent section table with 7 rows. Numbered titles run from 1 to 4, and two unnumbered rows (the
// privacy policy, between sections 3 and 4, and the closing acceptance row) sit alongside them.
// The privacy row must stay before the acceptance row for that text's "above" to hold.
constexpr TermsSection kParent[] = {
    {.title = "Lumivra (Vey) — Imigomo Nemibandela Yabazali", .paragraphs = kParent0P, .bullets = {}},
    {.title = "1. Mayelana ne-Vey", .paragraphs = kParent1P, .bullets = {}},
    {.title = "2. Ukufaneleka", .paragraphs = kParent2P, .bullets = kParent2B},
    {.title = "3. Ukukhokha", .paragraphs = kParent3P, .bullets = kParent3B},
    {.title = "Inqubomgomo Yobumfihlo", .paragraphs = kParent4P, .bullets = {}},
    {.title = "4. Ukusetshenziswa Kwedatha", .paragraphs = kParent5P, .bullets = {}},
    {.title = "Ukuvuma", .paragraphs = kParent6P, .bullets = {}},
};

// Opening of the school terms. The first element is the heading of section 1 written as paragraph
// text, which is why the first numbered title in kSchool is "2.". The second element states who
// the agreement binds.
constexpr const char *kSchool0P[] = {
    "1. ISINGENISO",
    "Le migomo ilawula ukusebenzisa kwesikole uhlelo lwe-Lumivra (Vey) (\"Vey\") nge-akhawunti yesikole, "
    "kuhlanganise nezikhala esizithengela abafundi baso. Yakha isivumelwano phakathi kwesikole nomshicileli "
    "we-Vey (\"thina\"). Umuntu oyamukelayo uyaqinisekisa ukuthi ugunyaziwe ukubopha isikole.",
};
// Definitions for school section 2, held only as bullets. Its kSchool row passes an empty
// paragraphs list, making it the only section in any of the four tables with no paragraphs. Each
// bullet defines one capitalised term that the later school text uses.
constexpr const char *kSchool1B[] = {
    "\"Isikole\" kusho isikhungo semfundo esine-akhawunti yesikole.",
    "\"Ilungu\" kusho uthisha, umfundi noma umzali iSikole esimengeza noma esimxhuma ne-akhawunti yaso.",
    "\"Isikhala\" kusho ilungelo leLungu elilodwa elingumfundi lokusebenzisa i-Vey ngaphansi kokubhalisela "
    "kweSikole, ngentengo yezinga lePlatinamu.",
    "\"Idatha Yomfundi\" kusho noma iyiphi imininingwane yomuntu siqu mayelana nomfundi efakwa noma edalwa "
    "ku-Vey.",
    "\"Isikhathi Sokubhalisela\" kusho isikhathi senyanga noma sonyaka iSikole esikhokhele iziKhala saso.",
};
// Paragraph for school section 3 on who may open a school account and the school's duties to
// manage members and credentials.
constexpr const char *kSchool2P[] = {
    "I-akhawunti yesikole ingavulwa kuphela yisikole esibhalisiwe noma esinye isikhungo semfundo esaziwayo, "
    "sisebenza ngelungu labasebenzi eligunyaziwe. ISikole sinquma ukuthi yibaphi othisha, abafundi nabazali "
    "ababa amaLungu, futhi iLungu ngalinye lisebenzisa i-Vey ngaphansi kwemigomo yendima yalo. ISikole "
    "sinesibopho sokugcina imininingwane yaso yokungena iphephile nokususa amaLungu ashiya iSikole.",
};
// Lead-in for the school obligations in kSchool3B.
constexpr const char *kSchool3P[] = {
    "ISikole siyavuma:",
};
// Five obligations that continue the lead-in as one sentence. They are joined by semicolons, the
// fourth ends with "futhi" ("and"), and the last ends with a full stop. The last bullet limits the
// number of students using seats to the number of seats bought.
constexpr const char *kSchool3B[] = {
    "ukwengeza kuphela abantu abangothisha baso ngempela, abafundi baso noma abazali babo, besebenzisa amakhodi "
    "abo omuntu siqu afanele;",
    "ukuqinisekisa ukuthi othisha baso balandela iNqubomgomo Yokusebenzisa Okwamukelekile Kathisha;",
    "ukusebenzisa i-Vey ngokuhambisana nezinqubomgomo zaso nemithetho yezemfundo neyokuvikelwa kwedatha "
    "esebenza kuso;",
    "ukusitshela ngokushesha nganoma yikuphi ukusetshenziswa kabi, isigameko sokuphepha noma ukukhathazeka "
    "ngokuvikelwa kwezingane esiba nolwazi ngakho; futhi",
    "ukugcina inani labafundi abasebenzisa iziKhala lingeqi inani leziKhala esizithengile.",
};
// Paragraph for school section 5 on obtaining parent or guardian consent for students under 18 and
// keeping a record of it.
constexpr const char *kSchool4P[] = {
    "Ngaphambi kokuthi umfundi ongaphansi kweminyaka engu-18 asebenzise i-Vey ngeSikole, iSikole kumele "
    "sibe sithole imvume yomzali noma yomnakekeli osemthethweni womfundi lapho umthetho udinga lokho, noma "
    "kumele sibe nelungelo ngokomthetho lokunikeza leyo mvume egameni lomzali ngezinjongo zemfundo. Lokhu "
    "kuhlanganisa imvume ngaphansi koMthetho Wokuvikelwa Kolwazi Lomuntu Siqu (POPIA) eNingizimu Afrika futhi, "
    "e-United States, imvume noma ukugunyazwa kwesikole okuvunyelwe ngaphansi kwe-COPPA ne-FERPA. ISikole "
    "kumele sigcine irekhodi lalezo mvume futhi silikhombise thina uma sicela ngokunengqondo.",
};
// Two paragraphs setting out the data roles: the school controls student data and the service
// processes it on the school's behalf. They then cover security, breach notice, and deletion or
// return of data when the account closes.
constexpr const char *kSchool5P[] = {
    "Phakathi kweSikole nathi, iSikole silawula iDatha Yomfundi yabafundi baso futhi thina siyicubungula "
    "egameni leSikole, kuphela ukuze sihlinzeke i-Vey. Asiyithengisi iDatha Yomfundi, asiyisebenzisi "
    "ekukhangiseni futhi asakhi amaphrofayela okumaketha abafundi. Sabelana ngayo kuphela nabahlinzeki "
    "bezinsiza abaqhubela thina i-Vey (ukusingathwa, izinkokhelo, i-imeyili nemodeli ye-AI engemuva kukaNilo), "
    "ngaphansi kwezibopho ezibhaliwe zokugcina imfihlo nezokuvikelwa kwedatha.",
    "Sivikela iDatha Yomfundi ngezivikelo ezinengqondo zobuchwepheshe nezenhlangano, sitshela iSikole "
    "ngaphandle kokubambezela okungadingekile uma sithola ukwephulwa okuthinta abafundi baso, futhi sisusa "
    "noma sibuyisela iDatha Yomfundi lapho i-akhawunti yeSikole ivalwa, ngaphandle uma umthetho udinga ukuthi "
    "siyigcine. Abafundi, abazali neSikole bangasusa ama-akhawunti ngamanye kulolu hlelo noma nini.",
};
// Single paragraph for school section 7 on per-student seat pricing, renewal at the end of each
// subscription period, cancellation, refunds and tax.
constexpr const char *kSchool6P[] = {
    "IziKhala zibizwa ngomfundi ngamunye, ngenyanga noma ngonyaka, ngamanani aboniswa kulolu hlelo ngamadola "
    "ase-US ngaphambi kokukhokha. Inkokhelo iphathwa yi-Stripe, futhi ukubhalisela kuvuseleleka "
    "ngokuzenzakalelayo ekupheleni kweSikhathi Sokubhalisela ngasinye kuze kukhanselwe. ISikole singakhansela "
    "noma nini nge-Phatha ukukhokha; ukukhansela kumisa ukukhokhiswa kwesikhathi esizayo futhi iziKhala "
    "zihlala zisebenza kuze kube sekupheleni kwesikhathi esesikhokhelwe. Ayikho imali ebuyiswayo yeziKhala "
    "ezingasetshenzisiwe noma yezingxenye zesikhathi ezingasetshenzisiwe, ngaphandle lapho umthetho udinga "
    "lokho. Intela iyisibopho seSikole ngaphandle uma ifakiwe entengweni eboniswayo.",
};
// Paragraph for school section 8 on referral codes. It states that commission is paid only under a
// separate referral agreement the school must accept first.
constexpr const char *kSchool7P[] = {
    "ISikole singakhetha ukuvula i-ejensi yesikole futhi sidlulisele imindeni nezinye izikole ku-Vey "
    "ngekhodi yaso yokudlulisela. Ikhomishini ikhokhwa kuphela ngaphansi, futhi ngokuya, kweSivumelwano "
    "Sokudlulisela se-Vey, iSikole okumele sisamukele ngaphambi kokuthi sizuze noma iyiphi ikhomishini. "
    "ISikole akumele neze sisebenzise iDatha Yomfundi noma isikhundla saso sokwethenjwa ukucindezela imindeni "
    "ukuthi ithenge uhlelo.",
};
// Paragraph for school section 9 on ownership of the service's material and the limited licence
// granted to the school.
constexpr const char *kSchool8P[] = {
    "I-Vey, izifundo zayo, amavidiyo, imisebenzi yokuzijwayeza, imidlalo nesofthiwe kungokwethu nokwabanikazi "
    "bamalayisensi ethu. Sinika iSikole namaLungu aso ilungelo elilinganiselwe, elingelona elabo bodwa, "
    "elingadluliselwa lokukusebenzisa ngaphakathi kohlelo ngesikhathi sokubhalisela. ISikole sigcina "
    "amalungelo okuqukethwe okulayishwa ngabasebenzi baso.",
};
// Paragraph for school section 10 on the term of the agreement, cancellation, and suspension.
// Suspension follows a serious breach left unfixed for 14 days after notice, or comes at once for
// child-safety reasons.
constexpr const char *kSchool9P[] = {
    "Le migomo isebenza kusukela ngesikhathi iSikole siyamukela kuze kube yilapho i-akhawunti yaso ivalwa. "
    "Noma yiliphi iqembu lingaqeda ukubhalisela ekupheleni kwanoma yisiphi iSikhathi Sokubhalisela. Singamisa "
    "noma siqede ukufinyelela kweSikole uma sephula le migomo kakhulu futhi singakulungisi ukwephula phakathi "
    "kwezinsuku ezingu-14 zesaziso sethu, noma ngokushesha lapho ukuphepha kwezingane kudinga lokho.",
};
// Paragraph for school section 11 on limitation of liability. It caps the total at the amount paid
// in any twelve-month period.
constexpr const char *kSchool10P[] = {
    "I-Vey ihlinzekwa njengosizo lwemfundo. Ngokwezinga umthetho elivumelayo, asinaso isibopho sokulahlekelwa "
    "okungaqondile noma okulandelayo, futhi isibopho sethu sisonke kuSikole kunoma yiziphi izinyanga "
    "eziyishumi nambili silinganiselwe emalini iSikole esasikhokhela yona kuleso sikhathi. Akukho kule migomo "
    "okunciphisa isibopho esingenakunciphiswa ngumthetho.",
};
// Paragraph for school section 12 on governing law and dispute resolution.
constexpr const char *kSchool11P[] = {
    "Le migomo ilawulwa yimithetho yeRiphabhulikhi yaseNingizimu Afrika. ISikole esikwelinye izwe sigcina "
    "nokuvikelwa yinoma yimuphi umthetho oyimpoqo wezwe laso. Amaqembu azoqala azame ukuxazulula noma "
    "iyiphi ingxabano ngokwethembeka ngaphambi kokuya enkantolo.",
};
// Closing acceptance for the school terms. The person signing up confirms that they have authority
// to accept on the school's behalf.
constexpr const char *kSchool12P[] = {
    "Ngokudala i-akhawunti yesikole, umuntu obhalisayo uyaqinisekisa ukuthi uyifundile le Migomo Nemibandela "
    "Yokubhalisela Kwesikole, ukuthi ugunyaziwe ukuyamukela egameni leSikole, nokuthi iSikole siyayamukela.",
};
// School section table with 13 rows. Row 0 is the heading, whose first paragraph carries the "1."
// text, and rows 1 to 12 carry titles numbered 2 to 13. Row 1 is the definitions row with an empty
// paragraphs list.
constexpr TermsSection kSchool[] = {
    {.title = "Lumivra (Vey) — Imigomo Nemibandela Yokubhalisela Kwesikole", .paragraphs = kSchool0P,
     .bullets = {}},
    {.title = "2. Izincazelo", .paragraphs = {}, .bullets = kSchool1B},
    {.title = "3. Ukufaneleka Nokufinyelela", .paragraphs = kSchool2P, .bullets = {}},
    {.title = "4. Izibopho Zesikole", .paragraphs = kSchool3P, .bullets = kSchool3B},
    {.title = "5. Imvume Yomzali/Yomnakekeli", .paragraphs = kSchool4P, .bullets = {}},
    {.title = "6. Ubumfihlo Bedatha Nokuvikelwa Kwezingane", .paragraphs = kSchool5P, .bullets = {}},
    {.title = "7. Izikhala, Izimali Nokukhokha", .paragraphs = kSchool6P, .bullets = {}},
    {.title = "8. I-ejensi Yesikole", .paragraphs = kSchool7P, .bullets = {}},
    {.title = "9. Impahla Yengqondo", .paragraphs = kSchool8P, .bullets = {}},
    {.title = "10. Isikhathi, Ukukhansela Nokunqanyulwa", .paragraphs = kSchool9P, .bullets = {}},
    {.title = "11. Ukukhawulelwa Kwesibopho", .paragraphs = kSchool10P, .bullets = {}},
    {.title = "12. Umthetho Olawulayo", .paragraphs = kSchool11P, .bullets = {}},
    {.title = "13. Ukwamukela", .paragraphs = kSchool12P, .bullets = {}},
};

// Gathers the four role tables into one object. Because it and every array it refers to are
// constexpr with static storage, it is initialised at compile time. No start-up order issue can
// arise when another file calls roleTerms() during its own static initialisation.
constexpr RoleTermsContent kRoleTerms = {
    .student = kStudent,
    .teacher = kTeacher,
    .parent = kParent,
    .school = kSchool,
};

} // namespace

// Returns the isiZulu role terms. The result is a const reference to an internal-linkage constant,
// so it stays valid for the whole program and callers can read it but not change it.
const RoleTermsContent &roleTerms()
{
    return kRoleTerms;
}

} // namespace lumivra::content_zu
