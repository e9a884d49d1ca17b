/*
 * Holds the Zulu text of the agent agreement as constant tables and hands it out through
 * agentContract. The paragraph and bullet arrays of each section feed a ContractSection, those
 * sections are grouped into six ContractStep entries in kSteps, and agentContract returns kSteps.
 * Section numbers 1 to 18 are written into the title strings themselves and run on without a break
 * from one step to the next. The paragraph text also cites several sections by number, so the
 * order of the tables is part of the content. Every table is a namespace-scope constexpr array
 * with static storage, so it exists for the whole run.
 */
#include "agreement/AgentAgreement.h"

namespace lumivra::content_zu {

namespace {

// Opening paragraphs of section 1: who the parties are, why the agent is appointed, and that the
// agreement starts on the day the agent signs. The quoted defined terms introduced here are reused
// by every later string, so renaming one means changing it throughout this file.
constexpr const char *kStep1_0P[] = {
    "Lesi Sivumelwano Sokudlulisela (\"Isivumelwano\") senziwa phakathi komshicileli wohlelo lwe-Lumivra (Vey) "
    "(\"Inkampani\") nomuntu igama lakhe elisemthethweni, imininingwane yokuxhumana kanye neNdawo Yokusebenza "
    "kufakwe kulesi Sivumelwano futhi osisayina ngobuchwepheshe (\"Umenzeli\"). Inkampani noMenzeli ngamunye "
    "\"Iqembu\" futhi ndawonye \"Amaqembu\".",
    "Inkampani ishicilela uHlelo, uhlelo lokufunda lwabafundi olunamaphothali othisha, abazali nezikole. "
    "UMenzeli ufisa ukwethula Ababhalisile abangaba khona kuHlelo ukuze athole iKhomishini, futhi Inkampani "
    "izimisele ukuqoka uMenzeli ngokwemigomo yalesi Sivumelwano.",
    "Lesi Sivumelwano siqala ukusebenza ngosuku uMenzeli asisayina ngalo kuHlelo (\"Usuku Lokuqala "
    "Ukusebenza\"). Isiginesha kaMenzeli yobuchwepheshe inomphumela ofanayo nesiginesha ebhalwe ngesandla.",
};
// Definitions for section 2, kept as bullets with no paragraph. The commission entry points at
// section 6 by number, so that reference must follow any renumbering of the commission section.
constexpr const char *kStep1_1B[] = {
    "\"Odluliselwe\" kusho umuntu noma isikole esidala i-akhawunti ye-Vey sisebenzisa iKhodi Yomenzeli "
    "kaMenzeli, noma amarekhodi eNkampani asinikeza uMenzeli ngenye indlela.",
    "\"Obhalisile\" kusho Odluliselwe okhokhela Ukubhalisela.",
    "\"Ukubhalisela\" kusho ukubhalisela okukhokhelwayo kweSiliva, kweGolide noma kwePlatinamu kuHlelo, "
    "kuhlanganise nokubhalisela okuthengwe ngumzali wengane, Uhlelo Lomndeni nezikhala ezithengwe yisikole.",
    "\"IKhomishini\" kusho inani elikhokhelwa uMenzeli ngaphansi kwesigaba 6 salesi Sivumelwano.",
    "\"UHlelo\" kusho uhlelo lwe-Lumivra (Vey), amawebhusayithi alo nezinsiza ezihlobene nalo, njengoba "
    "lubuyekezwa ngezikhathi ezithile.",
    "\"INdawo Yokusebenza\" kusho izwe noma indawo uMenzeli ayimemezele njengendawo asebenza kuyo.",
    "\"IKhodi Yomenzeli\" kusho ikhodi eyingqayizivele enikezwe uMenzeli, efakwa Abadluliselwe lapho "
    "bebhalisa ukuze babalelwe kuMenzeli.",
};
// First step, sections 1 and 2. Section 1 has only paragraphs and section 2 only bullets, and the
// empty braces leave the other list with no entries.
constexpr ContractSection kStep1_[] = {
    {.title = "1. AMAQEMBU NEZINGENISO", .paragraphs = kStep1_0P, .bullets = {}},
    {.title = "2. IZINCAZELO", .paragraphs = {}, .bullets = kStep1_1B},
};

// Section 3: a non-exclusive appointment and the limits of the agent's authority. Section 11
// refers back to section 3 for that limited authority, so the number in this title has to stay in
// step with that text.
constexpr const char *kStep2_0P[] = {
    "Inkampani iqoka uMenzeli, ngaphandle kokuba nguye yedwa, ukuthi akhuthaze uHlelo futhi ethule "
    "Abadluliselwe eNdaweni Yokusebenza. UMenzeli angethula Abadluliselwe bakwezinye izindawo, inqobo nje "
    "uma elandela imithetho yendawo lapho labo Badluliselwe behlala khona.",
    "Igunya likaMenzeli likhawulelwe ekwabelaneni ngolwazi mayelana noHlelo neKhodi Yomenzeli. UMenzeli "
    "akavumelekile ukwamukela izinkokhelo, ukusayina izinkontileka, ukunikeza izaphulelo, ukwenza izithembiso "
    "mayelana noHlelo noma imiphumela yalo, noma ukubopha iNkampani ngenye indlela, futhi akumele azethule "
    "njengesisebenzi, umlingani noma isikhulu seNkampani.",
};
// Lead-in sentence of section 4. It ends in a colon and each bullet of kStep2_1B finishes it, so
// it reads correctly only when those bullets are shown directly after it.
constexpr const char *kStep2_1P[] = {
    "Ekwenzeni lesi Sivumelwano uMenzeli uzo:",
};
// Duties of the agent, each bullet completing the lead-in sentence. All but the last end in a
// semicolon and the fifth also ends in the joining word, so adding or reordering bullets means
// moving that punctuation. Section 14 names section 4 as a ground for immediate termination.
constexpr const char *kStep2_1B[] = {
    "chaza uHlelo, izinhlelo zalo namanani alo ngokwethembeka nangokunembile, esebenzisa ulwazi lwamanje "
    "lweNkampani;",
    "khuthaza uHlelo kuphela kubazali, abanakekeli, othisha, izikole nabanye abantu abadala, futhi angalokothi "
    "aqoqe imininingwane yomuntu siqu ezinganeni noma akhangise ngqo ezinganeni;",
    "hlonipha isinqumo sawo wonke umuntu sokungabhalisi futhi angalokothi asebenzise ingcindezi, izimangalo "
    "ezidukisayo noma ukuphuthuma okungamanga;",
    "landela yonke imithetho esebenza ekukhangiseni kwakhe, kuhlanganise nemithetho yokuvikela abathengi, "
    "yokulwa nogaxekile neyobumfihlo, kanye nanoma yimiphi imithetho yokukhangisa ngqo eNdaweni Yokusebenza;",
    "gcina imininingwane yakhe yephrofayela, yokukhokhelwa neyentela kuHlelo iphelele futhi isesikhathini; futhi",
    "tshela iNkampani ngokushesha nganoma yisiphi isikhalo noma ukukhathazeka okuphakanyiswe Odluliselwe.",
};
// Second step, sections 3 and 4. Section 4 is the only section here with both a paragraph and
// bullets.
constexpr ContractSection kStep2_[] = {
    {.title = "3. UKUQOKWA NOBUBANZI BEGUNYA", .paragraphs = kStep2_0P, .bullets = {}},
    {.title = "4. IMISEBENZI KAMENZELI", .paragraphs = kStep2_1P, .bullets = kStep2_1B},
};

// Section 5, the company's duties. It cites section 7 for attributing referrals and section 6 for
// calculating and paying commission.
constexpr const char *kStep3_0P[] = {
    "Inkampani izonikeza uMenzeli iKhodi Yomenzeli, ukufinyelela kuphothali yomenzeli, irekhodi layo "
    "lekhomishini nebhodi labaphambili ngokwezinga likaMenzeli, kanye nezinsiza zokumaketha ezitholakala "
    "kuHlelo. Izobalela uMenzeli Abadluliselwe ngokuhambisana nesigaba 7, ibale iKhomishini ngokunembile, "
    "futhi ikhokhe iKhomishini efanele ngokuhambisana nesigaba 6.",
    "Inkampani inquma imikhiqizo yayo, izinhlelo namanani futhi ingakushintsha noma nini. Izonika uMenzeli "
    "isaziso esinengqondo sezinguquko ezithinta kakhulu iKhomishini.",
};
// Section 6, the commission terms. Figures appear both in words and in digits: ten percent (10%)
// of what the company actually receives, paid within thirty (30) days after the calendar month
// ends. Changing a figure means changing both forms. For example, a subscription of 20 dollars
// received in one month earns 2 dollars, payable within 30 days of that month's close.
constexpr const char *kStep3_1P[] = {
    "Kumuntu ngamunye Obhalisile, uMenzeli uzuza iKhomishini yamaphesenti ayishumi (10%) entengo ephelele "
    "yokubhalisela etholwe ngempela yiNkampani ngoKubhalisela kwalowo Obhalisile, yanyanga zonke noma yonyaka "
    "wonke lowo Obhalisile akhokhela wona, kuhlanganise nokuvuselelwa, isikhathi eside nje uKubhalisela "
    "kusasebenza futhi lesi Sivumelwano sisaqhubeka.",
    "Ayikho iKhomishini ezuzwayo ezinhlelweni zamahhala noma zeThusi, emalini ebuyiselwayo, ehoxiswa "
    "ngebhange noma engaqoqiwe, noma entela nezimali zokukhokha ezengezwe entengweni. IKhomishini esivele "
    "ikhokhelwe emalini ebuye yabuyiselwa noma yahoxiswa ngebhange ingadonswa kwiKhomishini yesikhathi "
    "esizayo.",
    "IKhomishini ibalwa ngenyanga yekhalenda futhi iboniswa erekhodini lekhomishini likaMenzeli. Ikhokhwa "
    "phakathi kwezinsuku ezingamashumi amathathu (30) ngemva kokuphela kwenyanga eyazuzwa ngayo, ngamadola "
    "ase-US noma okulingana nakho ngemali yendawo kaMenzeli, ku-akhawunti yasebhange egciniwe, uma "
    "imininingwane kaMenzeli yokukhokhelwa neyentela isiphelele. Lapho uMenzeli ethule abanye abenzeli, "
    "noma iyiphi ibhonasi yomenzeli ongaphansi ikhokhwa njengoba iboniswa erekhodini ngaphansi kwemithetho "
    "yohlelo yeNkampani esebenza ngaleso sikhathi.",
};
// Third step, sections 5 and 6, both made of paragraphs only.
constexpr ContractSection kStep3_[] = {
    {.title = "5. IZIBOPHO ZENKAMPANI", .paragraphs = kStep3_0P, .bullets = {}},
    {.title = "6. IMIGOMO YEKHOMISHINI", .paragraphs = kStep3_1P, .bullets = {}},
};

// Section 7, attribution and the commission record. Company records decide which agent a referral
// counts for, and a referral counts for at most one agent. Disputes must be raised within sixty
// (60) days after the month concerned ends, a figure that is again written in words and digits.
constexpr const char *kStep4_0P[] = {
    "Odluliselwe ubalelwa uMenzeli lapho Odluliselwe efaka iKhodi Yomenzeli kaMenzeli lapho ebhalisa, noma "
    "lapho amarekhodi eNkampani ngenye indlela ekhombisa uMenzeli njengomenzeli odlulisele. Amarekhodi "
    "eNkampani ayisinqumo sokugcina sokubalelwa ngaphandle uma equkethe iphutha elisobala. Odluliselwe "
    "akanakubalelwa abenzeli abangaphezu koyedwa, futhi ikhodi efakwe ngemva kokubhalisa ibalelwa kuphela "
    "ngokubona kweNkampani.",
    "UMenzeli angabona iKhomishini yakhe nesimo sayo (ilindile noma ikhokhiwe) erekhodini lekhomishini "
    "loHlelo noma nini. UMenzeli kumele aphakamise noma yikuphi ukungavumelani ngokufakiwe erekhodini "
    "phakathi kwezinsuku ezingamashumi ayisithupha (60) ngemva kokuphela kwenyanga ethintekayo.",
};
// Section 8, intellectual property and the limited licence to use marketing material. Section 14
// lists it among the sections that continue after termination.
constexpr const char *kStep4_1P[] = {
    "UHlelo, amagama athi Lumivra no-Vey, amalogo awo, izifundo, amavidiyo, izinsiza zokumaketha nayo yonke "
    "impahla yengqondo ehlobene nakho kungokweNkampani noma kwabanikazi bamalayisensi ayo. Inkampani inika "
    "uMenzeli ilayisensi elinganiselwe, engahoxiswa, engeyona eyakhe yedwa nengadluliselwa yokusebenzisa "
    "izinsiza zokumaketha kanye negama nelogo yeNkampani ngesikhathi salesi Sivumelwano, kuphela ukukhuthaza "
    "uHlelo futhi ngaphandle kokukushintsha ngendlela edukisayo.",
    "UMenzeli akavumelekile ukubhalisa amagama esizinda, ama-akhawunti ezinkundla zokuxhumana, izimpawu "
    "zokuhweba noma amagama okusesha akhokhelwayo aqukethe noma afana namagama eNkampani, futhi kumele ayeke "
    "konke ukusebenzisa izinto zeNkampani lapho lesi Sivumelwano siphela.",
};
// Section 9, confidentiality and data protection, naming POPIA and United States privacy law.
// Section 14 cites it both as a ground for immediate termination and as a section that continues
// after the agreement ends.
constexpr const char *kStep4_2P[] = {
    "UMenzeli uzogcina kuyimfihlo lonke ulwazi olungadalulwanga emphakathini mayelana neNkampani, "
    "Ababhalisile bayo, amanani, izinhlelo nebhizinisi uMenzeli alufunda ngaphansi kwalesi Sivumelwano, futhi "
    "alusebenzise kuphela ukwenza lesi Sivumelwano. Lo msebenzi uyaqhubeka ngemva kokuphela kweSivumelwano.",
    "UMenzeli uzobona kuphela ulwazi olulinganiselwe mayelana Nababhalisile, njengamagama abo aboniswayo "
    "erekhodini lekhomishini. UMenzeli uzophatha noma iyiphi imininingwane yomuntu siqu ayiphathayo "
    "mayelana noHlelo ngokuhambisana nemithetho yokuvikelwa kwedatha esebenzayo, kuhlanganise noMthetho "
    "Wokuvikelwa Kolwazi Lomuntu Siqu (POPIA) eNingizimu Afrika nemithetho yobumfihlo kahulumeni "
    "wobumbano neyezifundazwe e-United States, angalokothi aqoqe noma asebenzise ulwazi mayelana nezingane, "
    "futhi ngeke asebenzise ulwazi lwaBabhalisile nganoma iyiphi injongo ngaphandle kwalesi Sivumelwano. "
    "Inkampani icubungula imininingwane kaMenzeli yomuntu siqu, yokukhokhelwa neyentela ukuze iphathe lesi "
    "Sivumelwano futhi ikhokhe iKhomishini.",
};
// Fourth step, sections 7 to 9, all made of paragraphs only.
constexpr ContractSection kStep4_[] = {
    {.title = "7. UKULANDELELA NOKUBIKA", .paragraphs = kStep4_0P, .bullets = {}},
    {.title = "8. IMPAHLA YENGQONDO", .paragraphs = kStep4_1P, .bullets = {}},
    {.title = "9. UKUGCINA IMFIHLO NOKUVIKELWA KWEDATHA", .paragraphs = kStep4_2P, .bullets = {}},
};

// Lead-in for section 10. As with section 4, it ends in a colon that the bullets of kStep5_0B
// complete.
constexpr const char *kStep5_0P[] = {
    "Iqembu ngalinye liqinisekisa ukuthi linelungelo namandla okungena kulesi Sivumelwano. UMenzeli "
    "uqinisekisa nokuthi:",
};
// Warranties given by the agent. They follow the same punctuation pattern as section 4:
// semicolons, the joining word at the end of the third bullet, and a full stop on the last.
constexpr const char *kStep5_0B[] = {
    "uneminyaka okungenani engu-18 futhi imininingwane ayinikezile iyiqiniso futhi iphelele;",
    "ukungena nokwenza lesi Sivumelwano akwephuli nanoma yisiphi esinye isivumelwano noma umsebenzi "
    "omboshayo, kuhlanganise nanoma yimuphi umsebenzi kumqashi noma esikoleni;",
    "ngeke akhuthaze uHlelo nganoma iyiphi indlela engamanga, edukisayo, engekho emthethweni noma elimaza "
    "izingane; futhi",
    "unanoma yikuphi ukubhaliswa noma imvume imisebenzi yakhe edinga yona eNdaweni Yokusebenza.",
};
// Section 11, independent contractor status. It refers to the limited authority of section 3 and
// says the agent is paid nothing except commission.
constexpr const char *kStep5_1P[] = {
    "UMenzeli ungusonkontileka ozimele. Akukho kulesi Sivumelwano okudala ubudlelwano bokuqashwa, "
    "ubambiswano, ibhizinisi elihlanganyelwe noma ubumenzeli ngaphezu kwegunya elilinganiselwe esigabeni 3. "
    "UMenzeli unquma amahora akhe okusebenza nezindlela zakhe, uzithwalela izindleko zakhe, futhi akanalo "
    "ilungelo lomholo, izinzuzo, ikhefu noma enye inkokhelo ngaphandle kweKhomishini.",
};
// Section 12, the agent's indemnity to the company. Section 14 lists it as continuing after
// termination.
constexpr const char *kStep5_2P[] = {
    "UMenzeli uzokhokhela iNkampani ngezimangalo, ukulahlekelwa, izinhlawulo nezindleko ezinengqondo "
    "umuntu wesithathu noma isiphathimandla esiziletha noma esizibeka ngoba uMenzeli ephule lesi Sivumelwano, "
    "enze izitatimende ezingamanga noma ezidukisayo mayelana noHlelo, noma ephule umthetho ngesikhathi "
    "elukhuthaza. Inkampani izonika uMenzeli isaziso ngokushesha sanoma yisiphi isimangalo esinjalo "
    "nokubambisana okunengqondo ekuzivikeleni kuso.",
};
// Section 13, the limit of liability. The company's total liability in any twelve-month period is
// capped at the commission paid or owed to the agent in that period. For example, if 500 in
// commission arose in a period, the cap for that period is 500. Section 14 keeps this section in
// force after the agreement ends.
constexpr const char *kStep5_3P[] = {
    "Ngokwezinga eliphelele umthetho elivumelayo, alikho iQembu elinesibopho kwelinye ngokulahlekelwa "
    "okungaqondile, okukhethekile noma okulandelayo, noma ngokulahlekelwa yinzuzo, imali engenayo noma "
    "idumela. Isibopho sisonke seNkampani ngaphansi kwalesi Sivumelwano kunoma yisiphi isikhathi sezinyanga "
    "eziyishumi nambili silinganiselwe kwiKhomishini ekhokhelwe noma okumele ikhokhelwe uMenzeli kuleso "
    "sikhathi. Akukho kulesi Sivumelwano okunciphisa isibopho sokukhwabanisa, sokufa noma ukulimala komuntu "
    "okubangelwe ubudedengu, noma sanoma yini enye engenakunciphiswa ngumthetho.",
};
// Fifth step, sections 10 to 13. Only section 10 has bullets.
constexpr ContractSection kStep5_[] = {
    {.title = "10. IZETHULO NEZIQINISEKISO", .paragraphs = kStep5_0P, .bullets = kStep5_0B},
    {.title = "11. ISIMO SOSONKONTILEKA OZIMELE", .paragraphs = kStep5_1P, .bullets = {}},
    {.title = "12. UKUKHOKHELA UMONAKALO", .paragraphs = kStep5_2P, .bullets = {}},
    {.title = "13. UKUKHAWULELWA KWESIBOPHO", .paragraphs = kStep5_3P, .bullets = {}},
};

// Section 14, termination. Either party may end the agreement on thirty (30) days' written notice,
// and the company may end it at once for a serious breach of sections 4, 9 or 16. Sections 8, 9,
// 12, 13, 15 and 17 are kept in force afterwards. Every one of these numbers must match the title
// of the section it names.
constexpr const char *kStep6_0P[] = {
    "Noma yiliphi iQembu lingaqeda lesi Sivumelwano noma nini ngokunika elinye isaziso esibhaliwe sezinsuku "
    "ezingamashumi amathathu (30), esinganikezwa nge-imeyili. Inkampani ingasiqeda ngaso leso sikhathi "
    "ngesaziso uma uMenzeli esephula kakhulu, ikakhulukazi izigaba 4, 9 noma 16, noma enza ngendlela "
    "engalimaza izingane, Ababhalisile noma idumela leNkampani.",
    "Lapho iSivumelwano siphela, uMenzeli uyayeka ukukhuthaza uHlelo nokusebenzisa iKhodi Yomenzeli. "
    "IKhomishini ezuzwe ngaphambi kosuku lokuphela ikhokhwa ngendlela evamile, ngaphandle uma iSivumelwano "
    "saqedwa ngenxa yokwephula okukhulu kukaMenzeli, lapho iNkampani ingabamba iKhomishini ehlobene "
    "nalokho kwephula. Ayikho iKhomishini ezuzwayo ezinkokhelweni ezitholwe ngemva kosuku lokuphela. "
    "Izigaba 8, 9, 12, 13, 15 no-17 ziyaqhubeka nokusebenza.",
};
// Section 15, tax. The agent is responsible for their own tax, and the company may hold back
// commission until the required tax number and form are on file.
constexpr const char *kStep6_1P[] = {
    "UMenzeli uyedwa onesibopho sokumemezela nokukhokha yonke intela yemali engenayo, iminikelo yezenhlalakahle, "
    "intela yenani elengeziwe noma intela yokuthengisa efanele kwiKhomishini yakhe eNdaweni Yokusebenza, "
    "nokubhalisa nesiphathimandla sentela lapho kudingeka, njenge-South African Revenue Service (SARS) noma "
    "i-United States Internal Revenue Service (IRS).",
    "Ngaphambi kokuthi iKhomishini ikhokhwe, uMenzeli kumele anikeze inombolo yentela evumelekile nefomu "
    "lentela elisebenza kuye ngoHlelo: isakhamuzi sase-United States sinikeza imininingwane yeFomu le-IRS "
    "1099-NEC iNkampani eyidingayo ukuze ibike iKhomishini (kanye neFomu W-9 uma iNkampani ilicela), futhi "
    "noma ubani omunye unikeza iFomu le-IRS W-8BEN. Inkampani ingabamba intela lapho umthetho udinga lokho "
    "futhi ingabambezela inkokhelo kuze kube yilapho ulwazi lwentela oludingekayo selugciniwe.",
};
// Section 16, anti-bribery and compliance. Section 14 names it as a ground for immediate
// termination.
constexpr const char *kStep6_2P[] = {
    "UMenzeli ngeke anikeze, athembise, anike, acele noma amukele noma yisiphi isifumbathiso, inkokhelo "
    "eyimfihlo noma enye inzuzo engafanele kunoma ubani noma evela kunoma ubani, kuhlanganise nezikhulu "
    "zesikole noma izikhulu zikahulumeni, ukuze athole Abadluliselwe, futhi uzolandela yonke imithetho "
    "esebenzayo yokulwa nokufumbathisa nenkohlakalo, kuhlanganise ne-Prevention and Combating of Corrupt "
    "Activities Act eNingizimu Afrika ne-United States Foreign Corrupt Practices Act. UMenzeli kumele adalule "
    "noma yisiphi isithakazelo sakhe siqu, njengokuqashwa yisikole asidlulisayo, futhi kumele alandele "
    "imithetho yaleso sikole ngezithakazelo ezinjalo.",
    "UMenzeli uzolandela nemithetho yezijeziso, yokulwa nokushushumbiswa kwemali neyokuvikela abathengi, "
    "futhi ngeke asebenzise ugaxekile, izibuyekezo ezingamanga, ukukhangisa okudukisayo noma izikhuthazo "
    "iNkampani engazivumanga.",
};
// Section 17, governing law and disputes. South African law applies, and the parties must
// negotiate for at least thirty days before a dispute can go to arbitration in Johannesburg. Where
// the agent's local law does not allow arbitration, the dispute goes to that territory's courts
// instead.
constexpr const char *kStep6_3P[] = {
    "Lesi Sivumelwano silawulwa yimithetho yeRiphabhulikhi yaseNingizimu Afrika, ngaphandle kokuthinta noma "
    "yikuphi ukuvikelwa okuyimpoqo umthetho weNdawo Yokusebenza kaMenzeli okunika uMenzeli. Amaqembu azoqala "
    "azame ngokwethembeka ukuxazulula noma iyiphi ingxabano ngezingxoxo okungenani izinsuku ezingamashumi "
    "amathathu (30). Ingxabano engaxazululwanga kuleso sikhathi ingadluliselwa ekulamuleni eGoli ngaphansi "
    "kwemithetho ye-Arbitration Foundation of Southern Africa, noma, lapho umthetho weNdawo Yokusebenza "
    "kaMenzeli ungakuvumeli lokhu, ezinkantolo ezinegunya zaleyo Ndawo Yokusebenza.",
};
// Section 18, general terms. It cites section 14 as the way an agent who rejects an amendment can
// leave, and it says the English version prevails when the agreement is given in more than one
// language.
constexpr const char *kStep6_4P[] = {
    "Lesi Sivumelwano siyisivumelwano sonke phakathi kwaMaqembu mayelana nodaba lwaso futhi sithatha "
    "isikhundla sazo zonke izingxoxo zangaphambili. Inkampani ingabuyekeza lesi Sivumelwano ngokunika "
    "uMenzeli isaziso okungenani sezinsuku ezingamashumi amathathu (30) kuHlelo noma nge-imeyili; uMenzeli "
    "ongasamukeli isibuyekezo angaqeda iSivumelwano ngaphansi kwesigaba 14. UMenzeli akavumelekile ukwabela "
    "noma ukudlulisela lesi Sivumelwano ngaphandle kwemvume ebhaliwe yeNkampani.",
    "Uma noma yimuphi umbandela utholakala ungavumelekile, ingxenye esele yeSivumelwano iyaqhubeka "
    "nokusebenza. Ukwehluleka noma ukubambezeleka ekuphoqeleleni ilungelo akukhona ukulidela. Izaziso "
    "kuMenzeli zingathunyelwa ekhelini le-imeyili elise-akhawunti kaMenzeli. Lapho lesi Sivumelwano "
    "sinikezwa ngolimi olungaphezu kolulodwa, inguqulo yesiNgisi yiyona ephumelelayo.",
};
// Sixth step, sections 14 to 18, which are the last five sections.
constexpr ContractSection kStep6_[] = {
    {.title = "14. UKUNQANYULWA", .paragraphs = kStep6_0P, .bullets = {}},
    {.title = "15. IZINDABA ZENTELA", .paragraphs = kStep6_1P, .bullets = {}},
    {.title = "16. UKULWA NOKUFUMBATHISA NOKUTHOBELA", .paragraphs = kStep6_2P, .bullets = {}},
    {.title = "17. UMTHETHO OLAWULAYO NOKUXAZULULWA KWEZINGXABANO", .paragraphs = kStep6_3P, .bullets = {}},
    {.title = "18. OKUNYE", .paragraphs = kStep6_4P, .bullets = {}},
};

// The six steps in display order. Each step takes its sections from the kStepN_ array with the
// same number, so the section numbers follow on from one step to the next.
constexpr ContractStep kSteps[] = {
    {.title = "Amaqembu Nezincazelo", .sections = kStep1_},
    {.title = "Ukuqokwa Nemisebenzi", .sections = kStep2_},
    {.title = "Izibopho Zenkampani Nekhomishini", .sections = kStep3_},
    {.title = "Ukulandelela, Impahla Yengqondo Nemfihlo", .sections = kStep4_},
    {.title = "Iziqinisekiso, Isimo Sosonkontileka Nesibopho", .sections = kStep5_},
    {.title = "Ukunqanyulwa, Intela, Ukuthobela Nomthetho", .sections = kStep6_},
};

} // namespace

// Takes no input and does nothing except hand back kSteps, so every call yields the same content.
AgentContract agentContract()
{
    return kSteps;
}

} // namespace lumivra::content_zu
