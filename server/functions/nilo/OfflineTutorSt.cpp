/*
 * Builds, once, a read-only table of Sesotho tutor wording and hands it out by reference through
 * sesothoMaterial. The table holds six mode entries, each with openers, questions, steps and
 * checks, and after them shared reply pools (acknowledgement, encouragement, stuck, thanks,
 * photo), lead-in and arithmetic templates with brace placeholders, keyword lists, and topic
 * pairs. Nothing here chooses or fills a line. Every caller reads the same object, and no set-up
 * call is needed before the first use.
 */
#include "functions/nilo/OfflineTutor.h"

namespace lumivra::functions::nilo {

// Topics are named after a colon or in brackets, so no concord depends on
// which topic it is.
const TutorMaterial &sesothoMaterial()
{
    // The function-local static is built on the first call, and since C++11 that initialisation
    // runs once even when threads call at the same moment; later calls skip it. Designated
    // initialisers must follow TutorMaterial's member order, so moving a field out of order here
    // will not compile. The mode entries carry no name field. The label comment above each one is
    // the only record of which entry is which, and moving an entry changes the array position that
    // represents it.
    static const TutorMaterial material{
        .modes = {{
            // belief_builder
            {.openers = {"Dumela, ke nna Nilo! Ditumelo ke dintho tseo re ipolellang tsona ka hore na re ithuta jwang. "
                         "Ke ntho efe eo o e dumelang ka wena jwalo ka moithuti? Mohlala: \"Ha ke tsebe dipalo.\"",
                         "Dumela! Ha re aheng tumelo e tla o thusa ho ithuta. Nahana ka thuto kapa bokgoni bo o "
                         "thatafallang. Hangata o ipolella eng ka bona?"},
             .questions = {"Ke eng e etsang hore o dumele seo? Mpolelle ka nako eo ho neng ho utlwahala e le nnete.",
                           "Na o ka hopola nako e le nngwe eo e neng e se nnete ka ho feletseng, leha e le e nyenyane?",
                           "Haeba motswalle wa hao wa hlooho ya kgomo a ka re sena ka yena, o ka mo bolella eng?",
                           "Na tumelo ena ke nnete, kapa ke maikutlo ao o bileng le ona nako e telele?"},
             .steps = {"Ha re bokelleng bopaki. Ngola dintho tse pedi tseo o seng o di ithutile kapa o ntlafetseng ho "
                       "tsona, leha di ne di le thata qalong.",
                       "Jwale leka ho re \"Ha ke so tsebe\" sebakeng sa \"Ha ke tsebe\". Ho utlwahala jwang ho wena?",
                       "Ha re e fetoleng. Qala ka \"Ke ntse ke ntlafala ho...\" mme o qete polelo ka mantswe a hao.",
                       "Nahana ka ntho e le nngwe e nyenyane eo o ka e etsang bekeng ena ho paka tumelo ya hao e ntjha "
                       "hanyane."},
             .checks = {"Bala tumelo ya hao e ntjha ka lentswe le hodimo. Na o a e dumela? Ke eng e ka etsang hore e "
                        "utlwahale e le nnete le ho feta?",
                        "Ke lebaka lefe leo o tla le hopola ha tumelo ya kgale e kgutla? Le kenye Bukaneng ya Ditumelo.",
                        "Jwale, tumelo ya hao e ntjha ke efe? E bue ka polelo e le nngwe."}},
            // vocab_helper
            {.openers = {"Dumela, ke nna Nilo! O batla ho ithuta lentswe lefe kajeno? Mpolelle lentswe mme, ha o "
                         "kgona, le polelo eo o le fumaneng ho yona.",
                         "Dumela, mofuputsi wa mantswe! Ke lentswe lefe le letjha leo o kopaneng le lona? O le bone kapa "
                         "o le utlwile hokae?"},
             .questions = {"Bala hape polelo e nang le lentswe. O nahana hore le ka bolela eng?",
                           "Na lentswe lena le tshwana le lentswe le leng leo o seng o le tseba?",
                           "Na ke lereho, leetsi kapa lehlaodi? O tseba jwang?",
                           "Ke dikgakollo dife polelong tse o thusang ho hakanya moelelo?"},
             .steps = {"Ha re arole lentswe \"{word}\" ka dikarolo. Na o bona qalo kapa qetello eo o e tsebang?",
                       "Leka ho kenya moelelo oo o o hakanyang sebakeng sa lentswe polelong. Na polelo e ntse e "
                       "utlwahala?",
                       "Jwale etsa polelo ya hao o sebedisa lentswe lena. E be ka ntho e etsahetseng ho wena kajeno.",
                       "Nahana ka lentswe le bolelang ntho e batlang e tshwana, le le leng le bolelang se fapaneng."},
             .checks = {"Na o ka ntlhalosetsa lentswe lena jwalo ka ha eka ke moithuti e monyane ho wena?",
                        "Sebedisa lentswe \"{word}\" polelong e ntjha, mme ke tla sheba hore na le a lekana.",
                        "Ke eng e tla o thusa ho hopola lentswe lena hosane? O ka le kenya ho Moahi wa Mantswe."}},
            // homework_helper
            {.openers = {"Dumela, ke nna Nilo! Ke teng ho o thusa ho nahana, eseng ho o etsetsa mosebetsi. Mosebetsi wa "
                         "hao wa lapeng ke wa thuto efe, mme potso e o kopa ho etsa eng?",
                         "Dumela! Ha re etseng mosebetsi wa hao wa lapeng mmoho, mohato ka mohato. Na o ka ngola potso "
                         "kapa wa mpolella hore mosebetsi ke ofe?"},
             .questions = {"Ke eng eo o seng o e tseba e ka o thusang ka potso ena?",
                           "Ke karolo efe e thata ho wena: ho utlwisisa potso, kapa ho tseba moo o ka qalang teng?",
                           "O lekile eng ho fihlela jwale? Mpontshe mosebetsi wa hao, leha o sa kgolwe.",
                           "Na o ka thalla mantswe a bohlokwa potsong? O kgethile afe?"},
             .steps = {"Ha re etseng mohato wa pele feela. Ke ntho efe ya pele eo o hlokang ho e fumana kapa ho e ngola?",
                       "Leka ho arola mosebetsi ka dikarolo tse nyenyane. Karolo ya pele e ka ba efe?",
                       "Sheba mohlala o tshwanang dintlheng tsa hao kapa bukeng. Ba qadile ka eng moo?",
                       "Ngola teko ya hao ya pele, leha o sa kgolwe. Ebe o mpolella hore o fumane eng."},
             .checks = {"O ka hlahloba jwang hore na karabo ya hao e a utlwahala?",
                        "Hlalosa ka mantswe a hao hore na o fihlile jwang karabong ya hao. Na mohato o mong le o mong o "
                        "latela o fetileng?",
                        "Bala potso hape. Na karabo ya hao e hlile e araba seo e se botsang?"}},
            // content_helper
            {.openers = {"Dumela, ke nna Nilo! Ke thuto efe le sehlooho sefe seo o batlang ho se utlwisisa hantle? "
                         "Mpolelle le kereiti ya hao, e le hore ke hlalose ka tsela e nepahetseng.",
                         "Dumela! Le ithuta ka eng tlelaseng hajwale? Ha re e hlakiseng mmoho."},
             .questions = {"O se o tseba eng ka sehlooho sena: {topic}? Mpolelle ka polelo e le nngwe kapa tse pedi.",
                           "Ke karolo efe e so utlwahaleng ho wena?",
                           "O ka bona sena hokae bophelong ba letsatsi le letsatsi, hae kapa motseng wa heno?",
                           "Ke potso efe eo o ka e botsang titjhere ya hao ka sena?"},
             .steps = {"Ha re qale ka mohopolo o moholo wa sehlooho ({topic}). Leka ho o bolela ka polelo e le nngwe.",
                       "Etsa mmapa wa mehopolo kapele: beha sehlooho bohareng, o eketse mantswe a mararo ao o a "
                       "amahanyang le sona.",
                       "Fumana mantswe a bohlokwa dintlheng tsa hao, mme o ngole seo le leng le le leng le se bolelang "
                       "ka mantswe a hao.",
                       "Leka ho taka mohopolo ka setshwantsho se bonolo. Se ka bontsha eng?"},
             .checks = {"Na o ka ntlhalosetsa hape jwalo ka ha eka ha ke tsebe letho ka hona?",
                        "Tlhahlobo e potlakileng: ke eng ntho e bohlokwa ka ho fetisisa ho e hopola ka sehlooho sena "
                        "({topic})?",
                        "Ke mohlala ofe oo o ka o fanang ho bontsha hore o a utlwisisa?"}},
            // revision_master
            {.openers = {"Dumela, ke nna Nilo! Ena ke Setsebi sa ho Pheta. O pheta thuto efe, mme teko ya hao ke neng?",
                         "O loketse ho pheta dithuto? Mpolelle thuto le dihlooho tse tla ba tekong ya hao, mme re etse "
                         "moralo."},
             .questions = {"Ntle le ho sheba dintlha tsa hao, o hopola eng ka sehlooho sena: {topic}?",
                           "Ke sehlooho sefe seo o sa kgolweng ka sona haholo? Ha re qale moo.",
                           "Ke mantswe afe a mararo a bohlokwa a sehlooho sena? Le leng le le leng le bolela eng?",
                           "O ka se hlalosetsa jwang motswalle ya neng a se teng thutong?"},
             .steps = {"Nako ya dipotso: ngola tsohle tseo o di hopolang ka metsotso e mmedi, ebe o sheba dintlheng tsa "
                       "hao seo o se siileng.",
                       "Etsa karete ya ho ithuta: potso ka pele, karabo ka morao. Potso ya hao ya pele ke efe?",
                       "Leka ho kgutsufatsa sehlooho ka dintlha tse hlano tse kgutshwane, ka mantswe a hao.",
                       "Rera dinako tse kgutshwane tsa ho pheta, ka phomolo pakeng tsa tsona. Ke dihlooho dife tse pedi "
                       "tseo o tla qala ka tsona?"},
             .checks = {"Itekole: potso ya teko ka sena e ka ba jwang? Leka ho e araba.",
                        "Ke dikarolo dife tseo o seng o ka di hlalosa ntle le dintlha, mme ke dife tseo o hlokang ho di "
                        "sheba hape?",
                        "O itokiseditse hakae, ho tloha ho 1 ho isa ho 10? Ke eng e ka o phahamisang ka ntlha e le "
                        "nngwe?"}},
            // phonics_helper (the sounds stay English)
            {.openers = {"Dumela, ke nna Nilo! Ha re bapale ka medumo ya Senyesemane. Na o ka bua modumo wa tlhaku \"s\"?",
                         "Dumela, naledi ya medumo! O batla ho ikwetlisa modumo ofe wa tlhaku kajeno?"},
             .questions = {"O utlwa modumo ofe qalong ya \"sun\"?",
                           "Na o ka nahana ka lentswe le qetellang ka modumo o tshwanang le wa \"cat\"?",
                           "O utlwa medumo e mekae ho \"dog\"? E ope ka matsoho.",
                           "O utlwa modumo ofe qetellong ya \"bed\"?"},
             .steps = {"Ha re kopanye medumo: c - a - t. Bua modumo o mong le o mong, ebe o a kopanya. Ke lentswe lefe?",
                       "Bua lentswe butle, jwalo ka kgofu: s-u-n. Jwale le bue kapele!",
                       "Ha re otle medumo menwaneng ya hao: m - a - p. Monwana o le mong bakeng sa modumo ka mong.",
                       "Fumana ntho e haufi le wena e qalang ka modumo wa \"b\". O fumane eng?"},
             .checks = {"Jwale leka ena o le mong: h - o - t. O entse lentswe lefe?",
                        "Na o ka fetola modumo o le mong ho \"pin\" ho etsa lentswe le letjha?",
                        "Ke lentswe lefe leo o batlang ho le arola ka medumo ka mora moo?"}},
        }},
        .acknowledgements = {"O nahanne hantle!", "Ke a leboha ha o mpolella.", "Ho lokile, ha re shebeng seo.",
                             "Hantle, o tseleng e nepahetseng.", "Eo ke potso e ntle."},
        .encouragements = {"O etsa hantle, tswela pele!", "Diphoso di thusa boko ba hao ho hola, ka hona leka.",
                           "Nka nako ya hao, ha ho potlakwe.", "Ke a bona hore o hlile o a leka. O entse hantle!"},
        .stuck = {"Ho lokile, ho se tsebe hajwale ke moo ho ithuta ho qalang teng.",
                  "Ha ho bothata. Ha re e etseng e nyenyane.",
                  "Ho tlwaelehile ho kgomarela. Ha ke o fe keletso e nyenyane."},
        .thanks = {"O amohelehile! Ke thabetse ho sebetsa le wena.", "E bile thabo! Ke wena ya entseng ho nahana.",
                   "Neng kapa neng! O entse hantle ka ho tswela pele."},
        .photo = {"Ke a leboha ka foto.", "Ke fumane setshwantsho sa hao.", "Ke a leboha, ke bona hore o rometse foto."},
        .topicLead = {"Kahoo re sebetsa ka sehlooho sena: {topic}.", "Ho lokile, sehlooho sa rona: {topic}.",
                      "Hantle, ha re shebeng sehlooho sena: {topic}."},
        .wordLead = {"Ha re shebeng lentswe \"{word}\".", "Lentswe \"{word}\" le lokile ho ithutwa."},
        .multiply = {"Nke ke ka o fa karabo feela, empa re tla e fumana mmoho. {a} x {b} e bolela dihlopha tse {a} tsa "
                     "{b}. Na o ka bala ka {b}, makgetlo a {a}?",
                     "Ha re arole {a} ho {tens} le {ones}. {tens} x {b} ke bokae? Le {ones} x {b}? Kopanya tsena tse "
                     "pedi mme o mpolelle seo o se fumaneng.",
                     "Na o tseba {b} x {a}? E na le karabo e tshwanang le {a} x {b}. Ke tafole efe eo o e tsebang e "
                     "haufi le yona?"},
        .add = {"Ha re kopanye {a} le {b} mohato ka mohato. Qala ka nomoro e kgolo mme o tswele pele ho bala. O fumana "
                "bokae?",
                "Kopanya mashome a {a} le {b} pele, ebe ke bonngwe. O fumana bokae karolong ka nngwe?"},
        .subtract = {"Bakeng sa {a} - {b}, leka ho bala ho tloha ho {b} ho fihla ho {a}. Ke mehato e mekae?",
                     "Bakeng sa {a} - {b}, ntsha mashome pele, ebe ke bonngwe. Ho sala bokae ka mora mohato ka mong?"},
        .divide = {"{a} ÷ {b} e botsa: ke dihlopha tse kae tsa {b} tse kenang ho {a}? Bala ka {b} ho fihlela o fihla "
                   "ho {a}.",
                   "Nahana ka tafole ya {b}. Ke nomoro efe e atisitsweng ka {b} e fang {a}?"},
        .stuckWords = {"ha ke tsebe", "ha ke kgolwe", "ha ke utlwisise", "ke kgomaretse", "nthuse", "ke ferekane"},
        .thanksWords = {"ke a leboha", "kea leboha", "re a leboha", "ke leboha"},
        .questionWords = {"eng", "jwang", "hobaneng", "neng", "hokae", "mang", "na "},
        .topics = {{"dipalo", "dipalo"}, {"mmetse", "mmetse"}, {"karolwana", "dikarolwana"}, {"semela", "dimela"},
                   {"dimela", "dimela"}, {"phoofolo", "diphoofolo"}, {"matla", "matla"}, {"motlakase", "motlakase"},
                   {"nalane", "nalane"}, {"histori", "histori"}, {"mmapa", "dimmapa"}, {"jeokerafi", "jeokerafi"},
                   {"boemo ba lehodimo", "boemo ba lehodimo"}, {"leetsi", "maetsi"}, {"maetsi", "maetsi"},
                   {"thothokiso", "thothokiso"}, {"saense", "saense"}, {"polanete", "dipolanete"},
                   {"metsi", "metsi"}, {"mopeleto", "mopeleto"}},
    };
    // Returning a const reference hands out the static itself rather than a copy of this large
    // table. The reference stays valid for the rest of the program, until statics are destroyed at
    // exit. Placeholders such as {topic}, {word}, {a} and {b} stay as literal braces in what is
    // returned. The second multiply line also names {tens} and {ones}, so it carries four
    // placeholders where the other arithmetic lines carry two. The "na " entry in questionWords
    // keeps its trailing space as part of the string. Several topic keys share one second value,
    // as semela and dimela both give dimela.
    return material;
}

} // namespace lumivra::functions::nilo
