/*
 * Holds the Sesotho text for a set of student self-assessment tests and hands it out through
 * assessmentCatalog(). Each test has a title, ten question prompts and a short list of result
 * messages. These sit under a fixed string key in kTests, and kTests plus one shared instruction
 * string make up kCatalog. Everything is constexpr with static storage, so the catalog is
 * constant-initialized and readable before any dynamic initialization runs, with no setup call
 * needed. The keys, the key order and every array length match the Zulu catalog in content_zu.
 */
#include "features/student/assessment/content/AssessmentContent.h"

namespace lumivra::content_st {

namespace {

// Prompts for the "beliefs" test. Their order is fixed by this initializer, and any code that
// reaches a prompt does so through its index. The first two prompts ask how hard something is, and
// the fourth asks for a direct 1 to 10 self-rating; the other seven ask how easy something is. The
// element count comes from the initializer, so adding or removing a prompt changes the array's
// length with no other edit here.
constexpr const char *kBeliefsQuestions[] = {
    "Ho thata hakae ho wena ho utlwisisa mosebetsi wa hao wa sekolo, leha o le thata?",
    "Ho thata hakae ho wena ho etsa ntho e itseng hantle lekgetlo la pele?",
    "Ho bonolo hakae ho wena ho fumana 100% tekong kapa tlhahlobong?",
    "Sekaleng sa 1 ho isa ho 10, o nahana hore o bohlale hakae sekolong? 10 ke ho bohlale haholo mme 1 ke ho se "
    "bohlale ho hang.",
    "Ho bonolo hakae ho wena ho tswela pele o leka ha thuto e utlwahala e le thata?",
    "Ho bonolo hakae ho wena ho dumela hore o ka ntlafala thutong eo o fokolang ho yona haholo?",
    "Ho bonolo hakae ho wena ho bona maraka a mabe e le ntho eo o ka ithutang ho yona?",
    "Ho bonolo hakae ho wena ho araba potso ka tlelaseng o sa tshwenyehe ka ho fosa?",
    "Ho bonolo hakae ho wena ho iponahatsa o sebetsa hantle tlhahlobong ya hao e latelang?",
    "Ho bonolo hakae ho wena ho ipolella ntho e mosa le e kgothatsang ha o entse phoso?",
};
// Four outcomes for "beliefs", ordered from the most limiting beliefs at index 0 to mostly
// positive beliefs at index 3. Adjacent string literals are joined at compile time, so entries 1
// and 2 are each one string even though they span two source lines. Inserting an entry in the
// middle shifts every later index.
constexpr const char *kBeliefsMessages[] = {
    "Ditumelo tsa hao tsa jwale di a o thibela. Sheba thuto ya Ditumelo ho ithuta kamoo o ka di ntlafatsang!",
    "O na le ditumelo tse ntle, empa tse ding di a o thibela. Sheba thuto ya Ditumelo ho ithuta kamoo o ka di "
    "ntlafatsang kateng!",
    "O na le motswako wa ditumelo tse ntle le tse o thibelang, sheba thuto ya Ditumelo ho ithuta kamoo o ka "
    "bang le tse ntle tse ngata!",
    "O na le ditumelo tse ntle tse ngata. Empa o ka etsa betere le ho feta! Sheba thuto ya Ditumelo ho ntlafala!",
};

// Ten homework prompts, the same count as every other questions array in both catalogs. All ten
// ask how easy a habit is, from starting on time to pushing on when a task runs long, so a higher
// answer always means easier for this test.
constexpr const char *kHomeworkQuestions[] = {
    "Ho bonolo hakae ho wena ho qala mosebetsi wa hao wa lapeng ka nako?",
    "Ho bonolo hakae ho wena ho hopola hore o filwe mosebetsi ofe wa lapeng?",
    "Ho bonolo hakae ho wena ho fumana sebaka se kgutsitseng sa ho etsa mosebetsi wa hao wa lapeng?",
    "Ho bonolo hakae ho wena ho qeta mosebetsi wa hao wa lapeng o sa sitiswe ke founu kapa TV?",
    "Ho bonolo hakae ho wena ho utlwisisa ditaelo tsa mosebetsi wa hao wa lapeng?",
    "Ho bonolo hakae ho wena ho rera hore o tla etsa karolo ka nngwe ya mosebetsi wa lapeng neng?",
    "Ho bonolo hakae ho wena ho nehelana ka mosebetsi wa hao wa lapeng ka letsatsi le beilweng?",
    "Ho bonolo hakae ho wena ho kopa thuso ha o kgomarela mosebetsing wa hao wa lapeng?",
    "Ho bonolo hakae ho wena ho hlahloba diphoso mosebetsing wa hao wa lapeng pele o o nehelana?",
    "Ho bonolo hakae ho wena ho tswela pele ka mosebetsi wa lapeng ha o nka nako e telele ho feta kamoo o "
    "neng o lebeletse?",
};
// Only two outcomes for homework: the struggling one first and the positive one second. Beliefs
// has four and memory has five, so message counts cannot be assumed to be equal across tests.
constexpr const char *kHomeworkMessages[] = {
    "Dikarolo tse ding tsa mosebetsi wa lapeng di ntse di le thata ho wena. Sebedisa Bukana ya Mosebetsi wa Lapeng "
    "ho rera hore ho lokela ho nehelanwa eng le neng, mme o shebe thuto ya Kamoo o ka Ithutang Eng kapa Eng hore "
    "mosebetsi ka mong o be bonolo ho o etsa!",
    "Ho hotle haholo — mosebetsi wa lapeng o bonolo ho wena hajwale! Tswela pele ka mekgwa ya hao e metle mme o "
    "sebedise Bukana ya Mosebetsi wa Lapeng ho dula o le hodima mosebetsi o mong le o mong.",
};

// These prompts are first-person statements rather than questions. Each is still rated on the
// catalog's shared hard-to-easy scale. The first three name a sense in parentheses (seeing,
// hearing, doing), and the last asks about switching between those three.
constexpr const char *kLearningStylesQuestions[] = {
    "Ke rata ho bona ditshwantsho, ditshwantsho tse hlalosang kapa ditjhate (ka ho Bona) ha ke ithuta ntho e ntjha.",
    "Ho bonolo ho nna ho hopola dintho tseo ke utlwileng motho a di hlalosa (ka ho Utlwa).",
    "Ke ithuta hantle haholo ha ke kgona ho tshwara, ho aha kapa ho leka ntho ka matsoho (ka ho Etsa).",
    "Ho bonolo ho nna ho bona lentswe kapa leqephe la dintlha kelellong ya ka.",
    "Ho bonolo ho nna ho hopola mantswe a pina kapa a thothokiso.",
    "Ho bonolo ho nna ho hopola kamoo ntho e neng e ikutlwa kateng, jwalo ka teko kapa leeto.",
    "Ho bonolo ho nna ho latela mmapa, mola wa nako kapa mmapa wa mehopolo.",
    "Ho bonolo ho nna ho ithuta ka ho bua ka sehlooho le motho e mong.",
    "Ho bonolo ho nna ho ithuta ka ho etsisa ntho e itseng kapa ka ho sisinyeha ha ke ntse ke ithuta.",
    "Ho bonolo ho nna ho fetoha pakeng tsa ho bona, ho utlwa le ho etsa ha ntho e le thata ho ithutwa.",
};
// Two outcomes: the mixed-senses result first and the all-senses positive result second, the same
// weaker-then-stronger order as homework.
constexpr const char *kLearningStylesMessages[] = {
    "O sebedisa dikutlo tse ding tsa hao tsa kahare habonolo ho feta tse ding. Sheba thuto ya Boko le Kelello ho "
    "ithuta ho sebedisa ho bona, ho utlwa le ho ikutlwa mmoho hore thuto e nngwe le e nngwe e be bonolo!",
    "Ho hotle haholo — ho bonolo ho wena ho ithuta ka ho bona, ho utlwa le ho etsa! Tswela pele ho sebedisa "
    "dikutlo tsohle tsa hao, mme o leke thuto ya Ho Bala ka Ditshwantsho tsa Kelello hore mehopolo ya hao e be "
    "matla le ho feta.",
};

// Ten listening prompts. They cover attention, note-taking, asking questions, late-day focus and
// retelling a lesson at home. Each asks how easy the task is.
constexpr const char *kListeningQuestions[] = {
    "Ho bonolo hakae ho wena ho mamela thuto yohle?",
    "Ho bonolo hakae ho wena ho utlwisisa seo titjhere ya hao e se hlalosang?",
    "Ho bonolo hakae ho wena ho hlokomoloha lerata le ditshitiso ka tlelaseng?",
    "Ho bonolo hakae ho wena ho hopola ditaelo tseo titjhere ya hao e di buang ka lentswe?",
    "Ho bonolo hakae ho wena ho ngola dintlha ha titjhere ya hao e ntse e bua?",
    "Ho bonolo hakae ho wena ho botsa potso ha o sa utlwisise ho hong ka tlelaseng?",
    "Ho bonolo hakae ho wena ho bona ka kelello seo titjhere ya hao e se hlalosang?",
    "Ho bonolo hakae ho wena ho latela puisano ya tlelase?",
    "Ho bonolo hakae ho wena ho dula o tsepamisitse maikutlo kamora dijo tsa motshehare kapa qetellong ya "
    "letsatsi la sekolo?",
    "Ho bonolo hakae ho wena ho hlalosetsa motho lapeng seo o ithutileng sona ka tlelaseng kajeno?",
};
// Four outcomes, from very hard at index 0 to strong at index 3. Unlike memory or reading, there
// is no fifth "this is easy" message, so the top listening result reuses the "strong but can
// improve" text.
constexpr const char *kListeningMessages[] = {
    "Ho mamela ka tlelaseng ho thata haholo ho wena hajwale. Sheba thuto ya Boko le Kelello ho ithuta ho fetola "
    "seo o se utlwang hore e be ditshwantsho le ho se hopola!",
    "Dikarolo tse ding tsa ho mamela ka tlelaseng di thata ho wena. Sheba thuto ya Boko le Kelello le thuto ya "
    "Leano la ho Utlwisisa hore dithuto di be bonolo ho di latela!",
    "O mamela hantle hangata, empa dintho tse ding di ntse di o feta. Sheba thuto ya Leano la ho Utlwisisa hore "
    "ho se be le lentswe leo titjhere ya hao e le buang le dulang le o ferekanya!",
    "O mamela ka matla. Empa o ka etsa betere le ho feta! Sheba thuto ya Ho Bala ka Ditshwantsho tsa Kelello ho "
    "fetola seo o se utlwang hore e be mehopolo e tshwarellang!",
};

// Ten memory prompts covering recall of lessons, facts, vocabulary, method steps, dates, reading,
// lists, stories, earlier work and where school things were left.
constexpr const char *kMemoryQuestions[] = {
    "Ho bonolo hakae ho wena ho hopola seo o ithutileng sona maobane?",
    "Ho bonolo hakae ho wena ho hopola dinnete tekong?",
    "Ho bonolo hakae ho wena ho hopola mantswe a matjha le meelelo ya ona?",
    "Ho bonolo hakae ho wena ho hopola mehato ya mokgwa wa dipalo?",
    "Ho bonolo hakae ho wena ho hopola mabitso le matsatsi historing?",
    "Ho bonolo hakae ho wena ho hopola seo o se badileng bukeng ya sekolo?",
    "Ho bonolo hakae ho wena ho hopola lenane la dintho tseo o lokelang ho di etsa?",
    "Ho bonolo hakae ho wena ho hopola pale kamora ho e bala hang?",
    "Ho bonolo hakae ho wena ho hopola mosebetsi wa qalong ya selemo?",
    "Ho bonolo hakae ho wena ho hopola moo o beileng dintho tsa hao tsa sekolo?",
};
// Five outcomes, from very hard at index 0 to a congratulation at index 4. The first four point to
// the mental-imagery reading lesson, and the last points to the revision lesson instead.
constexpr const char *kMemoryMessages[] = {
    "Ho hopola dintho ho thata haholo ho wena hajwale. Sheba thuto ya Ho Bala ka Ditshwantsho tsa Kelello ho "
    "ithuta ho fetola seo o se balang hore e be mehopolo e kgomarelang!",
    "Dintho tse ding di thata ho wena ho di hopola. Sheba thuto ya Ho Bala ka Ditshwantsho tsa Kelello ho ithuta "
    "ho hopola seo o se badileng kamora ho se bala hang!",
    "Mohopolo wa hao o sebetsa hantle dinthong tse ding empa eseng ho tse ding. Sheba thuto ya Ho Bala ka "
    "Ditshwantsho tsa Kelello hore mohopolo wa hao o be matla thutong e nngwe le e nngwe!",
    "O na le mohopolo o motle. Empa o ka etsa betere le ho feta! Sheba thuto ya Ho Bala ka Ditshwantsho tsa "
    "Kelello hore mohopolo o mong le o mong o be bohale haholwanyane!",
    "Ho a makatsa — ho hopola ho bonolo ho wena! Tswela pele jwalo, mme o sebedise thuto ya Kamoo o ka Phetang Dithuto ho "
    "boloka tsohle di le ntjha bakeng sa ditlhahlobo tsa hao.",
};

// Ten prompts about meeting and discussing parents' expectations. All are worded as how easy, like
// the homework set.
constexpr const char *kParentsExpectationsQuestions[] = {
    "Ho bonolo hakae ho wena ho fihlela maraka ao batswadi ba hao ba a lebeletseng ho wena?",
    "Ho bonolo hakae ho wena ho bua le batswadi ba hao ka maraka a mabe?",
    "Ho bonolo hakae ho wena ho bolella batswadi ba hao ha o sokola thutong e itseng?",
    "Ho bonolo hakae ho wena ho etsa mesebetsi ya lapeng eo batswadi ba hao ba e lebeletseng hammoho le mosebetsi "
    "wa hao wa sekolo?",
    "Ho bonolo hakae ho wena ho ikutlwa hore batswadi ba hao ba motlotlo ka boiteko ba hao?",
    "Ho bonolo hakae ho wena ho utlwisisa hore hobaneng batswadi ba hao ba batla hore o sebetse hantle?",
    "Ho bonolo hakae ho wena ho dumellana le batswadi ba hao ka hore o etse mosebetsi wa lapeng neng?",
    "Ho bonolo hakae ho wena ho arolelana dipheo tsa hao le batswadi ba hao?",
    "Ho bonolo hakae ho wena ho ikutlwa o phutholohile ha batswadi ba hao ba botsa ka sekolo?",
    "Ho bonolo hakae ho wena ho kopa batswadi ba hao thuso ka mosebetsi wa hao wa sekolo?",
};
// Two outcomes, but here the positive message comes first and the struggling one second, the
// opposite of the homework and learning-styles pairs. Index 0 therefore does not mean the weakest
// result for every test.
constexpr const char *kParentsExpectationsMessages[] = {
    "Ho hotle — ho bonolo ho wena ho fihlela seo batswadi ba hao ba se lebeletseng, le ho bua le bona ka sekolo. "
    "Tswela pele ho arolelana dipheo tsa hao le katleho tsa hao le bona!",
    "Tse ding tseo batswadi ba hao ba di lebeletseng di utlwahala di le thata hajwale. Sheba thuto ya Ditumelo ho "
    "ithuta kamoo ditebello tse utlwahalang di sebetsang kateng, mme o e arolelane le batswadi ba hao hore le "
    "behe dipheo mmoho!",
};

// Ten reading prompts, from reading aloud and long words to finding a paragraph's main idea and
// retelling a text afterwards.
constexpr const char *kReadingQuestions[] = {
    "Ho bonolo hakae ho wena ho bala ka lentswe pela ba bang?",
    "Ho bonolo hakae ho wena ho utlwisisa seo o qetang ho se bala?",
    "Ho bonolo hakae ho wena ho bala mantswe a malelele?",
    "Ho bonolo hakae ho wena ho bona ka kelello se etsahalang paleng?",
    "Ho bonolo hakae ho wena ho bala nako e telele o sa kgathale kapa o sa tenehe?",
    "Ho bonolo hakae ho wena ho fumana mohopolo o moholo wa serapa?",
    "Ho bonolo hakae ho wena ho bala kgaolo ya buka ya sekolo o le mong?",
    "Ho bonolo hakae ho wena ho utlwisisa potso tekong lekgetlo la pele ha o e bala?",
    "Ho bonolo hakae ho wena ho natefelwa ke ho bala buka ka boithabiso?",
    "Ho bonolo hakae ho wena ho hlalosa hore sengolwa se ne se bua ka eng kamora ho se bala?",
};
// Five outcomes, weakest at index 0. Only that first message sends the student to the phonics and
// reading lessons before the comprehension lesson. The later ones move on to the mental-imagery
// lesson and finally a congratulation.
constexpr const char *kReadingMessages[] = {
    "Ho bala ho thata haholo ho wena hajwale. Qala ka dithuto tsa Fonikse le tsa ho Bala, ebe o sheba thuto ya "
    "Ho Bala le ho Bopa Mehopolo ho ithuta ho utlwisisa seo o se balang!",
    "Ho bala ho thata ho wena ka nako e nngwe. Sheba thuto ya Ho Bala le ho Bopa Mehopolo ho ithuta ho fetola "
    "mantswe hore e be ditshwantsho kelellong ya hao!",
    "O bala hantle hangata, empa kutlwisiso e ntse e ka o lahlehela. Sheba thuto ya Ho Bala le ho Bopa Mehopolo "
    "hore leqephe le leng le le leng le be bonolo ho le utlwisisa!",
    "O mmadi ya hantle. Empa o ka etsa betere le ho feta! Sheba thuto ya Ho Bala ka Ditshwantsho tsa Kelello ho "
    "hopola seo o se badileng kamora ho se bala hang!",
    "Ho hotle haholo — ho bala ho bonolo ho wena! Tswela pele ho bala ka boithabiso, mme o leke thuto ya Ho Bala "
    "ka Ditshwantsho tsa Kelello ho hopola le ho feta seo o se balang.",
};

// Ten revision prompts covering knowing what to study, starting early, self-testing, planning,
// focus and staying calm before exams.
constexpr const char *kRevisionQuestions[] = {
    "Ho bonolo hakae ho wena ho tseba seo o lokelang ho ithuta sona pele ho teko?",
    "Ho bonolo hakae ho wena ho qala ho pheta dithuto kapele ho ena le bosiung bo fetileng?",
    "Ho bonolo hakae ho wena ho itekola mosebetsing wa hao?",
    "Ho bonolo hakae ho wena ho fumana dikarolo tsa sehlooho tseo o so di tsebeng?",
    "Ho bonolo hakae ho wena ho etsa lenane la nako la ho pheta dithuto mme o le kgomarele?",
    "Ho bonolo hakae ho wena ho dula o tsepamisitse maikutlo nakong ya ho pheta dithuto?",
    "Ho bonolo hakae ho wena ho pheta thuto eo o sa e rateng?",
    "Ho bonolo hakae ho wena ho hopola seo o se phetileng tlhahlobong?",
    "Ho bonolo hakae ho wena ho tseba ha o phetile sehlooho ka ho lekaneng?",
    "Ho bonolo hakae ho wena ho dula o kgutsitse matsatsing a pele ho tlhahlobo?",
};
// Five outcomes ordered weakest to strongest. The middle and last messages mention a revision
// helper tool by its localized name as well as the revision lesson.
constexpr const char *kRevisionMessages[] = {
    "Ho pheta dithuto ho thata haholo ho wena hajwale. Sheba thuto ya Kamoo o ka Phetang Dithuto ho ithuta "
    "mokgwa o bonolo o o bontshang hantle seo o lokelang ho ithuta sona!",
    "Ho pheta dithuto ho thata ho wena ka nako e nngwe. Sheba thuto ya Kamoo o ka Phetang Dithuto ho sebedisa "
    "nako ya hao ya ho ithuta feela ho seo o so se tsebeng!",
    "O pheta dithuto hantle ka nako e nngwe, empa eseng kamehla. Sheba thuto ya Kamoo o ka Phetang Dithuto mme o "
    "leke Setsebi sa ho Pheta ho itekola ka tsela e bohlale!",
    "O tseba ho pheta dithuto. Empa o ka etsa betere le ho feta! Sheba thuto ya Kamoo o ka Phetang Dithuto hore "
    "nako e nngwe le e nngwe ya ho pheta e be kgutshwane mme e tsepamisitse maikutlo haholwanyane!",
    "Ho babatseha — ho pheta dithuto ho bonolo ho wena! Tswela pele ho itekola, mme o sebedise Setsebi sa ho "
    "Pheta neng kapa neng ha o hloka dipotso tse ntjha.",
};

// Ten spelling prompts. The last asks how easy it is to spell a word from its end, which the third
// message draws on.
constexpr const char *kSpellingQuestions[] = {
    "Ho bonolo hakae ho wena ho pela mantswe ao o a sebedisang letsatsi le letsatsi?",
    "Ho bonolo hakae ho wena ho pela mantswe a malelele?",
    "Ho bonolo hakae ho wena ho pela mantswe a sa utlwahaleng kamoo a ngolwang kateng?",
    "Ho bonolo hakae ho wena ho hopola mopeleto kamora ho o bona hang?",
    "Ho bonolo hakae ho wena ho bona diphoso tsa mopeleto mosebetsing wa hao?",
    "Ho bonolo hakae ho wena ho pela mantswe a matjha a saense kapa a histori?",
    "Ho bonolo hakae ho wena ho sebetsa hantle tekong ya mopeleto?",
    "Ho bonolo hakae ho wena ho ngola kapele o sa tshwenyehe ka mopeleto?",
    "Ho bonolo hakae ho wena ho bona lentswe kelellong ya hao?",
    "Ho bonolo hakae ho wena ho pela lentswe ho tloha qetellong?",
};
// Five outcomes, weakest first. The lowest starts with the phonics lessons and the top one ends by
// naming the word-builder tool. Edits must keep the strings one per outcome, since a missing comma
// would silently join two neighbouring literals into one entry.
constexpr const char *kSpellingMessages[] = {
    "Mopeleto o thata haholo ho wena hajwale. Qala ka dithuto tsa Fonikse, ebe o sheba thuto ya Boko le Kelello "
    "ho ithuta sephiri sa ho bona mantswe kelellong ya hao!",
    "Mopeleto o thata ho wena ka nako e nngwe. Sheba thuto ya Boko le Kelello ho ithuta kamoo batho ba pelang "
    "hantle ba bonang mantswe kateng ho ena le ho a bitsa ka medumo!",
    "O pela mantswe a mangata hantle, empa a thata a ntse a o tshwara. Sheba thuto ya Boko le Kelello ho "
    "ikwetlisa ho bona mantswe ho tloha qalong le qetellong!",
    "O pela hantle. Empa o ka etsa betere le ho feta! Sheba thuto ya Boko le Kelello hore mantswe a thata a be "
    "bonolo!",
    "Ho babatseha — mopeleto o bonolo ho wena! Tswela pele ho bona mantswe a matjha kelellong ya hao, mme o a "
    "kenye ho Moahi wa Mantswe.",
};

// Ten prompts about meeting teachers' standards, deadlines, rules, feedback and pace, each asking
// how easy it is.
constexpr const char *kTeachersExpectationsQuestions[] = {
    "Ho bonolo hakae ho wena ho fihlela boemo boo matitjhere a hao a bo lebeletseng ka tlelaseng?",
    "Ho bonolo hakae ho wena ho qeta mosebetsi wa tlelase ka nako eo titjhere ya hao e e fanang?",
    "Ho bonolo hakae ho wena ho latela melao le ditaelo tsa matitjhere a hao?",
    "Ho bonolo hakae ho wena ho nehelana ka mosebetsi oo titjhere ya hao e o thabelang?",
    "Ho bonolo hakae ho wena ho bua le titjhere ha o sa utlwisise ho hong?",
    "Ho bonolo hakae ho wena ho nka karolo dipuisanong tsa tlelase?",
    "Ho bonolo hakae ho wena ho utlwisisa maikutlo ao matitjhere a hao a o fang ona ka mosebetsi wa hao?",
    "Ho bonolo hakae ho wena ho sebedisa maikutlo a matitjhere a hao ho ntlafatsa mosebetsi wa hao?",
    "Ho bonolo hakae ho wena ho ikutlwa hore matitjhere a hao a a o dumela?",
    "Ho bonolo hakae ho wena ho tsamaisana le lebelo la dithuto tsa hao?",
};
// Two outcomes in the same positive-first order as parents_expectations. The struggling message
// points to both the beliefs lesson and the understanding lesson.
constexpr const char *kTeachersExpectationsMessages[] = {
    "Ho hotle — ho bonolo ho wena ho fihlela seo matitjhere a hao a se lebeletseng ho wena. Tswela pele ho botsa "
    "dipotso le ho sebedisa maikutlo a bona ho ikemisetsa ho hodimo le ho feta!",
    "Tse ding tseo matitjhere a hao a di lebeletseng di utlwahala di le thata hajwale. Sheba thuto ya Ditumelo ho "
    "ithuta ho aha ditebello tse utlwahalang, le thuto ya Leano la ho Utlwisisa ho tsamaisana le tlelase!",
};

// Ten prompts about grasping new topics, teacher vocabulary, test wording, textbooks, instructions
// and symbols.
constexpr const char *kUnderstandingQuestions[] = {
    "Ho bonolo hakae ho wena ho utlwisisa dihlooho tse ntjha ka tlelaseng?",
    "Ho bonolo hakae ho wena ho utlwisisa mantswe ao titjhere ya hao e a sebedisang?",
    "Ho bonolo hakae ho wena ho utlwisisa hore potso ya teko e botsa eng?",
    "Ho bonolo hakae ho wena ho utlwisisa dibuka tsa hao tsa sekolo?",
    "Ho bonolo hakae ho wena ho utlwisisa ditaelo lekgetlo la pele ha o di utlwa?",
    "Ho bonolo hakae ho wena ho batla moelelo wa lentswe leo o sa le tsebeng?",
    "Ho bonolo hakae ho wena ho hlalosa mohopolo o motjha ka mantswe a hao?",
    "Ho bonolo hakae ho wena ho fana ka mohlala wa hao wa ntho eo o ithutileng yona?",
    "Ho bonolo hakae ho wena ho hlokomela ha o se o kgaotsa ho utlwisisa?",
    "Ho bonolo hakae ho wena ho utlwisisa matshwao a dipalo kapa a saense?",
};
// Five outcomes, weakest at index 0. Every one except the last names the understanding-strategy
// lesson, and the last points to the word-builder tool and the general learning lesson.
constexpr const char *kUnderstandingMessages[] = {
    "Ho utlwisisa mosebetsi wa hao ho thata haholo ho wena hajwale. Sheba thuto ya Leano la ho Utlwisisa ho "
    "ithuta ho tseba hantle lentswe lefe kapa lefe le o thibelang!",
    "Ho utlwisisa ho thata ho wena ka nako e nngwe. Sheba thuto ya Leano la ho Utlwisisa ho fumana le ho lokisa "
    "mantswe a o ferekanyang!",
    "O utlwisisa haholo, empa dintho tse ding di ntse di sa hlaka. Sheba thuto ya Leano la ho Utlwisisa hore "
    "lentswe le leng le le leng le letjha le hlake!",
    "O utlwisisa mosebetsi wa hao hantle. Empa o ka etsa betere le ho feta! Sheba thuto ya Leano la ho Utlwisisa "
    "ho eketsa mantswe ao o a tsebang le ho feta!",
    "Ho babatseha haholo — kutlwisiso e tla habonolo ho wena! Tswela pele ho kenya mantswe a matjha ho Moahi wa "
    "Mantswe mme o leke thuto ya Kamoo o ka Ithutang Eng kapa Eng e latelang.",
};

// Binds each stable key to its localized title, prompts and messages. The keys are lowercase
// snake_case and identical in both catalogs while titles are translated, so callers can match
// tests across languages by key. The entries are alphabetical by key. The compiler does not reject
// a duplicate or misspelled key, so each one must be checked by hand. Designated initializers in
// C++ must name members in the order the header declares them, or the build fails.
constexpr AssessmentTestContentEntry kTests[] = {
    {.key = "beliefs", .content = {.title = "Ditumelo", .questions = kBeliefsQuestions, .messages = kBeliefsMessages}},
    {.key = "homework",
     .content = {.title = "Tekolo ya Mosebetsi wa Lapeng", .questions = kHomeworkQuestions, .messages = kHomeworkMessages}},
    {.key = "learning_styles",
     .content = {.title = "Teko ya Mekgwa ya ho Ithuta",
                 .questions = kLearningStylesQuestions,
                 .messages = kLearningStylesMessages}},
    {.key = "listening",
     .content = {.title = "Teko ya ho Mamela ka Tlelaseng", .questions = kListeningQuestions, .messages = kListeningMessages}},
    {.key = "memory",
     .content = {.title = "Teko ya Mohopolo", .questions = kMemoryQuestions, .messages = kMemoryMessages}},
    {.key = "parents_expectations",
     .content = {.title = "Teko ya Ditebello tsa Batswadi",
                 .questions = kParentsExpectationsQuestions,
                 .messages = kParentsExpectationsMessages}},
    {.key = "reading",
     .content = {.title = "Teko ya ho Bala", .questions = kReadingQuestions, .messages = kReadingMessages}},
    {.key = "revision",
     .content = {.title = "Teko ya ho Pheta Dithuto", .questions = kRevisionQuestions, .messages = kRevisionMessages}},
    {.key = "spelling",
     .content = {.title = "Teko ya Mopeleto", .questions = kSpellingQuestions, .messages = kSpellingMessages}},
    {.key = "teachers_expectations",
     .content = {.title = "Teko ya Ditebello tsa Titjhere",
                 .questions = kTeachersExpectationsQuestions,
                 .messages = kTeachersExpectationsMessages}},
    {.key = "understanding",
     .content = {.title = "Teko ya Bokgoni ba ho Utlwisisa",
                 .questions = kUnderstandingQuestions,
                 .messages = kUnderstandingMessages}},
};

// The instruction text applies to every test and describes the 1 to 10 answer scale: 1 is very
// hard, 5 is neither hard nor easy, and 10 is very easy. That wording matches the "how easy"
// prompts, while most beliefs prompts and the learning-styles statements are phrased differently.
constexpr AssessmentCatalogContent kCatalog = {
    .instructions = "Potsong ka nngwe e ka tlase, bontsha hore dintho di bonolo hakae ka ho sisinya selaete. 1 ke "
                    "ho thata haholo, 5 hase ho thata ebile hase ho bonolo, mme 10 ke ho bonolo haholo.",
    .tests = kTests,
};

} // namespace

// Gives callers the one Sesotho catalog. kCatalog has static storage duration, so the returned
// reference stays valid for the whole run and every call refers to the same object. The reference
// is const, so callers cannot change the shared text through it.
const AssessmentCatalogContent &assessmentCatalog()
{
    // Returning by reference means no copy of the catalog or its arrays is made per call.
    return kCatalog;
}

} // namespace lumivra::content_st
