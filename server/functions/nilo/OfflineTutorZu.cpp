/*
 * Builds a read-only isiZulu tutor table once and returns it by reference from zuluMaterial. It
 * uses the same layout as sesothoMaterial: six unnamed mode entries with openers, questions, steps
 * and checks, followed by shared reply pools, lead-in and arithmetic templates with brace
 * placeholders, keyword lists and topic pairs. The function only holds data. It makes no choice of
 * line and performs no substitution, so every caller shares one unchanging object.
 */
#include "functions/nilo/OfflineTutor.h"

namespace lumivra::functions::nilo {

// Topics are named after a colon or in brackets, so no noun-class concord
// depends on which topic it is.
const TutorMaterial &zuluMaterial()
{
    // The object is constructed on the first call only, and C++11 static initialisation makes that
    // first call run once even under concurrent callers. The designated initialisers must follow
    // TutorMaterial's declared member order. The six mode entries are told apart only by their
    // position and the label comments, so inserting or moving one shifts every entry after it. The
    // arithmetic templates attach placeholders directly to hyphenated prefixes, as in u-{a} and
    // ku-{b}, so the text around a filled value comes from these strings and not from the value
    // itself.
    static const TutorMaterial material{
        .modes = {{
            // belief_builder
            {.openers = {"Sawubona, ngingu-Nilo! Izinkolelo yizinto esizitshela zona mayelana nokuthi sifunda kanjani. "
                         "Yini into eyodwa oyikholelwayo ngawe njengomfundi? Isibonelo: \"Angikwazi izibalo.\"",
                         "Sawubona! Masakhe inkolelo ezokusiza ukuthi ufunde. Cabanga ngesifundo noma ikhono "
                         "elikunzimelayo. Uvame ukuzitshela ukuthini ngalo?"},
             .questions = {"Yini ekwenza ukholwe lokho? Ngitshele ngesikhathi lapho kwakuzwakala kuyiqiniso.",
                           "Ungakhumbula isikhathi esisodwa lapho kwakungelona iqiniso ngokuphelele, ngisho nje okuncane?",
                           "Uma umngane wakho omkhulu ebengasho lokhu ngaye, ubungamtshela ukuthini?",
                           "Ingabe le nkolelo iyiqiniso, noma ngumuzwa osunesikhathi unawo?"},
             .steps = {"Masiqoqe ubufakazi. Bhala phansi izinto ezimbili osuzifundile noma osuthuthuke kuzo, ngisho "
                       "noma zaziqala zinzima.",
                       "Manje zama ukuthi \"Angikakwazi\" esikhundleni sokuthi \"Angikwazi\". Kuzwakala kanjani kuwe?",
                       "Masikuguqule. Qala ngokuthi \"Ngiya ngiba ngcono ku...\" bese uqeda umusho ngamazwi akho.",
                       "Cabanga ngento eyodwa encane ongayenza kuleli sonto ezofakazela kancane inkolelo yakho entsha."},
             .checks = {"Funda inkolelo yakho entsha ngokuzwakalayo. Uyayikholelwa? Yini engayenza izwakale iyiqiniso "
                        "nakakhulu?",
                        "Yisiphi isizathu ozosikhumbula uma inkolelo endala ibuya? Sifake ku-Ijenali Yezinkolelo.",
                        "Manje, iyini inkolelo yakho entsha? Yisho ngomusho owodwa."}},
            // vocab_helper
            {.openers = {"Sawubona, ngingu-Nilo! Yiliphi igama ofuna ukulifunda namuhla? Ngitshele igama, futhi uma "
                         "ukwazi, nomusho olithole kuwo.",
                         "Sawubona, mhloli wamagama! Yiliphi igama elisha ohlangabezane nalo? Ulibone noma walizwa kuphi?"},
             .questions = {"Phinda ufunde umusho onegama. Ucabanga ukuthi lingasho ukuthini?",
                           "Ingabe leli gama lifana negama elinye osulazi?",
                           "Ingabe yibizo, isenzo noma isiphawulo? Wazi kanjani?",
                           "Yiziphi izinkomba emushweni ezikusiza ukuqagela incazelo?"},
             .steps = {"Masihlukanise igama elithi \"{word}\" libe izingxenye. Ingabe ubona isiqalo noma isiphetho osazi?",
                       "Zama ukufaka incazelo oyiqagelayo esikhundleni segama emushweni. Umusho usenengqondo yini?",
                       "Manje yakha umusho wakho usebenzisa igama. Makube mayelana nento eyenzeke kuwe namuhla.",
                       "Cabanga ngegama elisho cishe into efanayo, nelinye elisho okuphambene nalo."},
             .checks = {"Ungangichazela igama sengathi ngingumfundi omncane kunawe?",
                        "Sebenzisa igama elithi \"{word}\" emushweni omusha, ngizobheka ukuthi liyangena yini.",
                        "Yini ezokusiza ukukhumbula leli gama kusasa? Ungalifaka ku-Umakhi Wamagama."}},
            // homework_helper
            {.openers = {"Sawubona, ngingu-Nilo! Ngilapha ukukusiza ucabange, hhayi ukukwenzela umsebenzi. Umsebenzi "
                         "wakho wasekhaya ungowasiphi isifundo, futhi umbuzo ucela ukuthi wenzeni?",
                         "Sawubona! Masenze umsebenzi wakho wasekhaya ndawonye, isinyathelo ngesinyathelo. Ungabhala "
                         "umbuzo noma ungitshele ukuthi umsebenzi uthini?"},
             .questions = {"Yini osuyazi engakusiza kulo mbuzo?",
                           "Iyiphi ingxenye enzima kuwe: ukuqonda umbuzo, noma ukwazi ukuthi uqala kuphi?",
                           "Yini osuyizamile kuze kube manje? Ngikhombise umsebenzi wakho, ngisho noma ungaqiniseki.",
                           "Ungadwebela amagama abalulekile embuzweni? Ukhethe aliphi?"},
             .steps = {"Masenze isinyathelo sokuqala kuphela. Yini into yokuqala okudingeka uyithole noma uyibhale?",
                       "Zama ukuhlukanisa umsebenzi ube izingxenye ezincane. Ingxenye yokuqala ingaba yini?",
                       "Bheka isibonelo esifanayo emanothini akho noma encwadini. Benzeni kuqala lapho?",
                       "Bhala umzamo wakho wokuqala, ngisho noma ungaqiniseki. Bese ungitshela ukuthi uthole ini."},
             .checks = {"Ungahlola kanjani ukuthi impendulo yakho inengqondo?",
                        "Chaza ngamazwi akho ukuthi ufike kanjani empendulweni yakho. Sonke isinyathelo silandela "
                        "esangaphambili?",
                        "Phinda ufunde umbuzo. Ingabe impendulo yakho iphendula ngempela lokho okubuzwayo?"}},
            // content_helper
            {.openers = {"Sawubona, ngingu-Nilo! Yisiphi isifundo nesihloko ofuna ukusiqonda kangcono? Ngitshele "
                         "nebanga lakho, ukuze ngichaze ngendlela efanele.",
                         "Sawubona! Nifundani ekilasini njengamanje? Masikwenze kucace ndawonye."},
             .questions = {"Yini osuyazi ngalesi sihloko: {topic}? Ngitshele ngomusho owodwa noma emibili.",
                           "Iyiphi ingxenye engakacaci kuwe?",
                           "Ungakubona kuphi lokhu empilweni yansuku zonke, ekhaya noma endaweni yakini?",
                           "Yimuphi umbuzo obungawubuza uthisha wakho ngakho?"},
             .steps = {"Masiqale ngomqondo omkhulu wesihloko ({topic}). Zama ukuwusho ngomusho owodwa.",
                       "Dweba ibalazwe lemicabango ngokushesha: faka isihloko phakathi, bese wengeza amagama amathathu "
                       "ohlobanisa naso.",
                       "Thola amagama abalulekile emanothini akho, bese ubhala ukuthi ngalinye lisho ukuthini ngamazwi "
                       "akho.",
                       "Zama ukudweba umqondo njengesithombe esilula noma umdwebo. Ubungakhombisa ini?"},
             .checks = {"Ungangichazela sengathi angazi lutho ngakho?",
                        "Ukuhlola okusheshayo: yini ebaluleke kakhulu okufanele uyikhumbule ngalesi sihloko ({topic})?",
                        "Yisiphi isibonelo ongasinika ukukhombisa ukuthi uyakuqonda?"}},
            // revision_master
            {.openers = {"Sawubona, ngingu-Nilo! Lena yi-Ingcweti Yokubuyekeza. Ubuyekeza siphi isifundo, futhi "
                         "isivivinyo sakho sinini?",
                         "Ukulungele ukubuyekeza? Ngitshele isifundo nezihloko ezizoba sesivivinyweni sakho, bese senza "
                         "uhlelo."},
             .questions = {"Ngaphandle kokubheka amanothi akho, yini oyikhumbulayo ngalesi sihloko: {topic}?",
                           "Yisiphi isihloko ongaqiniseki kakhulu ngaso? Masiqale lapho.",
                           "Yimaphi amagama amathathu abalulekile kulesi sihloko? Ngalinye lisho ukuthini?",
                           "Ubungakuchazela kanjani umngane ongazange abe khona esifundweni?"},
             .steps = {"Isikhathi semibuzo: bhala konke okukhumbulayo emizuzwini emibili, bese uhlola emanothini "
                       "akho lokho okushiyile.",
                       "Yenza ikhadi lokufunda: umbuzo ngaphambili, impendulo ngemuva. Yimuphi umbuzo wakho wokuqala?",
                       "Zama ukufingqa isihloko ngamaphuzu amahlanu amafushane, ngamazwi akho.",
                       "Hlela izikhathi ezimfushane zokubuyekeza, nekhefu phakathi. Yiziphi izihloko ezimbili ozoqala "
                       "ngazo?"},
             .checks = {"Zihlole: umbuzo wesivivinyo ngalokhu ungaba njani? Zama ukuwuphendula.",
                        "Yiziphi izingxenye osungazichaza ngaphandle kwamanothi, futhi yiziphi okusadingeka uphinde "
                        "uzibheke?",
                        "Usukulungele kangakanani, kusukela ku-1 kuya ku-10? Yini engakwenyusa ngephuzu elilodwa?"}},
            // phonics_helper (the sounds stay English)
            {.openers = {"Sawubona, ngingu-Nilo! Masidlale ngemisindo yesiNgisi. Ungawusho umsindo wohlamvu \"s\"?",
                         "Sawubona, nkanyezi yemisindo! Yimuphi umsindo wohlamvu ofuna ukuwuzijwayeza namuhla?"},
             .questions = {"Yimuphi umsindo owuzwayo ekuqaleni kuka-\"sun\"?",
                           "Ungacabanga ngegama eliphetha ngomsindo ofana no-\"cat\"?",
                           "Mingaki imisindo oyizwayo ku-\"dog\"? Yishaye ngezandla.",
                           "Yimuphi umsindo owuzwayo ekugcineni kuka-\"bed\"?"},
             .steps = {"Masihlanganise imisindo: c - a - t. Yisho umsindo ngamunye, bese uyayihlanganisa. Yiliphi igama?",
                       "Yisho igama kancane, njengomnenke: s-u-n. Manje lisho ngokushesha!",
                       "Masithinte imisindo ngeminwe yakho: m - a - p. Umunwe owodwa emsindweni ngamunye.",
                       "Thola into eseduze nawe eqala ngomsindo \"b\". Uthole ini?"},
             .checks = {"Manje zama leli wedwa: h - o - t. Wenze liphi igama?",
                        "Ungashintsha umsindo owodwa ku-\"pin\" wenze igama elisha?",
                        "Yiliphi igama ofuna ukulihlukanisa ngemisindo ngokulandelayo?"}},
        }},
        .acknowledgements = {"Ucabange kahle!", "Ngiyabonga ngokungitshela.", "Kulungile, masibheke lokho.",
                             "Kuhle, usendleleni efanele.", "Lowo ngumbuzo omuhle."},
        .encouragements = {"Wenza kahle, qhubeka!", "Amaphutha asiza ingqondo yakho ikhule, ngakho zama.",
                           "Thatha isikhathi sakho, akukho ukujaha.", "Ngiyabona ukuthi uzama ngempela. Wenze kahle!"},
        .stuck = {"Kulungile, ukungazi okwamanje yilapho ukufunda kuqala khona.",
                  "Akunankinga. Masikwenze kube kuncane.",
                  "Kujwayelekile ukubambeka. Ake ngikunike umkhondo."},
        .thanks = {"Wamukelekile! Ngijabulele ukusebenza nawe.", "Bekuyintokozo! Nguwe owenze umsebenzi wokucabanga.",
                   "Noma nini! Wenze kahle ngokungapheli amandla."},
        .photo = {"Ngiyabonga ngesithombe.", "Ngisitholile isithombe sakho.", "Ngiyabonga, ngiyabona ukuthi uthumele isithombe."},
        .topicLead = {"Ngakho sisebenza ngalesi sihloko: {topic}.", "Kulungile, isihloko sethu: {topic}.",
                      "Kuhle, masibheke lesi sihloko: {topic}."},
        .wordLead = {"Masibheke igama elithi \"{word}\".", "Igama elithi \"{word}\" lihle ukulifunda."},
        .multiply = {"Ngeke ngikunike impendulo nje, kodwa sizoyithola ndawonye. U-{a} x {b} kusho amaqembu angu-{a} "
                     "ka-{b}. Ungabala ngo-{b}, izikhathi ezingu-{a}?",
                     "Masihlukanise u-{a} ube ngu-{tens} no-{ones}. Kungakanani u-{tens} x {b}? No-{ones} x {b}? "
                     "Hlanganisa kokubili bese ungitshela ukuthi uthole malini.",
                     "Uyazi ukuthi u-{b} x {a} ungakanani? Unempendulo efanayo no-{a} x {b}. Yiliphi ithebula olaziyo "
                     "elisondele kulokho?"},
        .add = {"Masihlanganise u-{a} no-{b} isinyathelo ngesinyathelo. Qala ngenombolo enkulu bese uqhubeka ubala. "
                "Uthola malini?",
                "Hlanganisa amashumi ka-{a} no-{b} kuqala, bese kuba amanye. Uthola malini engxenyeni ngayinye?"},
        .subtract = {"Ku-{a} - {b}, zama ukubala kusukela ku-{b} kuya ku-{a}. Zingaki izinyathelo?",
                     "Ku-{a} - {b}, susa amashumi kuqala, bese kuba amanye. Kusala malini emva kwesinyathelo ngasinye?"},
        .divide = {"U-{a} ÷ {b} ubuza ukuthi: mangaki amaqembu ka-{b} angena ku-{a}? Bala ngo-{b} uze ufike ku-{a}.",
                   "Cabanga ngethebula lika-{b}. Iyiphi inombolo ephindwe ngo-{b} enika u-{a}?"},
        .stuckWords = {"angazi", "angiqiniseki", "angiqondi", "ngibambekile", "ngisize", "ngididekile"},
        .thanksWords = {"ngiyabonga", "siyabonga", "ngiyathokoza"},
        .questionWords = {"yini", "kanjani", "kungani", "nini", "kuphi", "ngubani", "ungakwazi", "ingabe"},
        .topics = {{"izibalo", "izibalo"}, {"mathematika", "iMathematika"}, {"ingxenyana", "izingxenyana"},
                   {"izingxenyana", "izingxenyana"}, {"isitshalo", "izitshalo"}, {"izitshalo", "izitshalo"},
                   {"isilwane", "izilwane"}, {"izilwane", "izilwane"}, {"amandla", "amandla"}, {"ugesi", "ugesi"},
                   {"umlando", "umlando"}, {"ibalazwe", "amabalazwe"}, {"ijografi", "ijografi"},
                   {"isimo sezulu", "isimo sezulu"}, {"isenzo", "izenzo"}, {"ibizo", "amabizo"},
                   {"inkondlo", "izinkondlo"}, {"isayensi", "isayensi"}, {"iplanethi", "amaplanethi"},
                   {"amaplanethi", "amaplanethi"}, {"amanzi", "amanzi"}, {"ukupela", "ukupela"}},
    };
    // The returned const reference points at the static. It does not copy the table, and it stays
    // valid until static destruction at program exit. The keyword lists differ in size from the
    // Sesotho ones: three thanks phrases here against four there, and eight question words against
    // seven, and no entry here carries a trailing space. Topic pairs often list both singular and
    // plural spellings as separate keys with the same second value. For example, isitshalo and
    // izitshalo both give izitshalo, and iplanethi and amaplanethi both give amaplanethi.
    return material;
}

} // namespace lumivra::functions::nilo
