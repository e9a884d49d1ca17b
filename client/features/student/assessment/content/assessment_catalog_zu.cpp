/*
 * Holds the Zulu text for the student self-assessment tests and exposes it through
 * assessmentCatalog() in content_zu. Each test bundles a title, ten prompts and a short list of
 * result messages under a string key in kTests, and kCatalog adds one shared instruction string.
 * All data is constexpr with static storage, so it is constant-initialized and needs no setup
 * call. The keys, their order and every array length match content_st, so each key finds the same
 * test in either language.
 */
#include "features/student/assessment/content/AssessmentContent.h"

namespace lumivra::content_zu {

namespace {

// Zulu prompts for "beliefs". As in the Sesotho set, the first two ask how hard something is, the
// fourth asks for a 1 to 10 self-rating, and the rest ask how easy. Prompt positions line up
// one-to-one with content_st, so a given index means the same question in both languages.
constexpr const char *kBeliefsQuestions[] = {
    "Kunzima kangakanani kuwe ukuqonda umsebenzi wakho wesikole, ngisho noma unzima?",
    "Kunzima kangakanani kuwe ukwenza okuthile kahle okokuqala?",
    "Kulula kangakanani kuwe ukuthola u-100% esivivinyweni noma ekuhlolweni?",
    "Esikalini esisuka ku-1 kuya ku-10, ucabanga ukuthi uhlakaniphe kangakanani esikoleni? U-10 uhlakaniphe "
    "kakhulu kanti u-1 awuhlakaniphile nhlobo.",
    "Kulula kangakanani kuwe ukuqhubeka uzama uma isifundo sizwakala sinzima?",
    "Kulula kangakanani kuwe ukukholelwa ukuthi ungathuthuka esifundweni obuthakathaka kakhulu kuso?",
    "Kulula kangakanani kuwe ukubona amamaki amabi njengento ongafunda kuyo?",
    "Kulula kangakanani kuwe ukuphendula umbuzo ekilasini ungakhathazeki ngokuthi uzophosisa?",
    "Kulula kangakanani kuwe ukuzibona wenza kahle ekuhlolweni kwakho okulandelayo?",
    "Kulula kangakanani kuwe ukuzitshela into enomusa nekhuthazayo uma wenze iphutha?",
};
// Four outcomes, from beliefs that hold the student back at index 0 to mostly positive beliefs at
// index 3. The count and order match the Sesotho array, so a chosen index yields equivalent advice
// in both languages.
constexpr const char *kBeliefsMessages[] = {
    "Izinkolelo zakho zamanje ziyakubamba. Buka isifundo seZinkolelo ukuze ufunde ukuthi ungazithuthukisa "
    "kanjani!",
    "Unezinkolelo ezinhle, kodwa ezinye ziyakubamba. Buka isifundo seZinkolelo ukuze ufunde ukuthi "
    "ungazithuthukisa kanjani!",
    "Unenhlanganisela yezinkolelo ezinhle nezikubambayo, buka isifundo seZinkolelo ukuze ufunde ukuthi "
    "ungaba kanjani nezinhle eziningi!",
    "Unezinkolelo ezinhle eziningi. Kodwa ungenza ngcono nakakhulu! Buka isifundo seZinkolelo ukuze uthuthuke!",
};

// Ten homework prompts in the same order as content_st. The last entry is split across two
// adjacent literals, which the compiler joins into one string.
constexpr const char *kHomeworkQuestions[] = {
    "Kulula kangakanani kuwe ukuqala umsebenzi wakho wasekhaya ngesikhathi?",
    "Kulula kangakanani kuwe ukukhumbula ukuthi yimuphi umsebenzi wasekhaya owunikeziwe?",
    "Kulula kangakanani kuwe ukuthola indawo ethule yokwenza umsebenzi wakho wasekhaya?",
    "Kulula kangakanani kuwe ukuqeda umsebenzi wakho wasekhaya ungaphazanyiswa ifoni noma i-TV?",
    "Kulula kangakanani kuwe ukuqonda imiyalelo yomsebenzi wakho wasekhaya?",
    "Kulula kangakanani kuwe ukuhlela ukuthi uzowenza nini umsebenzi ngamunye wasekhaya?",
    "Kulula kangakanani kuwe ukuhambisa umsebenzi wakho wasekhaya ngosuku olufanele?",
    "Kulula kangakanani kuwe ukucela usizo uma ubambekile emsebenzini wakho wasekhaya?",
    "Kulula kangakanani kuwe ukuhlola amaphutha emsebenzini wakho wasekhaya ngaphambi kokuwuhambisa?",
    "Kulula kangakanani kuwe ukuqhubeka nomsebenzi wasekhaya uma uthatha isikhathi eside kunalokho "
    "obukulindele?",
};
// Two outcomes: struggling first, positive second. Both name the homework diary tool, and the
// first also points to the general learning lesson.
constexpr const char *kHomeworkMessages[] = {
    "Ezinye izingxenye zomsebenzi wasekhaya zisenzima kuwe. Sebenzisa Idayari Yomsebenzi Wasekhaya ukuze uhlele "
    "ukuthi yini okumele ihanjiswe nokuthi nini, futhi ubuke isifundo esithi Indlela Yokufunda Noma Yini ukuze "
    "umsebenzi ngamunye ube lula ukuwenza!",
    "Kuhle kakhulu — umsebenzi wasekhaya ulula kuwe njengamanje! Qhubeka nemikhuba yakho emihle futhi usebenzise "
    "Idayari Yomsebenzi Wasekhaya ukuze uhlale uphezu kwawo wonke umsebenzi.",
};

// First-person statements rather than questions, rated on the shared hard-to-easy scale. The first
// three tag seeing, hearing or doing in parentheses, and the tenth asks about switching among
// them.
constexpr const char *kLearningStylesQuestions[] = {
    "Ngithanda ukubona izithombe, imidwebo noma amashadi (Ngokubona) uma ngifunda into entsha.",
    "Kulula kimi ukukhumbula izinto engizwe othile ezichaza (Ngokuzwa).",
    "Ngifunda kangcono uma ngikwazi ukuthinta, ukwakha noma ukuzama okuthile ngezandla (Ngokwenza).",
    "Kulula kimi ukubona igama noma ikhasi lamanothi engqondweni yami.",
    "Kulula kimi ukukhumbula amagama engoma noma omlolozelo.",
    "Kulula kimi ukukhumbula ukuthi okuthile kwakunjani, njengocwaningo noma uhambo.",
    "Kulula kimi ukulandela imephu, umugqa wesikhathi noma imephu yengqondo.",
    "Kulula kimi ukufunda ngokukhuluma ngesihloko nomunye umuntu.",
    "Kulula kimi ukufunda ngokulingisa okuthile noma ngokunyakaza ngesikhathi ngifunda.",
    "Kulula kimi ukushintsha phakathi kokubona, ukuzwa nokwenza uma into inzima ukuyifunda.",
};
// Two outcomes in weaker-then-stronger order, matching homework. Entry 0 points to the
// brain-and-mind lesson and entry 1 to the mental-imagery reading lesson.
constexpr const char *kLearningStylesMessages[] = {
    "Ezinye zezinzwa zakho zangaphakathi uzisebenzisa kalula kunezinye. Buka isifundo esithi Ubuchopho "
    "Nengqondo ukuze ufunde ukusebenzisa ukubona, ukuzwa nokuzwela ndawonye ukuze zonke izifundo zibe lula!",
    "Kuhle kakhulu — kulula kuwe ukufunda ngokubona, ukuzwa nokwenza! Qhubeka usebenzisa zonke izinzwa zakho, "
    "futhi uzame isifundo esithi Ukufunda Ngezithombe Zengqondo ukuze izinkumbulo zakho ziqine nakakhulu.",
};

// Ten listening prompts in the same order as the Sesotho set, each asking how easy a classroom
// listening task is.
constexpr const char *kListeningQuestions[] = {
    "Kulula kangakanani kuwe ukunaka isifundo sonke?",
    "Kulula kangakanani kuwe ukuqonda lokho uthisha wakho akuchazayo?",
    "Kulula kangakanani kuwe ukunganaki umsindo nokuphazamiseka ekilasini?",
    "Kulula kangakanani kuwe ukukhumbula imiyalelo uthisha wakho ayisho ngokuzwakalayo?",
    "Kulula kangakanani kuwe ukubhala amanothi ngesikhathi uthisha wakho ekhuluma?",
    "Kulula kangakanani kuwe ukubuza umbuzo uma ungaqondi okuthile ekilasini?",
    "Kulula kangakanani kuwe ukubona ngeso lengqondo lokho uthisha wakho akuchazayo?",
    "Kulula kangakanani kuwe ukulandela ingxoxo yekilasi?",
    "Kulula kangakanani kuwe ukuhlala ugxilile ngemva kwesidlo sasemini noma ngasekupheleni kosuku lwesikole?",
    "Kulula kangakanani kuwe ukuchazela othile ekhaya lokho okufunde ekilasini namuhla?",
};
// Four outcomes, with no fifth "this is easy" message. The strongest listening result is therefore
// the "strong but can improve" text at index 3.
constexpr const char *kListeningMessages[] = {
    "Ukulalela ekilasini kunzima ngempela kuwe okwamanje. Buka isifundo esithi Ubuchopho Nengqondo ukuze ufunde "
    "ukuphendula lokho okuzwayo kube yizithombe futhi ukukhumbule!",
    "Ezinye izingxenye zokulalela ekilasini zinzima kuwe. Buka isifundo esithi Ubuchopho Nengqondo nesifundo "
    "esithi Isu Lokuqonda ukuze izifundo zibe lula ukuzilandela!",
    "Ulalela kahle isikhathi esiningi, kodwa ezinye izinto zisakuphunyuka. Buka isifundo esithi Isu Lokuqonda "
    "ukuze kungabikho gama uthisha wakho alishoyo elihlala likudida!",
    "Ungumlaleli onamandla. Kodwa ungenza ngcono nakakhulu! Buka isifundo esithi Ukufunda Ngezithombe Zengqondo "
    "ukuze uphendule lokho okuzwayo kube yizinkumbulo ezihlala njalo!",
};

// Ten memory prompts, index-aligned with content_st.
constexpr const char *kMemoryQuestions[] = {
    "Kulula kangakanani kuwe ukukhumbula lokho okufunde izolo?",
    "Kulula kangakanani kuwe ukukhumbula amaqiniso esivivinyweni?",
    "Kulula kangakanani kuwe ukukhumbula amagama amasha nezincazelo zawo?",
    "Kulula kangakanani kuwe ukukhumbula izinyathelo zendlela yezibalo?",
    "Kulula kangakanani kuwe ukukhumbula amagama nezinsuku emlandweni?",
    "Kulula kangakanani kuwe ukukhumbula lokho okufunde encwadini yesikole?",
    "Kulula kangakanani kuwe ukukhumbula uhlu lwezinto okumele uzenze?",
    "Kulula kangakanani kuwe ukukhumbula indaba ngemva kokuyifunda kanye?",
    "Kulula kangakanani kuwe ukukhumbula umsebenzi wasekuqaleni konyaka?",
    "Kulula kangakanani kuwe ukukhumbula lapho ubeke khona izinto zakho zesikole?",
};
// Five outcomes, weakest at index 0. The first four send the student to the mental-imagery lesson,
// and the top one points to the revision lesson.
constexpr const char *kMemoryMessages[] = {
    "Ukukhumbula izinto kunzima ngempela kuwe njengamanje. Buka isifundo esithi Ukufunda Ngezithombe Zengqondo "
    "ukuze ufunde ukuphendula lokho okufundayo kube yizinkumbulo ezinamathelayo!",
    "Ezinye izinto zinzima kuwe ukuzikhumbula. Buka isifundo esithi Ukufunda Ngezithombe Zengqondo ukuze ufunde "
    "ukukhumbula lokho okufundile ngemva kokukufunda kanye!",
    "Inkumbulo yakho isebenza kahle kwezinye izinto kodwa hhayi kwezinye. Buka isifundo esithi Ukufunda "
    "Ngezithombe Zengqondo ukuze inkumbulo yakho iqine kuzo zonke izifundo!",
    "Unenkumbulo enhle. Kodwa ungenza ngcono nakakhulu! Buka isifundo esithi Ukufunda Ngezithombe Zengqondo "
    "ukuze yonke inkumbulo icace kakhudlwana!",
    "Hawu — ukukhumbula kulula kuwe! Qhubeka kanjalo, futhi usebenzise isifundo esithi Indlela Yokubuyekeza "
    "ukuze konke kuhlale kusesha ezivivinyweni zakho.",
};

// Ten prompts about parents' expectations, each worded as how easy. The fourth is split across two
// literals that join into one string.
constexpr const char *kParentsExpectationsQuestions[] = {
    "Kulula kangakanani kuwe ukufinyelela amamaki abazali bakho abawalindele kuwe?",
    "Kulula kangakanani kuwe ukukhuluma nabazali bakho ngamamaki amabi?",
    "Kulula kangakanani kuwe ukutshela abazali bakho uma usokola esifundweni?",
    "Kulula kangakanani kuwe ukwenza imisebenzi yasekhaya abazali bakho abayilindele kanye nomsebenzi wakho "
    "wesikole?",
    "Kulula kangakanani kuwe ukuzizwa ukuthi abazali bakho baziqhenya ngomzamo wakho?",
    "Kulula kangakanani kuwe ukuqonda ukuthi kungani abazali bakho befuna wenze kahle?",
    "Kulula kangakanani kuwe ukuvumelana nabazali bakho ngokuthi uwenze nini umsebenzi wasekhaya?",
    "Kulula kangakanani kuwe ukwabelana nabazali bakho ngezinhloso zakho?",
    "Kulula kangakanani kuwe ukuzizwa ukhululekile uma abazali bakho bebuza ngesikole?",
    "Kulula kangakanani kuwe ukucela abazali bakho ukuthi bakusize ngomsebenzi wakho wesikole?",
};
// Two outcomes with the positive message at index 0 and the struggling one at index 1, the reverse
// of the homework pair. Code must not assume index 0 is the weakest result here.
constexpr const char *kParentsExpectationsMessages[] = {
    "Kuhle — kulula kuwe ukufinyelela lokho abazali bakho abakulindele, nokukhuluma nabo ngesikole. Qhubeka "
    "wabelana nabo ngezinhloso zakho nangezimpumelelo zakho!",
    "Okunye abazali bakho abakulindele kuzwakala kunzima njengamanje. Buka isifundo seZinkolelo ukuze ufunde "
    "ukuthi okulindele okunengqondo kusebenza kanjani, futhi wabelane ngakho nabazali bakho ukuze nibeke "
    "izinhloso ndawonye!",
};

// Ten reading prompts aligned by index with the Sesotho reading set.
constexpr const char *kReadingQuestions[] = {
    "Kulula kangakanani kuwe ukufunda ngokuzwakalayo phambi kwabanye?",
    "Kulula kangakanani kuwe ukuqonda lokho osanda kukufunda?",
    "Kulula kangakanani kuwe ukufunda amagama amade?",
    "Kulula kangakanani kuwe ukubona ngeso lengqondo lokho okwenzekayo endabeni?",
    "Kulula kangakanani kuwe ukufunda isikhathi eside ungakhathali noma ungadinwa?",
    "Kulula kangakanani kuwe ukuthola umqondo omkhulu wesigaba?",
    "Kulula kangakanani kuwe ukufunda isahluko sencwadi yesikole uwedwa?",
    "Kulula kangakanani kuwe ukuqonda umbuzo esivivinyweni okokuqala lapho uwufunda?",
    "Kulula kangakanani kuwe ukujabulela ukufunda incwadi ngenjabulo?",
    "Kulula kangakanani kuwe ukuchaza ukuthi umbhalo ubumayelana nani ngemva kokuwufunda?",
};
// Five outcomes ordered weakest to strongest. Only the first starts with the phonics and reading
// lessons, the middle ones point to the comprehension lesson, and the last two point to the
// mental-imagery lesson.
constexpr const char *kReadingMessages[] = {
    "Ukufunda kunzima ngempela kuwe okwamanje. Qala ngezifundo zeFoniksi nezokuFunda, bese ubuka isifundo "
    "esithi Ukufunda Nokwakha Imiqondo ukuze ufunde ukuqonda lokho okufundayo!",
    "Ukufunda kunzima kuwe ngezinye izikhathi. Buka isifundo esithi Ukufunda Nokwakha Imiqondo ukuze ufunde "
    "ukuphendula amagama abe yizithombe engqondweni yakho!",
    "Ufunda kahle isikhathi esiningi, kodwa ukuqonda kusengakuphunyuka. Buka isifundo esithi Ukufunda Nokwakha "
    "Imiqondo ukuze wonke amakhasi abe lula ukuwaqonda!",
    "Ungumfundi ofunda kahle. Kodwa ungenza ngcono nakakhulu! Buka isifundo esithi Ukufunda Ngezithombe "
    "Zengqondo ukuze ukhumbule lokho okufundile ngemva kokukufunda kanye!",
    "Kuhle kakhulu — ukufunda kulula kuwe! Qhubeka ufunda ngenjabulo, futhi uzame isifundo esithi Ukufunda "
    "Ngezithombe Zengqondo ukuze ukhumbule okuningi nakakhulu kwalokho okufundayo.",
};

// Ten revision prompts, from knowing what to study to staying calm in the days before an exam.
constexpr const char *kRevisionQuestions[] = {
    "Kulula kangakanani kuwe ukwazi ukuthi yini okumele uyifunde ngaphambi kwesivivinyo?",
    "Kulula kangakanani kuwe ukuqala ukubuyekeza kusenesikhathi esikhundleni sobusuku bangaphambili?",
    "Kulula kangakanani kuwe ukuzihlola emsebenzini wakho?",
    "Kulula kangakanani kuwe ukuthola izingxenye zesihloko ongakazazi?",
    "Kulula kangakanani kuwe ukwenza uhlelo lokubuyekeza futhi ulunamathele?",
    "Kulula kangakanani kuwe ukuhlala ugxilile ngesikhathi sokubuyekeza?",
    "Kulula kangakanani kuwe ukubuyekeza isifundo ongasithandi?",
    "Kulula kangakanani kuwe ukukhumbula lokho okubuyekezile ekuhlolweni?",
    "Kulula kangakanani kuwe ukwazi uma usibuyekeze ngokwanele isihloko?",
    "Kulula kangakanani kuwe ukuhlala uzolile ezinsukwini ezandulela ukuhlolwa?",
};
// Five outcomes ordered weakest to strongest. Entries 2 and 4 name the revision helper tool
// alongside or instead of the revision lesson.
constexpr const char *kRevisionMessages[] = {
    "Ukubuyekeza kunzima ngempela kuwe njengamanje. Buka isifundo esithi Indlela Yokubuyekeza ukuze ufunde "
    "uhlelo olulula olukukhombisa ngqo ukuthi yini okumele uyifunde!",
    "Ukubuyekeza kunzima kuwe ngezinye izikhathi. Buka isifundo esithi Indlela Yokubuyekeza ukuze uchithe "
    "isikhathi sakho sokufunda kuphela kulokho ongakakwazi!",
    "Ubuyekeza kahle ngezinye izikhathi, kodwa hhayi njalo. Buka isifundo esithi Indlela Yokubuyekeza bese uzama "
    "Ingcweti Yokubuyekeza ukuze uzihlole ngendlela ehlakaniphile!",
    "Uyakwazi ukubuyekeza. Kodwa ungenza ngcono nakakhulu! Buka isifundo esithi Indlela Yokubuyekeza ukuze "
    "isikhathi ngasinye sokubuyekeza sibe sifushane futhi sigxile kakhulu!",
    "Kuhle kakhulu — ukubuyekeza kulula kuwe! Qhubeka uzihlola, futhi usebenzise Ingcweti Yokubuyekeza noma nini "
    "lapho udinga imibuzo emisha.",
};

// Ten spelling prompts. The final one asks about spelling a word backwards, which the third
// message picks up.
constexpr const char *kSpellingQuestions[] = {
    "Kulula kangakanani kuwe ukupela amagama owasebenzisa nsuku zonke?",
    "Kulula kangakanani kuwe ukupela amagama amade?",
    "Kulula kangakanani kuwe ukupela amagama angazwakali ngendlela abhalwa ngayo?",
    "Kulula kangakanani kuwe ukukhumbula ukupela kwegama ngemva kokulibona kanye?",
    "Kulula kangakanani kuwe ukubona amaphutha okupela emsebenzini wakho?",
    "Kulula kangakanani kuwe ukupela amagama amasha esayensi noma omlando?",
    "Kulula kangakanani kuwe ukwenza kahle esivivinyweni sokupela?",
    "Kulula kangakanani kuwe ukubhala ngokushesha ungakhathazeki ngokupela?",
    "Kulula kangakanani kuwe ukubona igama ngeso lengqondo?",
    "Kulula kangakanani kuwe ukupela igama usuka emuva?",
};
// Five outcomes, weakest first. The last string is split just before the word-builder tool's name,
// and the two literals join into one entry.
constexpr const char *kSpellingMessages[] = {
    "Ukupela kunzima ngempela kuwe njengamanje. Qala ngezifundo zeFoniksi, bese ubuka isifundo esithi Ubuchopho "
    "Nengqondo ukuze ufunde imfihlo yokubona amagama engqondweni yakho!",
    "Ukupela kunzima kuwe ngezinye izikhathi. Buka isifundo esithi Ubuchopho Nengqondo ukuze ufunde ukuthi "
    "abapela kahle bawabona kanjani amagama esikhundleni sokuwazwakalisa!",
    "Upela amagama amaningi kahle, kodwa anzima asakubamba. Buka isifundo esithi Ubuchopho Nengqondo ukuze "
    "uzijwayeze ukubona amagama usuka phambili nasemuva!",
    "Uyakwazi ukupela kahle. Kodwa ungenza ngcono nakakhulu! Buka isifundo esithi Ubuchopho Nengqondo ukuze "
    "amagama anzima abe lula!",
    "Kuhle kakhulu — ukupela kulula kuwe! Qhubeka ubona amagama amasha engqondweni yakho, futhi uwengeze "
    "ku-Umakhi Wamagama.",
};

// Ten prompts about teachers' standards, deadlines, rules, feedback and lesson pace.
constexpr const char *kTeachersExpectationsQuestions[] = {
    "Kulula kangakanani kuwe ukufinyelela izinga othisha bakho abalilindele ekilasini?",
    "Kulula kangakanani kuwe ukuqeda umsebenzi wasekilasini ngesikhathi uthisha wakho asinikezayo?",
    "Kulula kangakanani kuwe ukulandela imithetho nemiyalelo yothisha bakho?",
    "Kulula kangakanani kuwe ukuhambisa umsebenzi uthisha wakho ajabula ngawo?",
    "Kulula kangakanani kuwe ukukhuluma nothisha uma ungaqondi okuthile?",
    "Kulula kangakanani kuwe ukubamba iqhaza ezingxoxweni zekilasi?",
    "Kulula kangakanani kuwe ukuqonda impendulo othisha bakho abakunika yona ngomsebenzi wakho?",
    "Kulula kangakanani kuwe ukusebenzisa impendulo yothisha bakho ukuthuthukisa umsebenzi wakho?",
    "Kulula kangakanani kuwe ukuzizwa ukuthi othisha bakho bayakukholelwa?",
    "Kulula kangakanani kuwe ukuhambisana nejubane lezifundo zakho?",
};
// Two outcomes, positive first, in the same order as parents_expectations. The struggling message
// points to both the beliefs and the understanding-strategy lessons.
constexpr const char *kTeachersExpectationsMessages[] = {
    "Kuhle — kulula kuwe ukufinyelela lokho othisha bakho abakulindele kuwe. Qhubeka ubuza imibuzo futhi "
    "usebenzisa impendulo yabo ukuze uhlose phezulu nakakhulu!",
    "Okunye othisha bakho abakulindele kuzwakala kunzima njengamanje. Buka isifundo seZinkolelo ukuze ufunde "
    "ukwakha okulindele okunengqondo, nesifundo esithi Isu Lokuqonda ukuze uhambisane nekilasi!",
};

// Ten understanding prompts, index-aligned with content_st.
constexpr const char *kUnderstandingQuestions[] = {
    "Kulula kangakanani kuwe ukuqonda izihloko ezintsha ekilasini?",
    "Kulula kangakanani kuwe ukuqonda amagama uthisha wakho awasebenzisayo?",
    "Kulula kangakanani kuwe ukuqonda ukuthi umbuzo wesivivinyo ubuzani?",
    "Kulula kangakanani kuwe ukuqonda izincwadi zakho zesikole?",
    "Kulula kangakanani kuwe ukuqonda imiyalelo okokuqala lapho uyizwa?",
    "Kulula kangakanani kuwe ukubheka incazelo yegama ongalazi?",
    "Kulula kangakanani kuwe ukuchaza umqondo omusha ngamazwi akho?",
    "Kulula kangakanani kuwe ukunikeza isibonelo sakho sento oyifundile?",
    "Kulula kangakanani kuwe ukuqaphela lapho usuyekile ukuqonda?",
    "Kulula kangakanani kuwe ukuqonda izimpawu zezibalo noma zesayensi?",
};
// Five outcomes ordered weakest to strongest. The first four name the understanding-strategy
// lesson, and the fifth points to the word-builder tool and the general learning lesson.
constexpr const char *kUnderstandingMessages[] = {
    "Ukuqonda umsebenzi wakho kunzima ngempela kuwe njengamanje. Buka isifundo esithi Isu Lokuqonda ukuze "
    "ufunde ukwazi kahle noma yiliphi igama elikubambezelayo!",
    "Ukuqonda kunzima kuwe ngezinye izikhathi. Buka isifundo esithi Isu Lokuqonda ukuze uthole futhi ulungise "
    "amagama akudidayo!",
    "Uqonda okuningi, kodwa ezinye izinto zisahlala zingacacile. Buka isifundo esithi Isu Lokuqonda ukuze "
    "wonke amagama amasha acace!",
    "Uwuqonda kahle umsebenzi wakho. Kodwa ungenza ngcono nakakhulu! Buka isifundo esithi Isu Lokuqonda ukuze "
    "wandise amagama owaziyo nakakhulu!",
    "Kuhle ngempela — ukuqonda kuza kalula kuwe! Qhubeka wengeza amagama amasha ku-Umakhi Wamagama futhi "
    "ulandelise ngesifundo esithi Indlela Yokufunda Noma Yini.",
};

// Maps each key to its Zulu title, prompts and messages. The key strings must stay byte-identical
// to those in content_st, because only the titles are translated. The compiler would accept a typo
// or a duplicate key. Designators must follow the member order declared in the header, or
// compilation fails.
constexpr AssessmentTestContentEntry kTests[] = {
    {.key = "beliefs",
     .content = {.title = "Izinkolelo", .questions = kBeliefsQuestions, .messages = kBeliefsMessages}},
    {.key = "homework",
     .content = {.title = "Ukuhlolwa Komsebenzi Wasekhaya", .questions = kHomeworkQuestions, .messages = kHomeworkMessages}},
    {.key = "learning_styles",
     .content = {.title = "Isivivinyo Sezindlela Zokufunda",
                 .questions = kLearningStylesQuestions,
                 .messages = kLearningStylesMessages}},
    {.key = "listening",
     .content = {.title = "Isivivinyo Sokulalela Ekilasini", .questions = kListeningQuestions, .messages = kListeningMessages}},
    {.key = "memory",
     .content = {.title = "Isivivinyo Senkumbulo", .questions = kMemoryQuestions, .messages = kMemoryMessages}},
    {.key = "parents_expectations",
     .content = {.title = "Isivivinyo Sokulindelwe Ngabazali",
                 .questions = kParentsExpectationsQuestions,
                 .messages = kParentsExpectationsMessages}},
    {.key = "reading",
     .content = {.title = "Isivivinyo Sokufunda", .questions = kReadingQuestions, .messages = kReadingMessages}},
    {.key = "revision",
     .content = {.title = "Isivivinyo Sokubuyekeza", .questions = kRevisionQuestions, .messages = kRevisionMessages}},
    {.key = "spelling",
     .content = {.title = "Isivivinyo Sokupela", .questions = kSpellingQuestions, .messages = kSpellingMessages}},
    {.key = "teachers_expectations",
     .content = {.title = "Isivivinyo Sokulindelwe Nguthisha",
                 .questions = kTeachersExpectationsQuestions,
                 .messages = kTeachersExpectationsMessages}},
    {.key = "understanding",
     .content = {.title = "Isivivinyo Sekhono Lokuqonda",
                 .questions = kUnderstandingQuestions,
                 .messages = kUnderstandingMessages}},
};

// The shared instructions describe the same 1 to 10 scale as the Sesotho text: 1 is very hard, 5
// is neither, and 10 is very easy. The numbers must stay consistent with the other catalog.
constexpr AssessmentCatalogContent kCatalog = {
    .instructions = "Embuzweni ngamunye ongezansi, khombisa ukuthi izinto zilula kangakanani ngokuhambisa "
                    "isilayida. U-1 kunzima kakhulu, u-5 akunzima futhi akulula, kanti u-10 kulula kakhulu.",
    .tests = kTests,
};

} // namespace

// Returns the Zulu catalog. It lives in namespace content_zu, so it does not clash with the
// Sesotho function of the same name. kCatalog has static storage duration, so the reference never
// dangles, and each call refers to the same object.
const AssessmentCatalogContent &assessmentCatalog()
{
    // Binding a const reference to kCatalog avoids copying the catalog, and callers only get read
    // access.
    return kCatalog;
}

} // namespace lumivra::content_zu
