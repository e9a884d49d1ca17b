/*
 * Holds the Sesotho text of seven student lessons as compile-time constant data and hands it out
 * through one accessor. Each lesson is an array of heading/body sections. A single table pairs
 * every lesson id string with its section array. The arrays and the table sit in an unnamed
 * namespace, so lessonTexts() is the only way other translation units can reach them. Callers get
 * the whole table and can walk it by lesson and then by section, in declaration order. Nothing
 * here changes at run time: all of it is fixed when the program is built, so it needs no
 * initialisation step or call order.
 */
#include "features/student/lessons/content/LessonTextContent.h"

namespace lumivra::content_st {

namespace {

// Eight sections for the "beliefs" lesson, in the order a reader walking the array meets them.
// Each body is made of adjacent string literals that the compiler joins into one string. That is
// why every piece but the last ends in a space: drop it and the last word of one line fuses with
// the first word of the next. The escaped \" marks are quotation marks the learner sees. The 1 095
// in the seventh body is plain text worked out by hand, three small wins a day times 365 days,
// written with a space as the thousands separator. Nothing recomputes it if one number is edited.
constexpr LessonTextSection kBeliefs[] = {
    {.heading = "Sepheo",
     .body = "Ho utlwisisa hore tumelo ke eng le ho ithuta dikarolo tse tharo tsa bohlokwa tse hahang "
             "ditumelo tseo re nang le tsona ka rona."},
    {.heading = "Tumelo ka Wena ke Eng?",
     .body = "Tumelo ka wena ke ntho eo o e amohelang e le nnete ka hore o mang le hore o ka etsang, jwalo ka "
             "\"Ke tseba ho taka\" kapa \"Ha ke tsebe dipalo.\" Ditumelo di utlwahala e le dinnete, empa "
             "ha e le hantle ke mehopolo eo o e phetileng ho wena hangata hoo o seng o sa e belaele. Di bohlokwa "
             "hobane di etsa qeto ya hore o leka hakae: ha o dumela hore o ke ke wa kgona ho etsa ntho e "
             "itseng, o tlohela kapele, o fumana diphetho tse mpe, mme tumelo e bonahala e ne e nepile. Ditaba "
             "tse monate ke hore ditumelo di a hahuwa, ha o tswalwe le tsona, kahoo o ka aha tse ntjha."},
    {.heading = "Ho Aha Kelello ya Hao",
     .body = "Nahana ka boitshepo ba hao e le ntlo eo o e hahang kahare ho kelello ya hao. Ntlo e nngwe le e "
             "nngwe e hloka dikarolo tse tharo tse kgolo hore e eme: motheo ka tlase, marako a tshwarang tsohle "
             "hammoho, le marulelo ka hodimo. Ditumelo tsa hao di hahuwa ka tsela e tshwanang. Motheo o entswe "
             "ka ditemohelo tsa hao tsa nako e fetileng, marako a entswe ka dintho tseo o ipolellang tsona "
             "letsatsi le leng le le leng (dipolelo tsa hao tse o matlafatsang), mme marulelo a entswe ka "
             "ditebello tsa hao. Ha karolo e nngwe e fokola, ntlo yohle e a thekesela, kahoo thutong ena re "
             "sheba karolo ka nngwe le hore na re ka e matlafatsa jwang."},
    {.heading = "1. Ditemohelo tsa Nako e Fetileng — Motheo",
     .body = "Motheo wa hao o hahilwe ka tsohle tse seng di o hlahetse: diteko tseo o di phasitseng kapa o di "
             "hlotsweng, dintho tseo batho ba o boleletseng tsona, le dinako tseo o lekileng ka tsona mme wa "
             "atleha kapa wa se atlehe. Se bohlokwa ka ho fetisisa hase se etsahetseng, empa ke kamoo o "
             "itlhalosetsang sona ka teng. Ha o hlolwa ke teko mme o nahana hore \"Ha ke a tswallwa dipalo,\" "
             "o tshela motheo o fokolang. Ha o nahana hore \"Mokgwa oo ha o so ka o nthusa, kahoo ke tla leka "
             "leqheka le leng,\" o fetola ho hloleha hore e be tsebo e thusang. Temohelo e nngwe le e nngwe e "
             "ka fetoha setene se matla ha o e nka e le thuto ho ena le kahlolo."},
    {.heading = "2. Dipolelo tse o Matlafatsang — Marako",
     .body = "Dipolelo tse o matlafatsang ke dipolelo tseo o ipolellang tsona, ka lentswe kapa hloohong, kgafetsa "
             "kgafetsa. Batho ba bangata ha ba di hlokomele, empa di dula di aha marako, a matle kapa a mabe. "
             "\"Ke dula ke lebala ntho e nngwe le e nngwe\" e aha lerako le o kwallang; \"Ke kgona ho hopola "
             "dintho ha ke sebedisa leqheka le nepahetseng\" e aha lerako le o sireletsang. Dipolelo tse "
             "ntle di kgutshwane, di ntle, di a kolobeha, mme di sebetsa hantle ha o di tshehetsa ka "
             "katleho tse nyane. Nako le nako ha o bua e nngwe mme o e paka hanyane, lerako le fumana "
             "setene se seng se tiileng."},
    {.heading = "3. Ditebello — Marulelo",
     .body = "Ditebello tsa hao ke seo o nahanang hore se tla etsahala le hore se tla etsahala kapele hakae. "
             "Marulelo a thibela pula, empa feela ha a hahilwe bophahamong bo nepahetseng. Ha o jala peo ya "
             "lamunu, o ke ke wa lebella dilamunu bekeng e tlang; sefate se hodileng peong se ka nka dilemo "
             "tse tsheletseng kapa ho feta pele se behela ditholwana. Ho ithuta ho jwalo le hona. Ha o lebella "
             "ho phethahala hanghang, phoso e nngwe le e nngwe e nyane e utlwahala e le bopaki ba hore o ke "
             "ke wa kgona. Ditebello tse utlwahalang — tswelopele e tsitsitseng ka nako — di o etsa hore o "
             "tswele pele nako e lekaneng ho fihla kotulong."},
    {.heading = "Ntlo ya Ditoro tsa Hao",
     .body = "Jwale nahana ka ntlo eo o batlang ho dula ho yona: motho eo o batlang ho ba yena e le moithuti. "
             "Mohlomong ke motho ya balang habonolo, ya buang ka tlelaseng kapa ya natefelwang ke saense. O ke "
             "ke wa e aha ka letsatsi le le leng. O e aha setene ka setene, ka katleho tse nyane: ho qeta "
             "mosebetsi wa lapeng, ho ithuta mantswe a matjha a mararo, ho leka hape kamora phoso. Katleho tse "
             "nyane tse tharo ka letsatsi di etsa 1 095 ka selemo, mme katleho tse nyane tse 1 095 di aha ntlo "
             "e kgolo haholo. Etsa qeto ya hore ntlo ya ditoro tsa hao e shebahala jwang, ebe o qala ho bea "
             "ditene kajeno."},
    {.heading = "Bukana ya ho Aha Ditumelo",
     .body = "Bukana ya Ditumelo ho app ena ke sebaka sa hao sa kaho. Nako le nako ha o ngola tumelo eo o "
             "batlang ho e aha, o kenya mabaka a yona: temohelo ya nako e fetileng e e pakang, polelo e o "
             "matlafatsang eo o tla e pheta, le tebello e utlwahalang ya hore e tla hola jwang. Ho bala mabaka "
             "a hao ka letsatsi le thata ho o hopotsa hore o tswa hole hakae, mme lebaka le leng le le leng "
             "leo o le kenyang le o fumanela XP. Qetellong ya boikwetliso ba thuto ena o tla aha tumelo ya hao "
             "ya pele, mme e tla bolokwa hanghang bukaneng ya hao."},
};

// Eight sections for "brain_and_mind", opening with a "Sepheo" heading as most of these arrays do.
// The figures in the prose, 86 billion cells and up to 10 000 links each, are literal text, not
// values the code uses. The em dashes here and in the other arrays are non-ASCII characters, so
// the bytes stored in these literals depend on the source encoding and the compiler's execution
// character set. Keep the file's encoding unchanged when editing. The spelling example spells a
// word with hyphens inside escaped quotes, and those hyphens are part of the displayed text.
constexpr LessonTextSection kBrainAndMind[] = {
    {.heading = "Sepheo",
     .body = "Ho fumana hore boko ba hao le kelello ya hao di sebetsa mmoho jwang, le hore ho sebedisa dikutlo "
             "tsa hao tsa kahare tsa ho bona, ho utlwa le ho ikutlwa ka boomo ho o thusa jwang ho ithuta kapele "
             "le ho hopola haholwanyane seo o ithutang sona."},
    {.heading = "Khomputara e Matla ka ho Fetisisa",
     .body = "Boko ba hao ke khomputara e matla ho feta tsohle lefatsheng. Bo na le disele tsa methapo tse ka "
             "bang dibilione tse 86 tse bitswang dinyurone, mme e nngwe le e nngwe e ka etsa dikgokahano tse ka "
             "fihlang ho 10 000 le dinyurone tse ding. Nako le nako ha o ithuta ntho e itseng, tse ding tsa "
             "dikgokahano tseo di a tiya, jwalo ka tsela jwanng e bonahalang hantle ha o e tsamaya hangata. "
             "Ona ke mochine: karolo ya nama e hloohong ya hao eo o tswetsweng le yona mme e tswelang pele ho "
             "hola ha o e sebedisa."},
    {.heading = "Lenaneo la ho Nahana",
     .body = "Khomputara ha e na thuso ntle le mananeo a yona, mme boko ba hao bo jwalo. Kelello ya hao ke "
             "lenaneo: ke tsela eo o sebedisang boko ba hao ka yona ho nahana, ho inahanela le ho hopola. Jwalo "
             "ka ha polelo e re: \"Boko ba hao ke mochine, kelello ya hao ke lenaneo le o tsamaisang.\" Kelello "
             "ya hao e sebetsa ka dikutlo tse tharo tse kgolo tsa kahare: o ka bona ditshwantsho hloohong ya hao "
             "(ka ho bona), wa utlwa medumo le mantswe hloohong ya hao (ka ho utlwa) mme wa utlwa dintho "
             "mmeleng le maikutlong a hao (ka ho ikutlwa). Hore o ithuta hantle hakae ho itshetlehile haholo "
             "hodima hore o di sebedisa hantle hakae."},
    {.heading = "Fumana Dikutlo tsa Hao",
     .body = "Leka sena: nahana ka kamore ya hao ya ho robala. Mohlomong o bone setshwantsho sa bethe ya hao, "
             "mebala ya marako le moo khabote ya hao e leng teng. Mohlomong o utlwile modumo o o tlwaetseng, "
             "jwalo ka monyako o hweleng, kapa wa utlwa bonolo ba kobo ya hao. O ne o sa hloke ho ba ka "
             "kamoreng ho etsa sena; kelello ya hao e e hahile botjha ka dikutlo tsa hao tsa kahare. Motho e "
             "mong le e mong o na le tsona kaofela tse tharo, empa batho ba bangata ba itshetleha haholo ho "
             "e nngwe ho feta tse ding. Ho hlokomela hore o sebedisa dife ke mohato wa pele wa ho di sebedisa "
             "kaofela hantle."},
    {.heading = "Phephetso",
     .body = "Jwale leka ho nahana ka kamore ya hao NTLE le ditshwantsho, medumo kapa maikutlo. Ho batla ho sa "
             "kgonehe, na ha ho jwalo? Ke hobane ho nahana ho entswe ka ditshwantsho, medumo le maikutlo a "
             "kahare. Ho nahana ka eng kapa eng — lentswe, palo, nako e itseng historing — kelello ya hao e "
             "tlameha ho sebedisa dikutlo tsa yona tsa kahare. Kahoo ha ntho e le thata ho ithutwa, hangata ke "
             "hobane kelello ya hao ha e so be le setshwantsho, modumo kapa maikutlo a hlakileng a ho e "
             "tshwara. Phephetso ke ho e fa e le nngwe ka boomo."},
    {.heading = "Ho Sebedisa Dikutlo Hantle — Mohlala wa Mopeleto",
     .body = "Batho ba bangata ba leka ho pela ka ho utlwa medumo ya mantswe, empa Senyesemane hangata ha se "
             "pelwe ka tsela eo se utlwahalang ka yona. Lentswe \"BOUGHT\" le utlwahala eka B-A-W-T, ke ka "
             "hona batho ba le fosang. Batho ba pelang hantle ba bona lentswe ho ena le moo. Bona \"BOUGHT\" "
             "kelellong ya hao ka mmala oo o o ratang, le le leholo ebile le hlakile, eka le ngotswe leboteng. "
             "Jwale bala ditlhaku setshwantshong sa hao ho tloha qalong, ebe ho tloha qetellong. Ha o ka le "
             "pela ho tloha qetellong, o a le bona ka nnete, mme o tla le pela hantle nakong e tlang."},
    {.heading = "Senotlolo sa ho Ithuta",
     .body = "Senotlolo ke ho kgetha kutlo e nepahetseng bakeng sa mosebetsi. Mopeleto o sebetsa hantle ka "
             "ditshwantsho. Ho ithuta puo e ntjha ho sebetsa hantle ka medumo. Ho hopola hore teko ya saense "
             "e tsamaile jwang ho sebetsa hantle ka maikutlo le diketso. Ha o ithuta, ipotse: \"Na ke a e "
             "bona, na ke a e utlwa, mme na ke a e ikutlwa?\" Ha o hokela dikutlo tse ngata nthong e itseng, "
             "boko ba hao bo aha ditsela tse ngata tse yang ho yona, mme ho ba bonolo ho e fumana hape "
             "tekong."},
    {.heading = "Mehato ya Hao e Latelang",
     .body = "Qala ka nyane. Bosiung bona, kgetha mantswe a mararo ao ho leng thata ho a pela mme o bone le "
             "leng le le leng ka mmala, ebe o le pela ho tloha qalong le ho tloha qetellong. Ha o bala, leka ho "
             "etsa ditshwantsho hloohong ya hao, mme ha o mametse ka tlelaseng, pheta lentswe la titjhere "
             "kelellong ya hao. Boikwetlisong o tla leka leqheka la mopeleto ka bowena, mme dithuto tse "
             "latelang di tla o bontsha hore o ka sebedisa dikutlo tsa hao tsa kahare jwang ho bala o "
             "utlwisisa moelelo le ho utlwisisa mantswe a matjha."},
};

// Six sections for "reading_and_conceptualizing". Unlike the other six arrays, it has no opening
// "Sepheo" section: its first entry is a definition. Anything that treats the first section
// specially therefore gets a different kind of heading here. The last body points the learner to
// the Understanding Strategy as the next lesson. That matches understanding_strategy sitting
// directly after this lesson in kLessonTexts, so reordering that table would make the wording
// wrong without any error from the code.
constexpr LessonTextSection kReadingAndConceptualizing[] = {
    {.heading = "Ho Hlaloswa ha Mohopolo ke Eng?",
     .body = "Ho etsa mohopolo ho bolela ho fetola mantswe hore e be mohopolo o hlakileng kelellong ya hao. "
             "Ha o bala hantle, mantswe ha a fete feela ka pela mahlo a hao; a fetoha ditshwantsho, medumo le "
             "maikutlo, jwalo ka filimi e bapalang kahare hloohong ya hao. Filimi eo ke yona e o etsang hore o "
             "utlwisise le ho hopola seo o se badileng. Baithuti ba bangata ba ka bala lentswe ka leng ka "
             "lentswe empa ba se ke ba tseba letho ka seo leqephe le se buang, hobane ba eme pele filimi e "
             "qala. Thuto ena e o bontsha mehato e meraro e o isang moo ka botlalo."},
    {.heading = "Mohato wa 1: Bona Mantswe",
     .body = "Mohato wa pele o utlwahala o hlakile: o tlameha ho bona mantswe hantle ka mahlo. Ha ditlhaku di "
             "bonahala di sa hlaka, ha o tlameha ho tsitsinya mahlo, kapa ha o opelwa ke hlooho ha o bala, "
             "bolella motswadi kapa titjhere; mohlomong o hloka diborele, mme seo ho bonolo ho se lokisa. O ke "
             "ke wa utlwisisa seo o sa se boneng. Dula moo ho nang le lesedi le letle, tshwara leqephe "
             "sebakeng se o phutholohileng mme o nke motsotswana ho sheba polelo ka nngwe hantle pele o "
             "potlakela pele."},
    {.heading = "Mohato wa 2: Lentswe la Kahare",
     .body = "Boholo ba rona re bala ka lentswe la kahare le bitsang ditlhaku hloohong ya rona. Eo ke fonikse, "
             "mme ke tsebo ya bohlokwa: e fetola ditlhaku hore e be mantswe ao o a tsebang. Leka ho re \"Katse "
             "e tlolile ka fensetere\" o kgutsitse. Mohlomong o a e utlwa. Empa batho ba bangata ba ema hona "
             "mona. Ba utlwa mantswe mme ba nahana hore ba a badile, empa ba fetilwe ke karolo ya bohlokwa ka "
             "ho fetisisa, e leng moelelo."},
    {.heading = "Mohato wa 3: Etsa Video ya Kelello",
     .body = "Mantswe a tshwana le pente: a lokela ho penta setshwantsho, kapa video, kelellong ya hao. Nahana "
             "hape ka katse eo. Na ke katse ya lapeng kapa ke nkwe? Na ke fensetere ya kamore ya hao kapa ya "
             "lebenkele? Na e tlolela kahare kapa kantle? Na e tsamaya kapele kapa butle? Ha o ntse o araba, "
             "polelo e a phela. Ha o eketsa dintlha tse ngata — mebala, medumo, motsamao, esita le maikutlo — "
             "o utlwisisa sengolwa hantle mme o se hopola nako e telele."},
    {.heading = "Ho Kopanya Tsohle",
     .body = "Ho bala hantle ho sebedisa mehato yohle e meraro ka nako e le nngwe: mahlo a hao a bona mantswe, "
             "lentswe la hao la kahare le a bua, mme kelello ya hao e a fetola hore e be video. Qalong o ka "
             "hloka ho dieha mme o etse polelo e le nngwe ka nako. Ho lokile; lebelo le tla ka boikwetliso. "
             "Leka ka pale, ebe ka buka ya sekolo. Kamora serapa se seng le se seng, ema hanyane mme o bapale "
             "video ya hao ya kelello hape. Ha o ka hlalosa seo o se boneng, o utlwisisitse seo o se badileng."},
    {.heading = "Ha Video e Ema",
     .body = "Ka nako e nngwe video e hloohong ya hao e a ema kapa e fifale. Seo ke letshwao, hase ho hloleha. "
             "Hangata ho bolela hore ho na le lentswe leo o sa le utlwisiseng hantle, kapa polelo eo o e "
             "badileng o sa e bone. Kgutlela moo video e neng e ntse e bapala teng mme o bale butle ho ya pele "
             "ho fihlela o fumana lentswe le e emisitseng. Batla moelelo wa lentswe leo, kapa o sebedise Leqheka "
             "la ho Utlwisisa la thuto e latelang, ebe o bala karolo eo hape. O tla utlwa video e qala ho "
             "bapala hape."},
};

// Seven sections for "understanding_strategy". The opening body announces an 8-step method, the
// four middle headings cover the steps in pairs (1 and 2 through 7 and 8), and the closing body
// says "eight" in words. These three places are only kept in step by hand: adding or removing a
// step means editing the count in the first body, the pair headings and the last body together.
// The closing body names an in-app word feature and XP as plain text, with no link from this data
// to those features.
constexpr LessonTextSection kUnderstandingStrategy[] = {
    {.heading = "Sepheo",
     .body = "Ho ithuta mokgwa wa mehato e 8 wa ho tseba hantle lentswe lefe kapa lefe, lereo kapa letshwao "
             "le o thibelang, hore ho se be le letho leo o le balang kapa o le utlwang le o ferekanyang nako "
             "e telele."},
    {.heading = "Mehato ya 1 le 2: Supa le ho Hlalosa",
     .body = "Mohato wa 1 ke ho supa lentswe le bakang bothata. Bala polelo mme o shebe hore na o bona "
             "setshwantsho se hlakileng. Polelong ya \"Sebopuwa sa aquatic se ile sa sesa botebong,\" ha "
             "lentswe \"aquatic\" le sa hlaka ho wena, ke lona lentswe la hao. Mohato wa 2 ke ho le hlalosa: "
             "le batle bukantswe kapa o botse motho ya tsebang. Aquatic e bolela ho phela kapa ho etsahala "
             "metsing kapa hodima metsi. Se ke wa tlola lentswe hobane feela o kgona ho nahana polelo yohle; "
             "dikgeo tse nyane di hola kapele hore e be tse kgolo."},
    {.heading = "Mehato ya 3 le 4: Etsa Moelelo e be wa Hao",
     .body = "Mohato wa 3 ke ho hlahloba tlhaloso ka boyona. Na ho na le mantswe ho yona ao o sa a tsebeng? "
             "Ha a le teng, qala ka ho a batla, ho seng jwalo o fapanyetsana lentswe le leng le ferekanyang ka "
             "le leng. Mohato wa 4 ke ho etsa moelelo hore e be wa hao ka ho nahana mohlala wa hao. Bakeng sa "
             "\"aquatic\" o ka bona shaka e thella lewatleng kapa senqanqane ka letamong. Ha o ka fana ka "
             "mohlala ka mantswe a hao, o a le utlwisisa ka nnete."},
    {.heading = "Mehato ya 5 le 6: Eketsa Dikutlo",
     .body = "Mohato wa 5 ke ho fetola mohlala wa hao hore e be setshwantsho se nang le modumo. Kwala mahlo, "
             "bona mohlala wa hao hantle mme o eketse medumo e tsamayang le ona, jwalo ka metsi a phatsimang "
             "kapa dibudula tse phatlohang. Mohato wa 6 ke ho kgomaretsa maikutlo setshwantshong seo. Na o "
             "thabile, o labalabela ho tseba kapa o tshohile hanyane ha shaka e feta? Maikutlo a tshwana le "
             "sekgomaretsi sa mehopolo: ha maikutlo a le matla, lentswe le kgomarela kelellong ya hao haholo."},
    {.heading = "Mehato ya 7 le 8: Ngola Lebitso le ho Mamela",
     .body = "Mohato wa 7 ke ho bona lentswe le ngotswe setshwantshong sa hao, jwalo ka lebitso: nahana "
             "\"AQUATIC\" le ngotswe ka ho hlaka ho pholletsa le setshwantsho sa hao. Sena se hokela mopeleto "
             "le moelelo. Mohato wa 8 ke ho utlwa lentswe le bitswa ka lentswe hloohong ya hao, kapa ke motho "
             "ya setshwantshong sa hao, le bitswa hantle: \"Uh-KWA-tik!\" Jwale o tseba hore lentswe le bolela "
             "eng, le shebahala jwang le hore le utlwahala jwang, kahoo o tla le tseba hore na o le bala kapa "
             "o le utlwa."},
    {.heading = "Hobaneng ha Sena se le Matla",
     .body = "Lentswe leo o sa le utlwisiseng le tshwana le karolo ya phazele e lahlehileng: tsohle tse e "
             "latelang di tlohela ho utlwahala, mme o ka qala ho ikutlwa o tenehile, o ferekane kapa o bile "
             "o kgolwa hore \"ha o bohlale ka ho lekaneng.\" Hangata bothata ke lentswe le le leng feela leo "
             "o sa le utlwisisang. Leano la ho Utlwisisa le lokisa karolo eo hantle ka ho hokela lentswe le "
             "moelelo, mohlala, ditshwantsho, medumo le maikutlo. Ha o se o tseba lentswe ka tsela ena, le "
             "fetoha sesebediswa seo o ka se sebedisang dithutong tsohle."},
    {.heading = "Ho se Sebedisa",
     .body = "Nako efe kapa efe ha o bala kapa o mametse mme ntho e itseng e tlohela ho utlwahala, batla "
             "lentswe le e bakileng mme o le fetise mehatong e robedi. Qalong ho nka motsotso kapa e mmedi, "
             "mme ho a potlaka ka boikwetliso. Boloka mantswe ao o a tsebang hantle ho Moahi wa Mantswe ho app "
             "ena, moo o ka ngolang moelelo, mohlala wa hao le setshwantsho seo o se entseng, mme o fumane XP "
             "bakeng sa lentswe le leng le le leng leo o le kenyang. Kamora boikwetliso o ka e leka ka lentswe "
             "la hao."},
};

// Six sections for "virtual_reading". The first body states a 4-step method, the two pair headings
// cover steps 1 and 2 and steps 3 and 4, and the last body says "four" in words. As with the
// 8-step lesson, those counts must be kept in line by hand. The heading "Ho Kopanya Tsohle" also
// appears in kReadingAndConceptualizing. Nothing here requires headings to be unique within a
// lesson or across lessons, so code that needs a unique key should use the lesson id together with
// the section position.
constexpr LessonTextSection kVirtualReading[] = {
    {.heading = "Sepheo",
     .body = "Ho ithuta mokgwa wa mehato e 4 wa ho bala ntho hang mme o e hopole, ka ho fetola mantswe hore "
             "e be ditshwantsho tse ruileng tsa kelello tseo o ka di bonang, wa di utlwa le ho di ikutlwa."},
    {.heading = "Mehato ya 1 le 2: Ho Bona le Ketso",
     .body = "Mohato wa 1 ke ho bona: ha o ntse o bala, aha setshwantsho se hlakileng sa seo mantswe a se "
             "hlalosang, ka mebala, dibopeho le boholo. Mohato wa 2 ke ketso: etsa hore setshwantsho se "
             "sisinyehe. Ho ena le foto e sa tsamayeng ya seretse se chesang, bona mosi o nyoloha le lava e "
             "phallela ka lehlakoreng. Kelello ya hao e hopola difilimi hantle haholo ho feta manane a "
             "mantswe, kahoo polelo e nngwe le e nngwe eo o e balang e lokela ho eketsa ketsahalo e ntjha "
             "kapa motsamao o motjha videong ya hao ya kelello."},
    {.heading = "Mehato ya 3 le 4: Modumo le Maikutlo",
     .body = "Mohato wa 3 ke modumo: eketsa medumo. O ne o tla utlwa eng ha o ne o eme hara ketsahalo — "
             "ho duma, ho thulana, batho ba hoeleditse, moya o lla? Mohato wa 4 ke maikutlo: etsa qeto ya hore "
             "ketsahalo e o etsa hore o ikutlwe jwang. O maketse? O tshohile? O labalabela ho tseba? Maikutlo "
             "a bolella boko ba hao hore ntho e itseng e bohlokwa, kahoo bo e boloka ka hloko. Ketsahalo eo o "
             "ka e bonang, wa e shebella e tsamaya, wa e utlwa mme wa e ikutlwa e fetoha mohopolo o thata ho "
             "o lebala."},
    {.heading = "Ho Kopanya Tsohle",
     .body = "Bala serapa, ebe o ema mme o se bapale hape: se bone, se sisinye, se utlwe mme o se ikutlwe. "
             "Mohlala, ha o bala hore ditshisinyeho tsa lefatshe di etsahala ha dipoleiti tse kgaupeng la "
             "lefatshe di thella ka tshohanyetso, o ka bona majwe a mabedi a maholohadi a hohlana, wa utlwa "
             "ho phatloha ho tebileng, mme wa utlwa lefatshe le thothomela tlasa maoto a hao. Ebe o bala "
             "serapa se latelang mme o se kenye videong ya hao. Qetellong ya sengolwa o tla ba le filimi e "
             "feletseng e o bolellang seo sengolwa se neng se se bua."},
    {.heading = "Hobaneng ha e Sebetsa",
     .body = "Mohopolo wa hao o etseditswe diphihlelo, eseng manane a mantswe. Ha o bala mantswe feela, boko "
             "ba hao bo a boloka ka bofokodi mme a nyamela nakong ya matsatsi. Ha o a fetola hore e be phihlelo "
             "ya kelello e nang le ditshwantsho, motsamao, medumo le maikutlo, o etsa dikgokahano tse ngata le "
             "mohopolo o le mong. Tekong o ka kgutlisetsa video morao mme wa fumana karabo, hobane o hopola "
             "seo o se boneng le seo o se utlwileng, eseng feela seo o se badileng."},
    {.heading = "Ikwetlise Sena Jwale",
     .body = "Kgetha serapa se sekgutshwane bukeng efe kapa efe ya sekolo mme o se bale ka mehato e mene. Ebe "
             "o kwala buka mme o hlalosetse motho e mong lapeng ka video ya hao, kapa o ngole seo o se boneng, "
             "o se utlwileng le seo o se ikutlwileng. Sheba bukeng hore o fetilwe ke eng, mme o se kenye "
             "videong ya hao. Boikwetliso bo o fa sengolwa ka ditshisinyeho tsa lefatshe seo o ka "
             "ikwetlisang ka sona, le mehlala ya ditshwantsho tsa kelello ha o hloka mehopolo."},
};

// Six sections for "how_to_revise". The 70% and 30% in the second body are one split and must add
// up to 100 if either changes. The 90% pass mark in the "Mehato ya 3 le 4" body, and the 100% it
// says is not needed, are repeated in the steps 5 to 7 body of kHowToLearnAnything. Changing the
// threshold means editing both lessons. The first and last bodies name in-app assistant and
// revision features as plain text.
constexpr LessonTextSection kHowToRevise[] = {
    {.heading = "Sepheo",
     .body = "Ho ithuta mokgwa o tsepameng wa ho pheta dithuto o shebang hantle seo o so se tsebeng, hore nako "
             "ya hao ya ho ithuta e sebetse haholo mme maraka a hao a ntlafale."},
    {.heading = "Ha e le Hantle, Ho Pheta Dithuto ke Eng?",
     .body = "Baithuti ba bangata ba pheta dithuto ka ho bala dintlha tsa bona hape le hape ho tloha leqepheng "
             "la pele ho isa ho la ho qetela. Ho utlwahala e le mosebetsi, empa boholo ba nako eo bo sebediswa "
             "hodima dintho tseo ba seng ba di tseba. Ho pheta dithuto ha e le hantle ke ho fumana dikgeo — "
             "dinnete, mantswe le mehato eo o so kgoneng ho e hopola kapa ho e sebedisa — le ho di tlatsa. Ha "
             "o tseba 70% ya sehlooho, 70% eo ha e hloke nako ya hao; 30% e setseng ke yona e e hlokang."},
    {.heading = "Mohato wa 1: Itekole",
     .body = "Qala ka ho itekola pele o bula dintlha tsa hao. Sebedisa dipotso tse bukeng ya hao, teko ya "
             "kgale, dikarete tsa dipotso, kapa o kope motho e mong hore a o botse. O ka kopa le Nilo ho "
             "Setsebi sa ho Pheta hore a o etsetse dipotso. Tshwaya dikarabo tsa hao ka botshepehi. Sepheo sa "
             "teko ena ya pele hase ho fumana maraka a matle; ke ho fumana hantle seo o so se tsebeng kapa o "
             "so kgoneng ho se hopola."},
    {.heading = "Mohato wa 2: Sebedisa Maqheka",
     .body = "Jwale ithute feela dipotso tseo o di fositseng. Bakeng sa kgeo e nngwe le e nngwe, sebedisa "
             "maqheka a dithuto tsa hao tse ding: bala karolo eo hape ka ho Bala ka Ditshwantsho tsa Kelello ho aha video ya "
             "kelello, sebedisa Leano la ho Utlwisisa lentsweng lefe kapa lefe le o ferekanyang, mme o latele "
             "mehato ya ho rarolla mathata bakeng sa dipalo le saense. Kaha o sebetsa feela ka diphoso tsa "
             "hao, karolo ena e kgutshwane mme e sebetsa hantle haholo."},
    {.heading = "Mehato ya 3 le 4: Itekole le ho Tswa",
     .body = "Mohato wa 3 ke ho itekola hape, ka dipotso tse ntjha tsa mosebetsi o tshwanang ha o kgona. Ebe o "
             "sheba maraka a hao. Ha o fumana bonyane 90%, fetela mohatong wa 4 mme o tswe: o phetile "
             "sehlooho seo hantle, kahoo phomola kapa o fetele ho se latelang. Ha o fumana ka tlase ho 90%, "
             "kgutlela mohatong wa 2 ka dipotso tseo o ntseng o di fosa. Ha o hloke 100% ho tswa; ho lelekisa "
             "ho phethahala ho senya nako eo o neng o ka e sebedisa dihloohong tse ding."},
    {.heading = "Seo o Lokelang ho se Hopola",
     .body = "Hopola mokgwa: Itekole, ebe o ithuta diphoso feela, ebe o itekola hape, ebe o a tswa. O fetola "
             "ho pheta dithuto ho tloha dihoreng tsa ho bala hape ho ba dinako tse kgutshwane tse tsepameng tse o "
             "bontshang ka ho hlaka seo o ithutileng sona. O sebedise bakeng sa diteko le ditlhahlobo tsohle, "
             "mme o sebedise Setsebi sa ho Pheta le Nilo ho ipotsa dipotso neng kapa neng ha o hloka dipotso "
             "tse ntjha."},
};

// Seven sections for "how_to_learn_anything". The numbered list in the "Mehato e 7" body is the
// reference that the later headings for steps 1 to 3, step 4 and steps 5 to 7 split up, so the
// step numbers must agree across those sections. The step 4 example is worked by hand: 24 + 37 in
// columns, units 4 + 7 = 11 so write 1 and carry 1, tens 2 + 3 = 5 plus the carry gives 6, answer
// 61. The closing body lists the tools from the other lessons by name, and adding a lesson to the
// table does not update that list.
constexpr LessonTextSection kHowToLearnAnything[] = {
    {.heading = "Sepheo",
     .body = "Ho ithuta mokgwa wa mehato e 7 o sebetsang hohle oo o ka o sebedisang thutong efe kapa efe — "
             "dipalo, saense, dipuo kapa histori — hore o e ithute kapele mme o e hopole nako e telele."},
    {.heading = "Mehato e 7",
     .body = "Mehato e supileng ke ena: 1. Supa mosebetsi o lokelang ho ithutwa. 2. Bala tsohle ka ho Bala ka "
             "Kelello. 3. Sebedisa Leano la ho Utlwisisa. 4. Supa mehato ya ho rarolla bothata. 5. Bona "
             "mehato mehlaleng e fapaneng. 6. Ikwetlise ka mesebetsi e mengata. 7. Pheta mosebetsi le "
             "mehato. E kopanya tsohle tse tswang dithutong tsa hao tse ding hore e be mokgwa o le mong. Ha o "
             "se o o tseba, ha ho sa tla hlola ho o makatsa hore o qala jwang ho ithuta ntho e ntjha."},
    {.heading = "Mehato ya 1-3: Ho Itokisa",
     .body = "Mehato e meraro ya pele ya o lokisa. Mohato wa 1: fumana hantle seo o lokelang ho ithuta sona, "
             "mohlala ho titjhere ya hao, lenaneong la dithuto kapa dihloohong tsa kgaolo. Mohato wa 2: bala "
             "tsohle ka ho Bala ka Ditshwantsho tsa Kelello, o fetola mantswe hore e be divideo tsa kelello hore o utlwisise "
             "setshwantsho se seholo. Mohato wa 3: sebedisa Leano la ho Utlwisisa lentsweng le leng le le "
             "leng, lereong kapa letshwaong leo o sa le utlwisiseng ka botlalo. Ho tlola mehato ena ke lona "
             "lebaka le leholo leo batho ba kgomarelang hamorao."},
    {.heading = "Mohato wa 4: Mehato (Mohlala o Sebeditsweng)",
     .body = "Hoo e batlang e le tsebo e nngwe le e nngwe e latela mehato e itseng. Mohato wa 4 ke ho e fumana "
             "le ho e ngola fatshe. Nka ho kopanya 24 + 37 ka mokgwa wa dikholomo: pele beha dikholomo, o "
             "lekanye mashome le bonngwe; ebe o kopanya bonngwe (4 + 7 = 11), o ngola 1 mme o jare 1; ebe o "
             "kopanya mashome (2 + 3 = 5) hammoho le 1 eo o e jereng ho fumana 6. Karabo ke 61. Ha o se o "
             "tseba mehato, o ka rarolla palo efe kapa efe e tshwanang le yona."},
    {.heading = "Mehato ya 5-7: Ho Tseba Hantle",
     .body = "Mohato wa 5: bona mehato e tshwanang e sebetsa mehlaleng e fapaneng, hore o hlokomele paterone "
             "eseng karabo e le nngwe feela. Mohato wa 6: ikwetlise ka mesebetsi e mengata ho fihlela mehato e "
             "utlwahala e le bonolo mme e etsahala ka boyona. Mohato wa 7: pheta mosebetsi le mehato ka "
             "mokgwa wa ho pheta dithuto — itekole, ithute diphoso tsa hao feela, itekole hape mme o tswe ha o "
             "fumana 90% kapa ho feta. Ke ka tsela ena ho ithuta ho fetohang tsebo e tshwarellang."},
    {.heading = "Dithuto tse Ding",
     .body = "Puo e a fetoha ho tloha thutong e nngwe ho ya ho e nngwe, empa mokgwa ha o fetohe. Dipuong, "
             "\"mehato\" ke melao ya thutapuo, jwalo ka hore nako e fetileng e etswa jwang. Saenseng, mehato e "
             "ka ba mokgwa wa diteko: botsa potso, bolela esale pele, leka, shebisisa mme o fihlele qeto. "
             "Historing, mehato e ka ba mabaka le ditlamorao: ho etsahetseng, hobaneng ho etsahetse le hore ho "
             "lebisitse ho eng. Batla mehato dithutong tsohle."},
    {.heading = "Lebokose la Hao la Disebediswa tsa ho Ithuta",
     .body = "Jwale o na le lebokose le feletseng la disebediswa: ditumelo tse matla ka wena, dikutlo tsa hao "
             "tsa kahare, ho bala o utlwisisa moelelo, Leano la ho Utlwisisa, ho Bala ka Ditshwantsho tsa Kelello, mokgwa o "
             "bohlale wa ho pheta dithuto le mokgwa wa mehato e 7 o di tlamang kaofela mmoho. Di sebedise hangata "
             "mme di tla fetoha mekgwa ya hao. Hopola: \"O tla fihla hole kamoo o dumelang kateng.\""},
};

// One entry per lesson, seven in all, and each section array above is used exactly once. The
// lessonId strings are the keys callers match on, so they need exact spelling. Nothing here checks
// them for duplicates, and if two entries shared an id, which one a lookup returned would depend
// on how the caller searches. No section counts are written in this table, so adding or removing a
// section inside an array needs no change here. The entry order matters for content: the reading
// lesson's "next lesson" wording assumes understanding_strategy follows it, and the summary lesson
// comes last.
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

// The only accessor for this lesson data. It returns the whole table rather than a single lesson,
// so finding a lesson by id and reading its sections is left to the caller. Because kLessonTexts
// is a namespace-scope constant with static storage duration, anything the returned table refers
// to stays valid for the whole run of the program. Every call yields the same entries in the same
// order.
LessonTextTable lessonTexts()
{
    // Naming the array is enough here: the return type LessonTextTable is built from kLessonTexts
    // by implicit conversion, so that type has to accept a const array of LessonText of this
    // length.
    return kLessonTexts;
}

} // namespace lumivra::content_st
