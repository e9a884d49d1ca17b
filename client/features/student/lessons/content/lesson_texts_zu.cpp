/*
 * Holds the isiZulu reading text for seven student lessons as compile-time constant data and hands
 * it out through lessonTexts(). Each lesson is a constexpr array of LessonTextSection heading and
 * body pairs. kLessonTexts pairs every array with a snake_case lessonId, and lessonTexts() returns
 * that table as a LessonTextTable. Nothing here runs at startup or changes state: every array sits
 * in an anonymous namespace with static storage duration, so the data lasts for the whole program.
 * Adding a lesson means writing a new section array and listing it in kLessonTexts;
 * LessonTextSection, LessonText and LessonTextTable come from the included header.
 */
#include "features/student/lessons/content/LessonTextContent.h"

namespace lumivra::content_zu {

namespace {

// Eight sections for the beliefs lesson. Each body is built from adjacent string literals, which
// the compiler joins with nothing in between, so every fragment except the last must end in a
// space; dropping one fuses two words. Inner quotes are escaped as \" so they stay inside the
// literal. The designated initializers name .heading before .body, and C++20 requires them in the
// members' declaration order. In the dream-house section, 1 095 comes from three small wins a day
// over 365 days (3 × 365 = 1 095). The figure appears twice in that body, so change both if the
// daily count changes.
constexpr LessonTextSection kBeliefs[] = {
    {.heading = "Inhloso",
     .body = "Ukuqonda ukuthi iyini inkolelo nokufunda izingxenye ezintathu ezibalulekile ezakha izinkolelo "
             "esinazo ngathi."},
    {.heading = "Iyini Inkolelo Ngawe?",
     .body = "Inkolelo ngawe yinto oyamukela njengeqiniso ngokuthi ungubani nokuthi yini ongayenza, njengokuthi "
             "\"Ngiyakwazi ukudweba\" noma \"Angikwazi izibalo.\" Izinkolelo zizwakala njengamaqiniso, kodwa "
             "empeleni ziyimicabango oyiphinde kaningi kangangokuthi awusayingabazi. Zibalulekile ngoba "
             "zinquma ukuthi uzama kangakanani: uma ukholelwa ukuthi awukwazi ukwenza okuthile, uyeka "
             "masinyane, uthola imiphumela emibi, bese inkolelo ibonakala sengathi ibiqinisile. Izindaba "
             "ezinhle ukuthi izinkolelo ziyakhiwa, asizalwa nazo, ngakho ungakha ezintsha."},
    {.heading = "Ukwakha Ingqondo Yakho",
     .body = "Cabanga ngokuzethemba kwakho njengendlu oyakhayo engqondweni yakho. Yonke indlu idinga izingxenye "
             "ezintathu ezinkulu ukuze ime: isisekelo ngaphansi, izindonga ezibamba konke ndawonye, nophahla "
             "phezulu. Izinkolelo zakho zakhiwa ngendlela efanayo. Isisekelo senziwe ngokwenzeke kuwe "
             "esikhathini esedlule, izindonga zenziwe ngalokho ozitshela khona nsuku zonke (izisho zakho "
             "ezikuqinisayo), bese uphahla lwenziwa ngalokho okulindele. Uma ingxenye eyodwa ibuthakathaka, "
             "yonke indlu iyanyakaza, ngakho kulesi sifundo sibheka ingxenye ngayinye nokuthi singayiqinisa "
             "kanjani."},
    {.heading = "1. Okwenzeke Esikhathini Esedlule — Isisekelo",
     .body = "Isisekelo sakho sakhiwe ngakho konke osekwenzekile kuwe: izivivinyo oziphumeleleyo noma "
             "owehluleke kuzo, izinto abantu abakutshele zona, nezikhathi ozame ngazo waphumelela noma "
             "awaphumelela. Okubaluleke kakhulu akukhona lokho okwenzekile, kodwa yindlela ozichazela ngayo. "
             "Uma wehluleka esivivinyweni bese ucabanga ukuthi \"Angizalelwanga izibalo,\" uthela isisekelo "
             "esibuthakathaka. Uma ucabanga ukuthi \"Leyo ndlela ayikangisebenzeli, ngakho ngizozama elinye "
             "iqhinga,\" ukwehluleka ukuphendula kube yilwazi oluwusizo. Konke okwenzekile kungaba yisitini "
             "esiqinile uma ukuthatha njengesifundo esikhundleni sesinqumo sokugcina."},
    {.heading = "2. Izisho Ezikuqinisayo — Izindonga",
     .body = "Izisho ezikuqinisayo yimisho ozitshela yona, ngokuzwakalayo noma ekhanda, ngokuphindaphindiwe. "
             "Abantu abaningi abaziqapheli, kodwa zihlala zakha izindonga, ezinhle noma ezimbi. \"Ngihlala "
             "ngikhohlwa yonke into\" yakha udonga olukuvalelayo; \"Ngiyakwazi ukukhumbula izinto uma "
             "ngisebenzisa iqhinga elifanele\" yakha udonga olukuvikelayo. Izisho ezinhle zimfushane, zinhle, "
             "futhi ziyakholeka, futhi zisebenza kangcono uma uzisekela ngezimpumelelo ezincane. Njalo lapho "
             "usho esisodwa bese usifakazela kancane, udonga luthola esinye isitini esiqinile."},
    {.heading = "3. Okulindele — Uphahla",
     .body = "Okulindele yilokho ocabanga ukuthi kuzokwenzeka nokuthi kuzokwenzeka ngokushesha kangakanani. "
             "Uphahla luvimba imvula, kodwa kuphela uma lwakhiwe ngobude obufanele. Uma utshala imbewu "
             "yewolintshi, awukwazi ukulindela amawolintshi ngesonto elizayo; isihlahla esikhule embewini "
             "singathatha iminyaka eyisithupha noma ngaphezulu ngaphambi kokuthela izithelo. Ukufunda "
             "kunjalo nakho. Uma ulindele ukuphelela ngokushesha, wonke amaphutha amancane azizwa njengobufakazi "
             "bokuthi awukwazi. Okulindele okunengqondo — ukuthuthuka kancane kancane ngokuhamba kwesikhathi "
             "— kukugcina uqhubeka isikhathi eside ngokwanele ukuze ufike ekuvuneni."},
    {.heading = "Indlu Yamaphupho Akho",
     .body = "Manje cabanga ngendlu ofuna ukuhlala kuyo: umuntu ofuna ukuba nguye njengomfundi. Mhlawumbe "
             "ngumuntu ofunda kalula, okhuluma ekilasini noma othokozela isayensi. Ngeke uyakhe ngosuku "
             "olulodwa. Uyakha ngesitini esisodwa ngesikhathi, ngezimpumelelo ezincane: ukuqeda umsebenzi "
             "wasekhaya, ukufunda amagama amasha amathathu, ukuzama futhi ngemva kwephutha. Izimpumelelo "
             "ezincane ezintathu ngosuku ziba ngu-1 095 ngonyaka, futhi izimpumelelo ezincane ezingu-1 095 "
             "zakha indlu enkulu kakhulu. Nquma ukuthi indlu yamaphupho akho ibukeka kanjani, bese uqala "
             "ukubeka izitini namuhla."},
    {.heading = "Ijenali Yokwakha Izinkolelo",
     .body = "Ijenali Yezinkolelo kulolu hlelo iyindawo yakho yokwakha. Njalo lapho ubhala phansi inkolelo "
             "ofuna ukuyakha, wengeza izizathu zayo: okwenzeke esikhathini esedlule okuyifakazelayo, isisho "
             "esikuqinisayo ozosiphinda, nokulindele okunengqondo kokuthi izokhula kanjani. Ukufunda izizathu "
             "zakho ngosuku olunzima kukukhumbuza ukuthi usuhambe ibanga elingakanani, futhi sonke isizathu "
             "osengezayo sikuzuzisa i-XP. Ekugcineni komsebenzi wokuzijwayeza walesi sifundo uzokwakha "
             "inkolelo yakho yokuqala, futhi izogcinwa ngqo kwijenali yakho."},
};

// Eight sections for the brain_and_mind lesson. Its first heading, "Inhloso", is the same opening
// heading used by five of the other six arrays, so keep the shared wording consistent across
// lessons. The spelling section relies on the English word BOUGHT and its sounded-out form
// B-A-W-T, both inside escaped quotes. They are English on purpose within isiZulu text and must
// stay untranslated, or the point that English spelling differs from its sound is lost. The
// closing section promises a spelling exercise in the practice activity and points ahead to later
// lessons on reading and new words, so its wording is tied to the lessons that follow.
constexpr LessonTextSection kBrainAndMind[] = {
    {.heading = "Inhloso",
     .body = "Ukuthola ukuthi ubuchopho bakho nengqondo yakho kusebenza kanjani ndawonye, nokuthi ukusebenzisa "
             "ngamabomu izinzwa zakho zangaphakathi zokubona, ukuzwa nokuzwela kukusiza kanjani ukuthi ufunde "
             "ngokushesha futhi ukhumbule kakhulu lokho okufundayo."},
    {.heading = "Ikhompyutha Enamandla Kakhulu",
     .body = "Ubuchopho bakho buyikhompyutha enamandla kunazo zonke emhlabeni. Bunamangqamuzana ezinzwa "
             "acishe abe yizigidi eziyizinkulungwane ezingu-86 abizwa ngokuthi amanyuroni, futhi ngalinye "
             "lingenza ukuxhumana okufika ku-10 000 namanye. Njalo lapho ufunda okuthile, okunye kwalokho "
             "kuxhumana kuyaqina, kancane njengendlela otshanini ebonakala kangcono uma uhamba kuyo kaningi. "
             "Lena ingxenye ebonakalayo: ingxenye esekhanda lakho owazalwa nayo futhi eqhubeka nokukhula "
             "uma uyisebenzisa."},
    {.heading = "Izinhlelo Zokucabanga",
     .body = "Ikhompyutha ayisizi ngalutho ngaphandle kwezinhlelo zayo, futhi ubuchopho bakho bunjalo. "
             "Ingqondo yakho iwuhlelo olusebenzisa ubuchopho: iyindlela osebenzisa ngayo ubuchopho ukuze "
             "ucabange, ucabange izithombe futhi ukhumbule. Njengoba isisho sisho: \"Ubuchopho bakho "
             "buwumshini, ingqondo yakho iwuhlelo oluwusebenzisayo.\" Ingqondo yakho isebenza ngezinzwa "
             "ezintathu ezinkulu zangaphakathi: ungabona izithombe ekhanda lakho (ngokubona), uzwe imisindo "
             "namazwi ekhanda lakho (ngokuzwa) futhi uzwe izinto emzimbeni nasemizweni yakho (ngokuzwela). "
             "Ukufunda kwakho kuncike kakhulu endleleni ozisebenzisa kahle ngayo."},
    {.heading = "Thola Izinzwa Zakho",
     .body = "Zama lokhu: cabanga ngekamelo lakho. Mhlawumbe ubone isithombe sombhede wakho, imibala yezindonga "
             "nalapho ikhabethe lakho likhona. Mhlawumbe uzwe umsindo owujwayele, njengomnyango oqhakazayo, "
             "noma wezwa ukuthamba kwengubo yakho. Bekungadingeki ukuthi ube sekamelweni ukuze wenze lokhu; "
             "ingqondo yakho ilakhe kabusha isebenzisa izinzwa zakho zangaphakathi. Wonke umuntu unazo "
             "zontathu, kodwa abantu abaningi bancika kakhulu kweyodwa kunezinye. Ukuqaphela ukuthi yiziphi "
             "ozisebenzisayo yisinyathelo sokuqala sokuzisebenzisa zonke kangcono."},
    {.heading = "Inselele",
     .body = "Manje zama ukucabanga ngekamelo lakho NGAPHANDLE kwezithombe, imisindo noma imizwa. Cishe "
             "akunakwenzeka, akunjalo? Lokho kungenxa yokuthi ukucabanga kwakhiwe ngezithombe zangaphakathi, "
             "imisindo nemizwa. Ukuze ucabange nganoma yini — igama, isibalo, isikhathi emlandweni — "
             "ingqondo yakho kumele isebenzise izinzwa zayo zangaphakathi. Ngakho uma into inzima ukuyifunda, "
             "kuvame ukuba yingoba ingqondo yakho ayikabi nesithombe, umsindo noma umuzwa ocacile wokuyibamba. "
             "Inselele ukuyinika owodwa ngamabomu."},
    {.heading = "Ukusebenzisa Izinzwa Kahle — Isibonelo Sokupela",
     .body = "Abantu abaningi bazama ukupela ngokuzwa imisindo yamagama, kodwa isiNgisi ngokuvamile asipelwa "
             "ngendlela esizwakala ngayo. Igama elithi \"BOUGHT\" lizwakala sengathi B-A-W-T, yingakho abantu "
             "beliphambanisa. Abapela kahle babona igama esikhundleni salokho. Bona \"BOUGHT\" engqondweni "
             "yakho ngombala owuthandayo, likhulu futhi licacile, sengathi libhalwe odongeni. Bese ufunda "
             "izinhlamvu esithombeni sakho usuka phambili, bese usuka emuva. Uma ungalipela usuka emuva, "
             "usuyalibona ngempela, futhi uzolipela kahle ngokuzayo."},
    {.heading = "Isihluthulelo Sokufunda",
     .body = "Isihluthulelo ukukhetha inzwa efanele yomsebenzi. Ukupela kusebenza kangcono ngezithombe. "
             "Ukufunda ulimi olusha kusebenza kangcono ngemisindo. Ukukhumbula ukuthi ucwaningo lwesayensi "
             "luhambe kanjani kusebenza kangcono ngemizwa nangezenzo. Uma ufunda, zibuze: \"Ngiyakwazi "
             "ukukubona, ngiyakwazi ukukuzwa, futhi ngiyakwazi ukukuzwela?\" Uma uxhuma izinzwa eziningi "
             "entweni ethile, ubuchopho bakho bakha izindlela eziningi eziya kuyo, futhi kuba lula "
             "ukuyithola futhi esivivinyweni."},
    {.heading = "Izinyathelo Zakho Ezilandelayo",
     .body = "Qala kancane. Kusihlwa, khetha amagama amathathu okunzima ukuwapela bese ubona ngalinye "
             "ngombala, bese uwapela usuka phambili nasemuva. Uma ufunda, zama ukwenza izithombe ekhanda "
             "lakho, futhi uma ulalele ekilasini, phinda izwi likathisha engqondweni yakho. Emsebenzini "
             "wokuzijwayeza uzozama iqhinga lokupela wena ngokwakho, futhi izifundo ezilandelayo zizokukhombisa "
             "ukuthi ungazisebenzisa kanjani izinzwa zakho zangaphakathi ukuze ufunde uqonde okushiwoyo "
             "futhi uqonde namagama amasha."},
};

// Six sections for the reading_and_conceptualizing lesson. This is the only array whose first
// heading is a question rather than "Inhloso", so any code or copy that expects every lesson to
// open with an aim heading will find a different first section here. The opening body promises
// three steps, and the three "Isinyathelo 1–3" headings must match that count. One cat sentence
// runs as the example through steps 2 and 3. The last section sends the reader to the
// understanding strategy "in the next lesson", which matches understanding_strategy being listed
// right after this entry in kLessonTexts. Keep the two in step if that order changes.
constexpr LessonTextSection kReadingAndConceptualizing[] = {
    {.heading = "Kusho Ukuthini Ukuqondisisa?",
     .body = "Ukuqondisisa kusho ukuphendula amagama abe ngumqondo ocacile engqondweni yakho. Uma ufunda kahle, "
             "amagama awagcini nje ngokudlula phambi kwamehlo akho; aphenduka izithombe, imisindo nemizwa, "
             "njengefilimu edlala ngaphakathi ekhanda lakho. Leyo filimu yiyona ekwenza uqonde futhi ukhumbule "
             "lokho okufundile. Abafundi abaningi bangakwazi ukufunda wonke amagama ngokuzwakalayo kodwa "
             "bangazi nhlobo ukuthi ikhasi lithini, ngoba bama ngaphambi kokuthi ifilimu iqale. Lesi sifundo "
             "sikukhombisa izinyathelo ezintathu ezikuyisa lapho ngokuphelele."},
    {.heading = "Isinyathelo 1: Bona Amagama",
     .body = "Isinyathelo sokuqala sizwakala sisobala: kumele uwabone kahle amagama ngamehlo. Uma izinhlamvu "
             "zibonakala zifiphele, uma kudingeka ucinge amehlo, noma uma uphathwa yikhanda uma ufunda, "
             "tshela umzali noma uthisha; mhlawumbe udinga izibuko, futhi lokho kulula ukukulungisa. Awukwazi "
             "ukuqonda into ongayiboni. Hlala lapho kukhona ukukhanya okuhle, ubambe ikhasi ebangeni "
             "elikunethezekisayo futhi uthathe isikhashana ubheke umusho ngamunye kahle ngaphambi "
             "kokuba ujahe phambili."},
    {.heading = "Isinyathelo 2: Izwi Langaphakathi",
     .body = "Iningi lethu lifunda ngezwi langaphakathi elizwakalisa izinhlamvu ekhanda lethu. Leyo yifoniksi, "
             "futhi iyikhono elibalulekile: iphendula izinhlamvu zibe ngamagama owaziyo. Zama ukuthi "
             "\"Ikati leqe ngefasitela\" buthule kuwe. Mhlawumbe uyalizwa. Kodwa abantu abaningi bagcina "
             "lapha. Bezwa amagama bese becabanga ukuthi bawafundile, kanti baphuthelwe yingxenye ebaluleke "
             "kakhulu, okuyincazelo."},
    {.heading = "Isinyathelo 3: Yenza Ividiyo Yengqondo",
     .body = "Amagama afana nopende: kufanele apende isithombe, noma ividiyo, engqondweni yakho. Cabanga futhi "
             "ngalelo kati. Ingabe yikati lasekhaya noma yingwe? Ingabe yifasitela lekamelo lakho noma "
             "lesitolo? Ingabe leqa lingena noma liphuma? Lihamba ngokushesha noma kancane? Njengoba uphendula, "
             "umusho uyaphila. Uma wengeza imininingwane eminingi — imibala, imisindo, ukunyakaza, ngisho "
             "nemizwa — uqonda umbhalo kangcono futhi uwukhumbula isikhathi eside."},
    {.heading = "Ukuhlanganisa Konke",
     .body = "Ukufunda okuhle kusebenzisa zonke izinyathelo ezintathu ngesikhathi esisodwa: amehlo akho abona "
             "amagama, izwi lakho langaphakathi liyawasho, futhi ingqondo yakho iwaphendula abe yividiyo. "
             "Ekuqaleni kungadingeka wehlise ijubane wenze umusho owodwa ngesikhathi. Kulungile lokho; "
             "ijubane lifika ngokuzijwayeza. Kuzame ngendaba, bese kuba ngencwadi yesikole. Ngemva kwesigaba "
             "ngasinye, yima kancane uphinde udlale ividiyo yakho yengqondo. Uma ungachaza lokho okubonile, "
             "usukuqondile lokho okufundile."},
    {.heading = "Uma Ividiyo Ima",
     .body = "Kwesinye isikhathi ividiyo esekhanda lakho iyama noma ibe mnyama. Lolo wuphawu, akukona "
             "ukwehluleka. Ngokuvamile kusho ukuthi kukhona igama ongaliqondi ngempela, noma umusho owufundile "
             "ungawuboni. Buyela lapho ividiyo ibisadlala khona bese ufunda uqhubeka kancane uze uthole igama "
             "eliyimise. Bheka incazelo yalelo gama, noma usebenzise Isu Lokuqonda esifundweni "
             "esilandelayo, bese uphinda ufunda leyo ngxenye. Uzozwa ividiyo iqala ukudlala futhi."},
};

// Seven sections for the understanding_strategy lesson. The eight steps are grouped in pairs under
// four headings (1 and 2, 3 and 4, 5 and 6, 7 and 8), so all eight are covered although only four
// step sections exist. The aim body states 8 steps and the last section repeats the count in
// words, so changing the number of steps means editing the aim text, the paired headings and that
// closing sentence together. One English word, "aquatic", runs as the worked example from step 1
// to step 8. It appears uppercase and as a sounded-out pronunciation, and those English forms must
// stay as written.
constexpr LessonTextSection kUnderstandingStrategy[] = {
    {.heading = "Inhloso",
     .body = "Ukufunda indlela enezinyathelo ezingu-8 yokwazi kahle noma yiliphi igama, itemu noma uphawu "
             "olukubambezelayo, ukuze kungabikho lutho olufundayo noma oluzwayo oludida isikhathi eside."},
    {.heading = "Izinyathelo 1 no-2: Khomba futhi Uchaze",
     .body = "Isinyathelo 1 ukukhomba igama elidala inkinga. Funda umusho bese ubheka ukuthi uyasibona yini "
             "isithombe esicacile. Kumusho othi \"Isidalwa se-aquatic sabhukuda ekujuleni,\" uma igama "
             "elithi \"aquatic\" lingacacile kuwe, yilelo igama lakho. Isinyathelo 2 ukulichaza: libheke "
             "kusichazamazwi noma ubuze umuntu owaziyo. I-aquatic isho okuphila noma okwenzeka emanzini noma "
             "phezu kwawo. Ungeqi igama ngoba nje ukwazi ukuqagela wonke umusho; izikhala ezincane "
             "zikhula ngokushesha zibe zinkulu."},
    {.heading = "Izinyathelo 3 no-4: Yenza Incazelo Ibe Ngeyakho",
     .body = "Isinyathelo 3 ukuhlola incazelo uqobo lwayo. Ingabe kukhona amagama kuyo ongawazi? Uma ekhona, "
             "qala uwabheke wona, ngoba uma kungenjalo ushintshanisa igama elilodwa elididayo ngelinye. "
             "Isinyathelo 4 ukwenza incazelo ibe ngeyakho ngokucabanga isibonelo sakho. Ku-\"aquatic\" "
             "ungabona ushaka ushushuluza olwandle noma ixoxo echibini. Uma ukwazi ukunikeza isibonelo "
             "ngamazwi akho, usuyaliqonda ngempela."},
    {.heading = "Izinyathelo 5 no-6: Engeza Izinzwa",
     .body = "Isinyathelo 5 ukuphendula isibonelo sakho sibe yisithombe esinomsindo. Vala amehlo, ubone "
             "isibonelo sakho ngokucacile bese wengeza imisindo ehambisana naso, njengamanzi achachazayo noma "
             "amagwebu aqhumayo. Isinyathelo 6 ukunamathisela umuzwa kulowo mbono. Ingabe ujabule, ulangazelela "
             "ukwazi noma wesaba kancane njengoba ushaka udlula? Imizwa ifana nenhlaka enamathelisa izinkumbulo: uma umuzwa "
             "unamandla, igama linamathela kakhulu engqondweni yakho."},
    {.heading = "Izinyathelo 7 no-8: Bhala Igama futhi Ulalele",
     .body = "Isinyathelo 7 ukubona igama libhalwe esithombeni sakho, njengelebula: bona \"AQUATIC\" "
             "libhalwe ngokucacile ngaphesheya kombono wakho. Lokhu kuxhuma ukupela kwalo nencazelo yalo. "
             "Isinyathelo 8 ukuzwa igama lishiwo ngokuzwakalayo ekhanda lakho, noma ngumuntu osembonweni "
             "wakho, liphinyiselwa kahle: \"Uh-KWA-tik!\" Manje uyazi ukuthi igama lisho ukuthini, libukeka "
             "kanjani nokuthi lizwakala kanjani, ngakho uzolibona noma ulifunda noma ulizwa."},
    {.heading = "Kungani Lokhu Kunamandla",
     .body = "Igama ongaliqondi lifana nengxenye yephazili elahlekile: konke okulandela lona kuyeka ukuba "
             "nengqondo, futhi ungaqala ukuzizwa ukhathele, udidekile noma ngisho uqiniseka ukuthi \"awuhlakaniphile "
             "ngokwanele.\" Ngokuvamile inkinga yigama elilodwa nje ongaliqondanga. Isu Lokuqonda "
             "liyilungisa kahle leyo ngxenye ngokuxhuma igama nencazelo, isibonelo, izithombe, imisindo "
             "nemizwa. Uma usulazi kahle igama ngale ndlela, liba yithuluzi ongalisebenzisa kuzo zonke izifundo."},
    {.heading = "Ukukusebenzisa",
     .body = "Noma nini lapho ufunda noma ulalele bese okuthile kuyeka ukuba nengqondo, funa igama elikudalile "
             "bese ulidlulisa ezinyathelweni eziyisishiyagalombili. Ekuqaleni kuthatha umzuzu noma emibili, "
             "bese kushesha ngokuzijwayeza. Gcina amagama osuwazi kahle ku-Umakhi Wamagama kulolu hlelo, "
             "lapho ungabhala khona incazelo, isibonelo sakho nesithombe osenzile, futhi uzuze i-XP ngalo "
             "lonke igama osengezayo. Ngemva komsebenzi wokuzijwayeza ungakuzama ngegama lakho."},
};

// Six sections for the virtual_reading lesson. Its four steps (sight, movement, sound, feeling)
// are paired under two headings, and the step count is stated both in the aim body as "ezi-4" and
// in the practice section in words, so both must change if a step is added. The worked example is
// an earthquake from sliding plates. The final section says the practice activity supplies an
// earthquake passage, which ties this text to the content of that activity. The "Ukuhlanganisa
// Konke" heading is identical to one in the reading_and_conceptualizing array, so a heading alone
// does not identify a lesson.
constexpr LessonTextSection kVirtualReading[] = {
    {.heading = "Inhloso",
     .body = "Ukufunda indlela enezinyathelo ezi-4 yokufunda okuthile kanye bese ukukhumbula, ngokuphendula "
             "amagama abe yizithombe ezicebile zengqondo ongazibona, uzizwe futhi uzizwele."},
    {.heading = "Izinyathelo 1 no-2: Ukubona Nokunyakaza",
     .body = "Isinyathelo 1 ukubona: njengoba ufunda, yakha isithombe esicacile salokho okuchazwa amagama, "
             "nemibala, izimo nobukhulu. Isinyathelo 2 ukunyakaza: yenza isithombe sinyakaze. Esikhundleni "
             "sesithombe esimile sentaba-mlilo, bona intuthu inyuka ne-lava igeleza ngasohlangothini. "
             "Ingqondo yakho ikhumbula amafilimu kangcono kakhulu kunezinhlu zamagama, ngakho wonke umusho "
             "owufundayo kufanele wengeze isigcawu esisha noma ukunyakaza okusha kuvidiyo yakho yengqondo."},
    {.heading = "Izinyathelo 3 no-4: Umsindo Nomuzwa",
     .body = "Isinyathelo 3 umsindo: engeza imisindo. Ubungezwa ini uma ubumi phakathi kwesigcawu — "
             "ukuduma, ukuphahlazeka, abantu bememeza, umoya uhhewula? Isinyathelo 4 umuzwa: nquma ukuthi "
             "isigcawu sikwenza uzizwe kanjani. Umangele? Uyesaba? Ulangazelela ukwazi? Imizwa itshela "
             "ubuchopho bakho ukuthi okuthile kubalulekile, ngakho bukugcina ngokucophelela. Isigcawu "
             "ongasibona, usibuke sinyakaza, usizwe futhi usizwele siba yinkumbulo okunzima ukuyikhohlwa."},
    {.heading = "Ukuhlanganisa Konke",
     .body = "Funda isigaba, bese uyama usidlale futhi: sibone, sinyakazise, sizwe futhi usizwele. Isibonelo, "
             "uma ufunda ukuthi ukuzamazama komhlaba kwenzeka lapho amapuleti angaphansi komhlaba eshelela "
             "kungazelelwe, ungabona amatshe amabili amakhulu egudlana, uzwe ukuqhekeka okujulile, futhi "
             "uzwe umhlaba unyakaza ngaphansi kwezinyawo zakho. Bese ufunda isigaba esilandelayo usengeze "
             "kuvidiyo yakho. Ekugcineni kombhalo uzobe unefilimu ephelele ekutshela ukuthi umbhalo "
             "ubuthini."},
    {.heading = "Kungani Kusebenza",
     .body = "Inkumbulo yakho yakhelwe okuhlangenwe nakho, hhayi izinhlu zamagama. Uma ufunda amagama kuphela, "
             "ubuchopho bakho buwagcina kabuthakathaka futhi ayashabalala phakathi kwezinsuku. Uma uwaphendula "
             "abe yisipiliyoni sengqondo esinezithombe, ukunyakaza, imisindo nemizwa, wakha ukuxhumana "
             "okuningi nomqondo ofanayo. Esivivinyweni ungaphindisela emuva ividiyo bese uthola impendulo, "
             "ngoba ukhumbula lokho okubonile nokuzwile, hhayi nje lokho okufundile."},
    {.heading = "Kuzijwayeze Manje",
     .body = "Khetha isigaba esifushane kunoma iyiphi incwadi yesikole bese usifunda ngezinyathelo ezine. "
             "Bese uvala incwadi uchazele othile ekhaya ngevidiyo yakho, noma ubhale phansi lokho okubonile, "
             "okuzwile nokuzwele. Hlola encwadini ukuze ubone ukuthi yini ophuthelwe yiyo, bese uyengeza "
             "kuvidiyo yakho. Umsebenzi wokuzijwayeza ukunika umbhalo omayelana nokuzamazama komhlaba "
             "ozijwayeza ngawo, nezibonelo zezithombe zengqondo uma udinga imibono."},
};

// Six sections for the how_to_revise lesson, describing a loop: test yourself, study only the
// wrong answers, retest, then stop at 90% or above, otherwise go back to step 2 with the questions
// still wrong. For example, a retest score of 85% is below 90%, so the reader returns to step 2; a
// score of 90% exits. The introduction's split is worked as 70% already known leaves 30% to study.
// The 90% exit threshold is repeated in step 7 of how_to_learn_anything, so both arrays must
// change together. Step 2 names the strategies from earlier lessons by their isiZulu titles, and
// those titles must match the ones used there.
constexpr LessonTextSection kHowToRevise[] = {
    {.heading = "Inhloso",
     .body = "Ukufunda indlela egxilile yokubuyekeza egxila ngqo kulokho ongakakwazi, ukuze isikhathi "
             "sakho sokufunda sisebenze kakhulu futhi amamaki akho athuthuke."},
    {.heading = "Empeleni Kuyini Ukubuyekeza?",
     .body = "Abafundi abaningi babuyekeza ngokufunda amanothi abo kaningi kusukela ekhasini lokuqala kuya "
             "kwelokugcina. Kuzwakala njengomsebenzi, kodwa isikhathi esiningi sichithwa ezintweni abasebezazi. "
             "Ukubuyekeza empeleni kumayelana nokuthola izikhala — amaqiniso, amagama nezinyathelo "
             "ongakakwazi ukukukhumbula noma ukukusebenzisa — nokuzivala. Uma wazi u-70% wesihloko, lowo "
             "70% awudingi isikhathi sakho; u-30% osele uyasidinga."},
    {.heading = "Isinyathelo 1: Zihlole",
     .body = "Qala ngokuzihlola ngaphambi kokuvula amanothi akho. Sebenzisa imibuzo esencwadini yakho, "
             "isivivinyo sakudala, amakhadi emibuzo, noma ucele othile akubuze. Ungacela noNilo "
             "ku-Ingcweti Yokubuyekeza ukuthi akwenzele imibuzo. Maka izimpendulo zakho ngokwethembeka. "
             "Inhloso yalesi sivivinyo sokuqala akukhona ukuthola amamaki amahle; ukuthola ngqo lokho "
             "ongakakwazi noma ongakwazi ukukukhumbula okwamanje."},
    {.heading = "Isinyathelo 2: Sebenzisa Amaqhinga",
     .body = "Manje funda kuphela imibuzo oyiphendule kabi. Esikhaleni ngasinye, sebenzisa amaqhinga ezifundo "
             "zakho ezinye: funda leyo ngxenye futhi ngendlela ethi Ukufunda Ngezithombe Zengqondo ukuze wakhe ividiyo yengqondo, "
             "sebenzisa Isu Lokuqonda kunoma yiliphi igama elikudidayo, futhi ulandele izinyathelo "
             "zokuxazulula izinkinga zezibalo nesayensi. Ngoba usebenza kuphela ngamaphutha akho, le ngxenye "
             "imfushane futhi isebenza kahle kakhulu."},
    {.heading = "Izinyathelo 3 no-4: Zihlole Futhi Uphume",
     .body = "Isinyathelo 3 ukuzihlola futhi, ngemibuzo emisha yomsebenzi ofanayo uma ukwazi. Bese uhlola "
             "amamaki akho. Uma uthola okungenani u-90%, dlulela esinyathelweni 4 uphume: usibuyekeze kahle "
             "leso sihloko, ngakho phumula noma udlulele kwesilandelayo. Uma uthola ngaphansi kuka-90%, "
             "buyela esinyathelweni 2 nemibuzo osayiphendule kabi. Awudingi u-100% ukuze uphume; ukujaha "
             "ukuphelela kuchitha isikhathi obungasisebenzisa kwezinye izihloko."},
    {.heading = "Okubalulekile Ukukukhumbula",
     .body = "Khumbula uhlelo: Zihlole, bese ufunda amaphutha kuphela, bese uzihlola futhi, bese uphuma. "
             "Luphendula ukubuyekeza kusuke emahoreni okuphinda ufunde kube yizikhathi ezimfushane ezigxilile "
             "ezikukhombisa ngokucacile lokho osukufundile. Lusebenzise kuzo zonke izivivinyo nezivivinyo "
             "zokuhlolwa, futhi usebenzise Ingcweti Yokubuyekeza noNilo ukuze uzibuze noma nini lapho "
             "udinga imibuzo emisha."},
};

// Seven sections for the how_to_learn_anything lesson. The seven steps are first listed 1 to 7 in
// one body, then regrouped under the headings 1–3, 4 and 5–7, so the list and the grouped sections
// must agree on wording and count. The worked sum adds 24 + 37 by columns: ones 4 + 7 = 11, write
// 1 and carry 1; tens 2 + 3 = 5, plus the carried 1 gives 6; answer 61. Every figure in that body
// must stay consistent with this trace. The final section sums up the earlier lessons as a
// toolbox, so renaming any earlier strategy means updating this list too.
constexpr LessonTextSection kHowToLearnAnything[] = {
    {.heading = "Inhloso",
     .body = "Ukufunda indlela enezinyathelo ezi-7 esebenza yonke indawo ongayisebenzisa kunoma yisiphi "
             "isifundo — izibalo, isayensi, izilimi noma umlando — ukuze usifunde ngokushesha futhi "
             "usikhumbule isikhathi eside."},
    {.heading = "Izinyathelo Ezi-7",
     .body = "Nazi izinyathelo eziyisikhombisa: 1. Khomba umsebenzi okumele uwufunde. 2. Funda konke "
             "ngendlela ethi Ukufunda Ngezithombe Zengqondo. 3. Sebenzisa Isu Lokuqonda. 4. Khomba izinyathelo zokuxazulula "
             "inkinga. 5. Bona izinyathelo ezibonelweni ezahlukene. 6. Zijwayeze ngemisebenzi eminingi. "
             "7. Buyekeza umsebenzi nezinyathelo. Zihlanganisa konke okuvela ezifundweni zakho ezinye kube "
             "yindlela eyodwa. Uma usuyazi, awusoze wazibuza ukuthi uqala kanjani ukufunda okuthile okusha."},
    {.heading = "Izinyathelo 1-3: Ukulungiselela",
     .body = "Izinyathelo ezintathu zokuqala ziyakulungiselela. Isinyathelo 1: thola ngqo ukuthi yini okumele "
             "uyifunde, isibonelo kuthisha wakho, ohlelweni lwezifundo noma ezihlokweni zesahluko. Isinyathelo "
             "2: kufunde konke ngendlela ethi Ukufunda Ngezithombe Zengqondo, uphendule amagama abe ngamavidiyo engqondo ukuze "
             "uqonde isithombe esiphelele. Isinyathelo 3: sebenzisa Isu Lokuqonda kuwo wonke amagama, "
             "amatemu noma izimpawu ongaziqondi ngokuphelele. Ukweqa lezi zinyathelo yisona sizathu esikhulu "
             "sokuthi abantu babambeke kamuva."},
    {.heading = "Isinyathelo 4: Izinyathelo (Isibonelo Esisebenzile)",
     .body = "Cishe wonke amakhono alandela izinyathelo ezithile. Isinyathelo 4 ukuzithola nokuzibhala "
             "phansi. Thatha ukuhlanganisa 24 + 37 ngendlela yamakholomu: okokuqala hlela amakholomu, "
             "uqondanise amashumi namanye; bese uhlanganisa amanye (4 + 7 = 11), ubhale phansi u-1 bese "
             "uthwala u-1; bese uhlanganisa amashumi (2 + 3 = 5) kanye no-1 owuthwele uthole u-6. Impendulo "
             "ngu-61. Uma usuzazi izinyathelo, ungaxazulula noma yisiphi isibalo esifana nalesi."},
    {.heading = "Izinyathelo 5-7: Ukwazi Kahle",
     .body = "Isinyathelo 5: bona izinyathelo ezifanayo zisebenza ezibonelweni ezahlukene, ukuze uqaphele "
             "iphethini hhayi nje impendulo eyodwa. Isinyathelo 6: zijwayeze ngemisebenzi eminingi kuze "
             "kube yilapho izinyathelo zizwakala zilula futhi ziza ngokwazo. Isinyathelo 7: buyekeza "
             "umsebenzi nezinyathelo usebenzisa indlela yokubuyekeza — zihlole, funda amaphutha akho kuphela, "
             "zihlole futhi bese uphuma ku-90% noma ngaphezulu. Yile ndlela ukufunda okuphenduka ngayo "
             "ikhono elihlala njalo."},
    {.heading = "Ezinye Izifundo",
     .body = "Ulimi lushintsha kusuka esifundweni kuya kwesinye, kodwa indlela ayishintshi. Ezilimini, "
             "\"izinyathelo\" yimithetho yohlelo lolimi, njengokuthi isikhathi esedlule sakhiwa kanjani. "
             "Kusayensi, izinyathelo zingaba yindlela yocwaningo: buza umbuzo, qagela, hlola, bheka bese "
             "uphetha. Emlandweni, izinyathelo zingaba yizimbangela nemiphumela: kwenzekeni, kungani "
             "kwenzeka nokuthi kwaholela kuphi. Bheka izinyathelo kuzo zonke izifundo."},
    {.heading = "Ibhokisi Lakho Lamathuluzi Okufunda",
     .body = "Manje usunebhokisi lamathuluzi eliphelele: izinkolelo eziqinile ngawe, izinzwa zakho "
             "zangaphakathi, ukufunda uqonda okushiwoyo, Isu Lokuqonda, Ukufunda Ngezithombe Zengqondo, indlela "
             "ehlakaniphile yokubuyekeza nendlela enezinyathelo ezi-7 ezibopha zonke ndawonye. Zisebenzise "
             "kaningi futhi zizoba yimikhuba. Khumbula: \"Uzofinyelela kuze kufike lapho ukholelwa khona.\""},
};

// Maps each lessonId to its section array, with seven entries, one per array above, and no array
// used twice. Each .sections member is initialized from a whole named array, so sections added to
// or removed from an array are picked up without touching this table. The ids are plain ASCII
// snake_case keys, unlike the isiZulu headings and bodies. Entries appear in the order listed,
// which also places understanding_strategy straight after reading_and_conceptualizing, as that
// lesson's closing text expects. Nothing in this file checks that ids are unique or that any
// section array is non-empty, so duplicates or empty arrays are only avoided by editing this table
// with care.
constexpr LessonText kLessonTexts[] = {
    {.lessonId = "beliefs", .sections = kBeliefs},
    {.lessonId = "brain_and_mind", .sections = kBrainAndMind},
    {.lessonId = "reading_and_conceptualizing", .sections = kReadingAndConceptualizing},
    {.lessonId = "understanding_strategy", .sections = kUnderstandingStrategy},
    {.lessonId = "virtual_reading", .sections = kVirtualReading},
    {.lessonId = "how_to_revise", .sections = kHowToRevise},
    {.lessonId = "how_to_learn_anything", .sections = kHowToLearnAnything},
};

} // namespace

// Takes no arguments and does no work per call, so every call yields the same seven lessons in the
// order kLessonTexts lists them.
LessonTextTable lessonTexts()
{
    // kLessonTexts converts to LessonTextTable at the return. Because the array has static storage
    // duration, it outlives every call to this function. Because it is in an anonymous namespace,
    // it has internal linkage, so this function is the only way other translation units reach it.
    return kLessonTexts;
}

} // namespace lumivra::content_zu
