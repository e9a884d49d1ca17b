/*
 * Holds the Afrikaans referral agreement as constant arrays. Paragraph and bullet string arrays
 * feed ContractSection entries, these are grouped into six ContractStep reading steps, and
 * agentContract returns a span over those steps. Everything is constexpr with static storage, so
 * no text is built at run time and the returned span, its nested spans and its strings stay valid
 * for the whole program. Section numbers are part of the title strings, and the body text cites
 * sections by number. Reordering or inserting a section therefore means renumbering the titles and
 * every cross-reference by hand.
 */
#include "agreement/AgentAgreement.h"

namespace lumivra::content_af {

namespace {

// Section 1 covers the parties, the purpose of the appointment, and the effective date, which is
// the day of electronic signing. Quotes inside the text are escaped, and adjacent literals join
// into one paragraph string.
constexpr const char *kStep1_0P[] = {
    "Hierdie Verwysingsooreenkoms (die \"Ooreenkoms\") word aangegaan tussen die uitgewer van die Lumivra (Vey)-toep "
    "(die \"Maatskappy\") en die persoon wie se wettige naam, kontakbesonderhede en Gebied in hierdie Ooreenkoms "
    "ingevul word en wat dit elektronies onderteken (die \"Agent\"). Die Maatskappy en die Agent is elk 'n \"Party\" "
    "en saam die \"Partye\".",
    "Die Maatskappy gee die Toep uit, 'n leertoep vir leerders met portale vir onderwysers, ouers en skole. Die Agent "
    "wil die Toep aan moontlike Intekenaars bekendstel in ruil vir Kommissie, en die Maatskappy is bereid om die "
    "Agent op die bepalings van hierdie Ooreenkoms aan te stel.",
    "Hierdie Ooreenkoms tree in werking op die datum waarop die Agent dit in die Toep onderteken (die "
    "\"Inwerkingtredingsdatum\"). Die Agent se elektroniese handtekening het dieselfde uitwerking as 'n "
    "handgeskrewe handtekening.",
};
// Section 2 holds only definitions, as bullets. Plan names stay untranslated, and the commission
// definition cites section 6, so it must follow any renumbering.
constexpr const char *kStep1_1B[] = {
    "\"Verwysing\" beteken 'n persoon of skool wat 'n Vey-rekening met die Agent se Agentkode skep, of wat die "
    "Maatskappy se rekords andersins aan die Agent toeskryf.",
    "\"Intekenaar\" beteken 'n Verwysing wat vir 'n Intekening betaal.",
    "\"Intekening\" beteken 'n betaalde Silver-, Gold- of Platinum-intekening op die Toep, insluitend 'n intekening "
    "wat 'n ouer vir 'n kind koop, 'n Gesinsplan en plekke wat 'n skool koop.",
    "\"Kommissie\" beteken die bedrag wat ingevolge artikel 6 van hierdie Ooreenkoms aan die Agent betaalbaar is.",
    "\"die Toep\" beteken die Lumivra (Vey)-toep, sy webwerwe en verwante dienste, soos van tyd tot tyd bygewerk.",
    "\"Gebied\" beteken die land of gebied wat die Agent verklaar het as die plek van waar hy of sy werk.",
    "\"Agentkode\" beteken die unieke kode wat aan die Agent toegeken is en wat Verwysings intik wanneer hulle "
    "registreer sodat hulle aan die Agent toegeskryf word.",
};
// Each section fills only the parts it has; {} gives an empty span for the other part, and each
// non-empty span takes its length from the array it is bound to.
constexpr ContractSection kStep1_[] = {
    {.title = "1. PARTYE EN AANHEF", .paragraphs = kStep1_0P, .bullets = {}},
    {.title = "2. WOORDOMSKRYWINGS", .paragraphs = {}, .bullets = kStep1_1B},
};

// Section 3 sets up the non-exclusive appointment and lists what the agent may not do for the
// company; section 11 refers back to this limit by number.
constexpr const char *kStep2_0P[] = {
    "Die Maatskappy stel die Agent op 'n nie-eksklusiewe grondslag aan om die Toep te bevorder en Verwysings in die "
    "Gebied bekend te stel. Die Agent mag ook Verwysings van elders bekendstel, mits dit voldoen aan die wette van die "
    "plek waar daardie Verwysings woon.",
    "Die Agent se bevoegdheid is beperk tot die deel van inligting oor die Toep en die Agentkode. Die Agent mag nie "
    "betalings aanvaar, kontrakte onderteken, afslag toestaan, beloftes oor die Toep of sy resultate maak, of die "
    "Maatskappy andersins bind nie, en mag hom- of haarself nie as 'n werknemer, vennoot of beampte van die "
    "Maatskappy voordoen nie.",
};
// A lead-in sentence ending in a colon; the bullets of the same section complete it.
constexpr const char *kStep2_1P[] = {
    "By die nakoming van hierdie Ooreenkoms moet die Agent:",
};
// Section 4 duties: each bullet ends in a semicolon and the second-last ends with "en" (and), so
// reordering or adding bullets means moving that punctuation too.
constexpr const char *kStep2_1B[] = {
    "die Toep, sy planne en sy pryse eerlik en akkuraat beskryf, met gebruik van die Maatskappy se huidige inligting;",
    "die Toep slegs by ouers, voogde, onderwysers, skole en ander volwassenes bevorder, en nooit persoonlike "
    "inligting van kinders versamel of direk aan kinders bemark nie;",
    "elke persoon se keuse om nie in te teken nie respekteer en nooit druk, misleidende bewerings of valse dringendheid "
    "gebruik nie;",
    "voldoen aan alle wette wat op sy of haar bemarking van toepassing is, insluitend wette oor verbruikersbeskerming, "
    "strooipos en privaatheid, en enige reëls oor direkte bemarking in die Gebied;",
    "sy of haar profiel-, uitbetalings- en belastingbesonderhede in die Toep volledig en op datum hou; en",
    "die Maatskappy onverwyld in kennis stel van enige klagte of bekommernis wat 'n Verwysing opper.",
};
constexpr ContractSection kStep2_[] = {
    {.title = "3. AANSTELLING EN OMVANG VAN BEVOEGDHEID", .paragraphs = kStep2_0P, .bullets = {}},
    {.title = "4. PLIGTE VAN DIE AGENT", .paragraphs = kStep2_1P, .bullets = kStep2_1B},
};

// Section 5 sets out the company's duties, citing sections 7 and 6 for attribution and payment,
// and its right to change plans and prices with notice.
constexpr const char *kStep3_0P[] = {
    "Die Maatskappy moet die Agent voorsien van 'n Agentkode, toegang tot die agentportaal, sy kommissieregister en "
    "ranglys volgens die Agent se vlak, en die bemarkingshulpbronne wat in die Toep beskikbaar gestel word. Dit moet "
    "Verwysings ooreenkomstig artikel 7 aan die Agent toeskryf, Kommissie akkuraat bereken en verskuldigde Kommissie "
    "ooreenkomstig artikel 6 betaal.",
    "Die Maatskappy besluit oor sy produkte, planne en pryse en kan dit enige tyd verander. Dit sal die Agent redelike "
    "kennis gee van veranderinge wat Kommissie wesenlik raak.",
};
// Section 6: commission is 10 percent of the gross price actually received for each paid month or
// year, so 200 received earns 20. Free and Bronze plans, refunds, chargebacks, tax and fees earn
// nothing, and payment is due within 30 days after the month ends.
constexpr const char *kStep3_1P[] = {
    "Vir elke Intekenaar verdien die Agent Kommissie van tien persent (10%) van die bruto intekenprys wat die "
    "Maatskappy werklik vir daardie Intekenaar se Intekening ontvang, vir elke maand of jaar waarvoor die Intekenaar "
    "betaal, hernuwings ingesluit, so lank as wat die Intekening aktief bly en hierdie Ooreenkoms van krag bly.",
    "Geen Kommissie word verdien op gratis of Bronze-planne, op bedrae wat terugbetaal, teruggevorder of nie ingevorder "
    "word nie, of op belasting en betalingsfooie wat by die prys gevoeg word nie. Kommissie wat reeds betaal is op 'n "
    "bedrag wat later terugbetaal of teruggevorder word, kan van toekomstige Kommissie afgetrek word.",
    "Kommissie word per kalendermaand bereken en in die Agent se kommissieregister gewys. Dit word binne dertig (30) "
    "dae ná die einde van die maand waarin dit verdien is, betaal, in Amerikaanse dollar of die ekwivalent in die "
    "Agent se plaaslike geldeenheid, in die bankrekening op lêer, sodra die Agent se uitbetalings- en "
    "belastingbesonderhede volledig is. Waar 'n Agent ander agente bekendgestel het, word enige subagentbonus betaal "
    "soos in die register gewys ingevolge die Maatskappy se programreëls wat op daardie tydstip geld.",
};
constexpr ContractSection kStep3_[] = {
    {.title = "5. VERPLIGTINGE VAN DIE MAATSKAPPY", .paragraphs = kStep3_0P, .bullets = {}},
    {.title = "6. KOMMISSIEVOORWAARDES", .paragraphs = kStep3_1P, .bullets = {}},
};

// Section 7: attribution goes by the code entered at registration, with one agent per referral and
// a 60-day window after the month to dispute register entries.
constexpr const char *kStep4_0P[] = {
    "'n Verwysing word aan die Agent toegeskryf wanneer die Verwysing die Agent se Agentkode by registrasie intik, of "
    "wanneer die Maatskappy se rekords andersins die Agent as die verwysende agent toon. Die Maatskappy se rekords is "
    "finaal vir toeskrywing tensy dit 'n ooglopende fout bevat. 'n Verwysing kan nie aan meer as een agent "
    "toegeskryf word nie, en 'n kode wat ná registrasie ingetik word, word slegs na die Maatskappy se goeddunke "
    "toegeskryf.",
    "Die Agent kan sy of haar Kommissie en die status daarvan (hangende of betaal) enige tyd in die "
    "kommissieregister van die Toep sien. Die Agent moet enige meningsverskil oor 'n inskrywing in die register "
    "binne sestig (60) dae ná die einde van die betrokke maand opper.",
};
// Section 8 covers ownership of the app and its material, and a revocable licence to use the
// marketing resources.
constexpr const char *kStep4_1P[] = {
    "Die Toep, die name Lumivra en Vey, hul logo's, lesse, video's, bemarkingshulpbronne en alle verwante "
    "intellektuele eiendom behoort aan die Maatskappy of sy lisensiegewers. Die Maatskappy verleen aan die Agent 'n "
    "beperkte, herroepbare, nie-eksklusiewe en nie-oordraagbare lisensie om die bemarkingshulpbronne en die "
    "Maatskappy se naam en logo gedurende hierdie Ooreenkoms te gebruik, slegs om die Toep te bevorder en sonder om "
    "dit op 'n misleidende manier te verander.",
    "Die Agent mag nie domeinname, sosiale-media-rekeninge, handelsmerke of betaalde soeksleutelwoorde registreer wat "
    "die Maatskappy se name bevat of daarop lyk nie, en moet alle gebruik van die Maatskappy se materiaal staak "
    "wanneer hierdie Ooreenkoms eindig.",
};
// Section 9 covers confidentiality and data protection, which outlive the agreement; section 14
// cites it both as a ground for immediate termination and as a surviving section.
constexpr const char *kStep4_2P[] = {
    "Die Agent moet alle nie-openbare inligting oor die Maatskappy, sy Intekenaars, pryse, planne en besigheid wat die "
    "Agent ingevolge hierdie Ooreenkoms te wete kom, vertroulik hou en dit slegs gebruik om hierdie Ooreenkoms na te "
    "kom. Hierdie plig duur voort nadat die Ooreenkoms eindig.",
    "Die Agent sal slegs beperkte inligting oor Intekenaars sien, soos hul vertoonname in die kommissieregister. Die "
    "Agent moet enige persoonlike inligting wat hy of sy in verband met die Toep hanteer, behandel ooreenkomstig die "
    "databeskermingswette wat van toepassing is, insluitend die Wet op die Beskerming van Persoonlike Inligting "
    "(POPIA) in Suid-Afrika en federale en staatsprivaatheidswette van die Verenigde State, mag nooit inligting oor "
    "kinders versamel of gebruik nie, en mag nie Intekenaars se inligting vir enige ander doel as hierdie Ooreenkoms "
    "gebruik nie. Die Maatskappy verwerk die Agent se eie persoonlike, uitbetalings- en belastingbesonderhede om "
    "hierdie Ooreenkoms te administreer en Kommissie te betaal.",
};
// The only step with three sections, 7 to 9.
constexpr ContractSection kStep4_[] = {
    {.title = "7. NASPORING EN VERSLAGDOENING", .paragraphs = kStep4_0P, .bullets = {}},
    {.title = "8. INTELLEKTUELE EIENDOM", .paragraphs = kStep4_1P, .bullets = {}},
    {.title = "9. VERTROULIKHEID EN DATABESKERMING", .paragraphs = kStep4_2P, .bullets = {}},
};

// Lead-in to the agent's warranties, ending in a colon so the bullets in the same section complete
// it.
constexpr const char *kStep5_0P[] = {
    "Elke Party waarborg dat hy die reg en bevoegdheid het om hierdie Ooreenkoms aan te gaan. Die Agent waarborg "
    "verder dat:",
};
// Four warranties, including a minimum age of 18; the last bullet ends with a full stop and the
// one before it with "en".
constexpr const char *kStep5_0B[] = {
    "hy of sy minstens 18 jaar oud is en dat die besonderhede wat verstrek is, waar en volledig is;",
    "die aangaan en nakoming van hierdie Ooreenkoms nie enige ander ooreenkoms of plig wat hom of haar bind, verbreek "
    "nie, insluitend enige plig teenoor 'n werkgewer of skool;",
    "hy of sy die Toep nie bevorder op enige manier wat vals, misleidend, onwettig of skadelik vir kinders is nie; en",
    "hy of sy enige registrasie of toestemming het wat sy of haar bedrywighede in die Gebied vereis.",
};
// Section 11 makes the agent an independent contractor and cites section 3 for the limited
// authority.
constexpr const char *kStep5_1P[] = {
    "Die Agent is 'n onafhanklike kontrakteur. Niks in hierdie Ooreenkoms skep 'n diens-, vennootskaps-, "
    "gesamentlike onderneming- of verteenwoordigingsverhouding buite die beperkte bevoegdheid in artikel 3 nie. Die "
    "Agent besluit self oor sy of haar werksure en metodes, dra sy of haar eie koste en uitgawes, en is nie geregtig op "
    "salaris, voordele, verlof of enige ander betaling as Kommissie nie.",
};
// Section 12 holds the agent's indemnity and the company's duty to give notice of claims.
constexpr const char *kStep5_2P[] = {
    "Die Agent moet die Maatskappy vrywaar teen eise, verliese, boetes en redelike koste wat 'n derde party of owerheid "
    "instel of oplê omdat die Agent hierdie Ooreenkoms verbreek het, vals of misleidende stellings oor die Toep gemaak "
    "het, of die wet oortree het terwyl hy of sy dit bevorder het. Die Maatskappy moet die Agent onverwyld in kennis "
    "stel van enige sodanige eis en redelike samewerking in die verweer daarteen verleen.",
};
// Section 13 excludes indirect loss and caps the company's liability at twelve months of
// commission, except where the law forbids a limit.
constexpr const char *kStep5_3P[] = {
    "Tot die volle mate wat die wet toelaat, is geen Party teenoor die ander aanspreeklik vir indirekte, spesiale of "
    "gevolglike verlies, of vir verlies van wins, inkomste of klandisiewaarde nie. Die Maatskappy se totale "
    "aanspreeklikheid ingevolge hierdie Ooreenkoms in enige tydperk van twaalf maande is beperk tot die Kommissie wat "
    "in daardie tydperk aan die Agent betaal is of betaalbaar is. Niks in hierdie Ooreenkoms beperk aanspreeklikheid "
    "vir bedrog, vir dood of persoonlike besering wat deur nalatigheid veroorsaak is, of vir enigiets anders wat nie "
    "deur die wet beperk kan word nie.",
};
// Section 10 is the only section in this step with both a lead-in paragraph and bullets.
constexpr ContractSection kStep5_[] = {
    {.title = "10. VERKLARINGS EN WAARBORGE", .paragraphs = kStep5_0P, .bullets = kStep5_0B},
    {.title = "11. STATUS AS ONAFHANKLIKE KONTRAKTEUR", .paragraphs = kStep5_1P, .bullets = {}},
    {.title = "12. VRYWARING", .paragraphs = kStep5_2P, .bullets = {}},
    {.title = "13. BEPERKING VAN AANSPREEKLIKHEID", .paragraphs = kStep5_3P, .bullets = {}},
};

// Section 14 allows 30 days' notice by either party, or immediate termination for serious breach,
// naming sections 4, 9 and 16. It lists sections 8, 9, 12, 13, 15 and 17 as surviving, so all of
// these numbers must track the titles.
constexpr const char *kStep6_0P[] = {
    "Enige Party kan hierdie Ooreenkoms enige tyd beëindig deur die ander dertig (30) dae skriftelike kennis te gee, "
    "wat per e-pos gegee kan word. Die Maatskappy kan dit onmiddellik by kennisgewing beëindig as die Agent dit "
    "ernstig verbreek, veral artikels 4, 9 of 16, of op 'n manier optree wat kinders, Intekenaars of die Maatskappy "
    "se reputasie kan skaad.",
    "Wanneer die Ooreenkoms eindig, hou die Agent op om die Toep te bevorder en die Agentkode te gebruik. Kommissie "
    "wat voor die einddatum verdien is, word op die gewone manier betaal, tensy die Ooreenkoms weens die Agent se "
    "ernstige verbreking beëindig is, in welke geval die Maatskappy Kommissie wat met daardie verbreking verband hou, "
    "kan terughou. Geen Kommissie word verdien op betalings wat ná die einddatum ontvang word nie. Artikels 8, 9, 12, "
    "13, 15 en 17 bly van toepassing.",
};
// Section 15: the agent carries their own tax duties, commission waits until a tax number and the
// required tax form are supplied, and tax may be withheld where law requires.
constexpr const char *kStep6_1P[] = {
    "Die Agent is alleen verantwoordelik om alle inkomstebelasting, maatskaplike bydraes, belasting op toegevoegde "
    "waarde of verkoopbelasting wat op sy of haar Kommissie in die Gebied verskuldig is, te verklaar en te betaal, en "
    "om waar nodig by die belastingowerheid te registreer, soos die Suid-Afrikaanse Inkomstediens (SAID) of die "
    "Verenigde State se Internal Revenue Service (IRS).",
    "Voordat Kommissie betaal word, moet die Agent deur die Toep 'n geldige belastingnommer en die belastingvorm wat "
    "op hom of haar van toepassing is, verskaf: 'n burger van die Verenigde State verskaf die besonderhede vir die IRS "
    "se vorm 1099-NEC wat die Maatskappy nodig het om Kommissie te rapporteer (en 'n vorm W-9 as die Maatskappy "
    "daarvoor vra), en enigiemand anders verskaf die IRS se vorm W-8BEN. Die Maatskappy kan belasting terughou waar "
    "die wet dit vereis en kan betaling uitstel totdat die vereiste belastinginligting op lêer is.",
};
// Section 16 covers anti-bribery, conflicts of interest and marketing compliance; section 14 cites
// it.
constexpr const char *kStep6_2P[] = {
    "Die Agent mag geen omkopery, terugskopper of ander onbehoorlike voordeel aan of van enige persoon aanbied, "
    "belowe, gee, vra of aanvaar nie, insluitend skoolamptenare of openbare amptenare, om Verwysings te verkry, en "
    "moet voldoen aan alle toepaslike wette teen omkopery en korrupsie, insluitend die Wet op die Voorkoming en "
    "Bestryding van Korrupte Aktiwiteite in Suid-Afrika en die Verenigde State se Foreign Corrupt Practices Act. Die "
    "Agent moet enige persoonlike belang openbaar, soos om in diens te wees van 'n skool wat hy of sy verwys, en moet "
    "daardie skool se eie reëls oor sulke belange volg.",
    "Die Agent moet ook voldoen aan wette oor sanksies, teen geldwassery en oor verbruikersbeskerming, en mag nie "
    "strooipos, vals resensies, misleidende advertensies of aansporings gebruik wat die Maatskappy nie goedgekeur het "
    "nie.",
};
// Section 17: South African law applies, with 30 days of good-faith negotiation and then
// arbitration, or the courts of the agent's territory.
constexpr const char *kStep6_3P[] = {
    "Hierdie Ooreenkoms word deur die wette van die Republiek van Suid-Afrika beheer, sonder afbreuk aan enige "
    "verpligte beskerming wat die wet van die Agent se Gebied aan die Agent gee. Die Partye moet eers te goeder trou "
    "probeer om enige geskil deur onderhandeling op te los vir minstens dertig (30) dae. 'n Geskil wat nie binne "
    "daardie tyd opgelos word nie, kan na arbitrasie in Johannesburg verwys word ingevolge die reëls van die "
    "Arbitration Foundation of Southern Africa, of, waar die wet van die Agent se Gebied dit nie toelaat nie, na die "
    "bevoegde howe van daardie Gebied.",
};
// Section 18: entire agreement, updates on 30 days' notice with the right to end under section 14,
// and the rule that the English wording prevails over translations such as this one.
constexpr const char *kStep6_4P[] = {
    "Hierdie Ooreenkoms is die volledige ooreenkoms tussen die Partye oor die onderwerp daarvan en vervang alle "
    "vroeëre besprekings. Die Maatskappy kan hierdie Ooreenkoms bywerk deur die Agent minstens dertig (30) dae kennis "
    "in die Toep of per e-pos te gee; 'n Agent wat die bywerking nie aanvaar nie, kan die Ooreenkoms ingevolge artikel "
    "14 beëindig. Die Agent mag hierdie Ooreenkoms nie sonder die Maatskappy se skriftelike toestemming sedeer of "
    "oordra nie.",
    "As enige bepaling ongeldig bevind word, bly die res van die Ooreenkoms van krag. 'n Versuim of vertraging om 'n "
    "reg af te dwing, is nie 'n afstanddoening daarvan nie. Kennisgewings aan die Agent kan na die e-posadres in die "
    "Agent se rekening gestuur word. Waar hierdie Ooreenkoms in meer as een taal verskaf word, geniet die Engelse "
    "weergawe voorrang.",
};
// The last step holds five sections, 14 to 18.
constexpr ContractSection kStep6_[] = {
    {.title = "14. BEËINDIGING", .paragraphs = kStep6_0P, .bullets = {}},
    {.title = "15. BELASTINGSAKE", .paragraphs = kStep6_1P, .bullets = {}},
    {.title = "16. TEENOMKOPERY EN NAKOMING", .paragraphs = kStep6_2P, .bullets = {}},
    {.title = "17. TOEPASLIKE REG EN GESKILBESLEGTING", .paragraphs = kStep6_3P, .bullets = {}},
    {.title = "18. ALGEMEEN", .paragraphs = kStep6_4P, .bullets = {}},
};

// The six reading steps in screen order. Their sections run 1–2, 3–4, 5–6, 7–9, 10–13 and 14–18,
// so numbering is continuous across steps and a section moved between steps needs renumbering if
// the order changes.
constexpr ContractStep kSteps[] = {
    {.title = "Partye en woordomskrywings", .sections = kStep1_},
    {.title = "Aanstelling en pligte", .sections = kStep2_},
    {.title = "Verpligtinge van die Maatskappy en Kommissie", .sections = kStep3_},
    {.title = "Nasporing, intellektuele eiendom en vertroulikheid", .sections = kStep4_},
    {.title = "Waarborge, kontrakteurstatus en aanspreeklikheid", .sections = kStep5_},
    {.title = "Beëindiging, belasting, nakoming en reg", .sections = kStep6_},
};

} // namespace

// The array converts implicitly to a span over all six steps.
AgentContract agentContract()
{
    return kSteps;
}

} // namespace lumivra::content_af
