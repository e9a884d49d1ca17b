/*
 * Holds the Afrikaans body text of the seven lessons as constexpr data. Each lesson is an array of
 * heading/body sections, and kLessonTexts pairs every array with its lessonId. lessonTexts()
 * returns that table; lesson_texts.cpp calls it through its locale table under code "af" and then
 * searches the result by id. All text is fixed at compile time and no state changes at runtime.
 * Each body is written as adjacent string literals that the compiler joins with nothing in
 * between, so every fragment but the last must end in a space, and inner quotation marks are
 * escaped as \".
 */
#include "features/student/lessons/content/LessonTextContent.h"

namespace lumivra::content_af {

namespace {

// Eight sections. They cover the goal, what a self-belief is, and a house metaphor. Then comes one
// section for each of the three parts: past experiences as the foundation, affirmations as the
// walls and expectations as the roof. A dream-house section and a closing section on the in-app
// beliefs journal end the lesson. The headings "1." to "3." are literal text and must be
// renumbered by hand if sections move. The dream-house total comes from three small wins a day
// over a year: 3 × 365 = 1 095. That total appears twice in the same body, so both must change
// together.
constexpr LessonTextSection kBeliefs[] = {
    {.heading = "Doel",
     .body = "Om te verstaan wat 'n oortuiging is en die drie belangrike dele te leer ken wat ons oortuigings oor "
             "onsself bou."},
    {.heading = "Wat is 'n oortuiging oor jouself?",
     .body = "'n Oortuiging oor jouself is iets wat jy as waar aanvaar oor wie jy is en wat jy kan doen, soos "
             "\"Ek is goed met teken\" of \"Ek is sleg in wiskunde.\" Oortuigings voel soos feite, maar eintlik is "
             "dit idees wat jy so dikwels vir jouself herhaal het dat jy opgehou het om hulle te bevraagteken. "
             "Hulle is belangrik omdat hulle bepaal hoe hard jy probeer: as jy glo jy kan iets nie doen nie, gee "
             "jy gouer op, kry jy swakker uitslae en lyk dit asof die oortuiging reg was. Die goeie nuus is dat "
             "oortuigings gebou word, nie aangebore is nie, so jy kan nuwes bou."},
    {.heading = "Bou jou verstand",
     .body = "Dink aan jou selfvertroue as 'n huis wat jy binne-in jou verstand bou. Elke huis het drie hoofdele "
             "nodig om te bly staan: 'n fondament onder, mure wat alles bymekaarhou en 'n dak bo-op. Jou "
             "oortuigings word op dieselfde manier gebou. Die fondament is jou vorige ervarings, die mure is die "
             "dinge wat jy elke dag vir jouself sê (jou affirmasies) en die dak is jou verwagtinge. As een deel "
             "swak is, wankel die hele huis, so in hierdie les kyk ons na elke deel en hoe om dit sterk te maak."},
    {.heading = "1. Vorige ervarings – die fondament",
     .body = "Jou fondament word gebou uit alles wat al met jou gebeur het: toetse wat jy geslaag of gedruip "
             "het, dinge wat mense vir jou gesê het, en kere wat jy probeer het en wel of nie geslaag het nie. "
             "Wat die meeste saak maak, is nie wat gebeur het nie, maar hoe jy dit vir jouself verduidelik. As "
             "jy 'n toets druip en dink \"Ek is maar net nie 'n wiskundemens nie,\" gooi jy 'n swak fondament. "
             "As jy dink \"Daardie metode het nog nie vir my gewerk nie, so ek sal 'n ander strategie probeer,\" "
             "maak jy van die mislukking nuttige inligting. Elke ervaring kan 'n sterk baksteen word as jy dit "
             "as 'n les beskou en nie as 'n vonnis nie."},
    {.heading = "2. Affirmasies – die mure",
     .body = "Affirmasies is die sinne wat jy oor en oor vir jouself sê, hardop of in jou kop. Die meeste mense "
             "merk hulle nie op nie, maar hulle bou altyd mure, goeie of slegtes. \"Ek vergeet altyd alles\" bou "
             "'n muur wat jou vasvang; \"Ek kan dinge onthou as ek die regte strategie gebruik\" bou 'n muur wat "
             "jou beskerm. Goeie affirmasies is kort, positief en geloofwaardig, en hulle werk die beste as jy "
             "hulle met klein oorwinnings ondersteun. Elke keer as jy een sê en dit dan 'n bietjie bewys, kry "
             "die muur nog 'n stewige baksteen."},
    {.heading = "3. Verwagtinge – die dak",
     .body = "Jou verwagtinge is wat jy dink gaan gebeur en hoe vinnig. 'n Dak hou die reën uit, maar net as dit "
             "op die regte hoogte gebou is. As jy 'n lemoenpit plant, kan jy nie volgende week lemoene verwag "
             "nie; 'n boom wat uit 'n pit groei, kan ses jaar of langer neem voordat dit vrugte dra. Leer is "
             "dieselfde. As jy verwag om dadelik perfek te wees, voel elke klein foutjie soos bewys dat jy dit "
             "nie kan doen nie. Realistiese verwagtinge – bestendige vordering oor tyd – hou jou lank genoeg aan "
             "die gang om die oes te haal."},
    {.heading = "Jou droomhuis",
     .body = "Stel jou nou die huis voor waarin jy wil woon: die persoon wat jy as leerder wil word. Dalk is dit "
             "iemand wat maklik lees, in die klas praat of van wetenskap hou. Jy sal dit nie in een dag bou nie. "
             "Jy bou dit baksteen vir baksteen, met klein oorwinnings: om jou huiswerk klaar te maak, drie nuwe "
             "woorde te leer, weer te probeer ná 'n fout. Drie klein oorwinnings per dag is 1 095 in 'n jaar, "
             "en 1 095 klein oorwinnings bou 'n reusagtige huis. Besluit hoe jou droomhuis lyk en begin vandag "
             "bakstene lê."},
    {.heading = "Die joernaal om oortuigings te bou",
     .body = "Die Oortuigingsjoernaal in hierdie toep is jou bouterrein. Elke keer as jy 'n oortuiging "
             "neerskryf wat jy wil bou, voeg jy redes daarvoor by: 'n vorige ervaring wat dit bewys, 'n "
             "affirmasie wat jy sal herhaal, en 'n realistiese verwagting van hoe dit sal groei. As jy op 'n "
             "moeilike dag jou redes lees, onthou jy hoe ver jy al gekom het, en elke rede wat jy byvoeg, "
             "verdien ook vir jou XP. Aan die einde van hierdie les se oefening bou jy jou eerste oortuiging, "
             "en dit word sommer dadelik in jou joernaal gestoor."},
};

// Eight sections that build a hardware/software comparison. The brain is the hardware, and the
// mind is the software working through three inner senses: visual, auditory and kinaesthetic. Next
// come an exercise recalling one's bedroom, a challenge to think without those senses, a spelling
// example, the key idea and next steps. The spelling example keeps the English word BOUGHT and its
// sound-alike B-O-T, because the section's point is that English is not spelled as it sounds; a
// translated word would lose that. The figures of 86 billion neurons and up to 10 000 connections
// each are quoted text only. The last section points the learner to the exercise and later
// lessons.
constexpr LessonTextSection kBrainAndMind[] = {
    {.heading = "Doel",
     .body = "Om te ontdek hoe jou brein en jou verstand saamwerk, en hoe dit jou help om vinniger te leer en meer "
             "te onthou van wat jy studeer as jy jou innerlike sintuie van sien, hoor en voel doelbewus gebruik."},
    {.heading = "Die hardeware van die superrekenaar",
     .body = "Jou brein is die kragtigste rekenaar op aarde. Dit het sowat 86 miljard senuselle, wat neurone "
             "genoem word, en elkeen kan tot 10 000 verbindings met ander neurone maak. Elke keer as jy iets "
             "leer, word sommige van daardie verbindings sterker, 'n bietjie soos 'n paadjie deur die gras wat "
             "duideliker word hoe meer jy daarop loop. Dit is die hardeware: die fisiese deel in jou kop waarmee "
             "jy gebore is en wat aanhou groei soos jy dit gebruik."},
    {.heading = "Die sagteware wat verwerk",
     .body = "'n Rekenaar is nutteloos sonder sagteware, en jou brein is dieselfde. Jou verstand is die "
             "sagteware: dit is die manier waarop jy jou brein gebruik om te dink, te verbeel en te onthou. Soos "
             "die gesegde lui: \"Jou brein is die hardeware, en jou verstand is die sagteware.\" Jou verstand "
             "werk met drie belangrike innerlike sintuie: jy kan prente in jou kop sien (visueel), klanke en stemme "
             "in jou kop hoor (ouditief) en dinge in jou liggaam en emosies voel (kinesteties). Hoe goed jy "
             "leer, hang baie af van hoe goed jy hulle gebruik."},
    {.heading = "Ontdek jou sintuie",
     .body = "Probeer dit: dink aan jou slaapkamer. Jy het waarskynlik 'n prent van jou bed gesien, die kleur "
             "van die mure en waar jou kas staan. Dalk het jy 'n bekende geluid gehoor, soos 'n deur wat kraak, "
             "of gevoel hoe sag jou kombers is. Jy hoef nie in die kamer te wees om dit te doen nie; jou verstand "
             "het dit met jou innerlike sintuie herbou. Almal het al drie, maar die meeste mense steun meer op "
             "een as op die ander. Om agter te kom watter een jy gebruik, is die eerste stap om hulle almal beter "
             "te gebruik."},
    {.heading = "Die uitdaging",
     .body = "Probeer nou aan jou slaapkamer dink SONDER enige prente, klanke of gevoelens. Amper onmoontlik, "
             "nè? Dit is omdat dink uit innerlike prente, klanke en gevoelens bestaan. Om aan enigiets te dink – "
             "'n woord, 'n som, 'n oomblik in die geskiedenis – moet jou verstand sy innerlike sintuie gebruik. "
             "As iets dus moeilik is om te leer, is dit dikwels omdat jou verstand nog nie 'n duidelike prent, "
             "klank of gevoel het om dit aan vas te hou nie. Die uitdaging is om dit doelbewus een te gee."},
    {.heading = "Gebruik jou sintuie reg – die spelvoorbeeld",
     .body = "Baie mense probeer spel deur woorde uit te klank, maar Engels word dikwels nie gespel soos dit "
             "klink nie. Die Engelse woord \"BOUGHT\" klink soos B-O-T, en dis hoe mense dit verkeerd kry. Goeie "
             "spellers sien eerder die woord. Stel jou \"BOUGHT\" in jou gunstelingkleur in jou gedagtes voor, "
             "groot en duidelik, asof dit op 'n muur geskryf is. Lees dan die letters van jou prent af, eers "
             "vorentoe en dan agteruit. As jy dit agteruit kan spel, sien jy dit regtig, en volgende keer sal "
             "jy dit reg spel."},
    {.heading = "Die sleutel tot leer",
     .body = "Die sleutel is om die regte sintuig vir die taak te kies. Spelling werk die beste met prente. 'n "
             "Nuwe taal leer werk die beste met klanke. Om te onthou hoe 'n wetenskapeksperiment verloop het, "
             "werk die beste met gevoelens en aksies. As jy studeer, vra jouself: \"Kan ek dit sien, kan ek dit "
             "hoor en kan ek dit voel?\" Hoe meer sintuie jy aan iets koppel, hoe meer paaie bou jou brein "
             "daarheen, en hoe makliker kry jy dit weer in 'n toets."},
    {.heading = "Jou volgende stappe",
     .body = "Begin klein. Kies vanaand drie woorde wat jy moeilik vind om te spel en stel elkeen in kleur voor; "
             "spel dit dan vorentoe en agteruit. Probeer prente in jou kop maak as jy lees, en speel die "
             "onderwyser se stem weer in jou gedagtes af as jy in die klas luister. In die interaktiewe oefening "
             "probeer jy self die speltruuk, en die volgende lesse wys jou hoe om jou innerlike sintuie te "
             "gebruik om met begrip te lees en nuwe woorde te verstaan."},
};

// Six sections. Unlike the other lessons in this file, there is no "Doel" (goal) section: the
// lesson opens straight with what conceptualising means. It then walks three steps in order:
// seeing the words, the inner voice that sounds them out, and building a mental video. A section
// putting the steps together and one on what to do when the video stops close the lesson. The
// sample sentence about the cat jumping through the window is set up in Stap 2 and questioned
// again in Stap 3, so edit both together. The final section refers ahead to the understanding
// strategy, which is kUnderstandingStrategy, the lesson that follows this one in kLessonTexts.
constexpr LessonTextSection kReadingAndConceptualizing[] = {
    {.heading = "Wat is konseptualisering?",
     .body = "Om te konseptualiseer beteken om woorde in 'n duidelike idee in jou gedagtes te omskep. As jy goed "
             "lees, gaan die woorde nie net voor jou oë verby nie; hulle word prente, klanke en gevoelens, soos 'n "
             "fliek wat in jou kop speel. Daardie fliek laat jou verstaan en onthou wat jy lees. Baie leerders "
             "kan elke woord hardop lees en steeds geen idee hê wat op die bladsy gestaan het nie, omdat hulle "
             "gestop het voordat die fliek begin het. Hierdie les wys jou die drie stappe wat jou heeltemal daar "
             "uitbring."},
    {.heading = "Stap 1: Sien die woorde",
     .body = "Die eerste stap klink voor die hand liggend: jy moet die woorde fisies duidelik sien. As die letters "
             "vaag lyk, as jy jou oë moet knyp of as jy hoofpyn kry wanneer jy lees, sê vir 'n ouer of "
             "onderwyser; jy het dalk 'n bril nodig, en dit is maklik om reg te stel. Jy kan nie verstaan wat jy "
             "nie kan sien nie. Sit waar die lig goed is, hou die bladsy op 'n gemaklike afstand en neem 'n "
             "oomblik om elke sin behoorlik te bekyk voordat jy verder jaag."},
    {.heading = "Stap 2: Die innerlike stem",
     .body = "Die meeste van ons lees met 'n innerlike stem wat die letters in ons kop uitklank. Dit is klankleer, "
             "en dit is 'n belangrike vaardigheid: dit maak van letters woorde wat jy herken. Probeer om \"Die "
             "kat het deur die venster gespring\" stil vir jouself te sê. Jy kan dit waarskynlik hoor. Maar baie "
             "mense stop net hier. Hulle hoor die woorde en dink hulle het dit gelees, maar hulle het die "
             "belangrikste deel gemis: die betekenis."},
    {.heading = "Stap 3: Skep 'n kopvideo",
     .body = "Woorde is soos verf: hulle behoort 'n prent, of selfs 'n video, in jou gedagtes te skilder. Dink "
             "weer aan daardie kat. Is dit 'n huiskat of 'n tier? Is dit jou slaapkamervenster of 'n "
             "winkelvenster? Spring dit in of uit? Beweeg dit vinnig of stadig? Terwyl jy antwoord, kom die sin "
             "lewendig. Hoe meer besonderhede jy byvoeg – kleure, klanke, beweging, selfs gevoelens – hoe beter "
             "verstaan jy die teks en hoe langer onthou jy dit."},
    {.heading = "Sit alles saam",
     .body = "Goeie lees gebruik al drie stappe tegelyk: jou oë sien die woorde, jou innerlike stem sê hulle, en "
             "jou verstand maak 'n video daarvan. Aanvanklik moet jy dalk stadiger gaan en dit sin vir sin doen. "
             "Dis reg so; spoed kom met oefening. Probeer dit met 'n storie, en dan met 'n handboek. Ná elke "
             "paragraaf, stop en speel jou kopvideo weer af. As jy kan beskryf wat jy gesien het, het jy "
             "verstaan wat jy gelees het."},
    {.heading = "As die video stop",
     .body = "Soms vries die video in jou kop of raak dit leeg. Dit is 'n teken, nie 'n mislukking nie. Dit "
             "beteken gewoonlik dat daar 'n woord is wat jy nie regtig verstaan nie, of 'n sin wat jy gelees het "
             "sonder om dit te sien. Gaan terug na waar die video nog gespeel het en lees stadig vorentoe totdat "
             "jy die woord kry wat dit laat stop het. Slaan daardie woord na, of gebruik die Begripstrategie uit "
             "die volgende les, en lees dan die deel weer. Jy sal voel hoe die video weer begin speel."},
};

// Seven sections teaching an eight-step method, placed between a goal and two closing sections.
// Each step section covers two steps: 1–2, 3–4, 5–6 and 7–8. A single worked word, "akwaties",
// runs through all four step sections. It is defined in steps 1–2 and given a shark or frog
// example in 3–4. It is sensed with sound and feeling in 5–6, then shown as a capitalised label
// and heard as "Ak-WAA-ties" in 7–8. Replacing the example means editing each of those sections.
// The count 8 appears in the goal, as "agt stappe" in the practice section and in this lesson's
// Zulu caption, so all three must agree.
constexpr LessonTextSection kUnderstandingStrategy[] = {
    {.heading = "Doel",
     .body = "Om 'n metode van 8 stappe te leer om enige woord, term of simbool wat jou terughou, te bemeester, "
             "sodat niks wat jy lees of hoor lank verwarrend bly nie."},
    {.heading = "Stappe 1 en 2: Identifiseer en definieer",
     .body = "Stap 1 is om die woord te identifiseer wat die moeilikheid veroorsaak. Lees die sin en kyk of jy 'n "
             "duidelike prent kan sien. In \"Die akwatiese wese het diep geswem,\" as \"akwaties\" vaag voel, is "
             "dit jou woord. Stap 2 is om dit te definieer: slaan dit in 'n woordeboek na of vra iemand wat weet. "
             "Akwaties beteken wat in of op die water leef of plaasvind. Moenie 'n woord oorslaan net omdat jy "
             "die res van die sin kan raai nie; klein gapings word gou groot gapings."},
    {.heading = "Stappe 3 en 4: Maak die betekenis joune",
     .body = "Stap 3 is om die definisie self na te gaan. Is daar woorde in wat jy nie ken nie? As daar is, slaan "
             "hulle eers na, anders ruil jy net een verwarrende woord vir 'n ander. Stap 4 is om die betekenis "
             "joune te maak deur aan jou eie voorbeeld te dink. Vir \"akwaties\" kan jy jou 'n haai voorstel wat "
             "deur die see gly, of 'n padda in 'n dam. As jy 'n voorbeeld in jou eie woorde kan gee, verstaan "
             "jy dit regtig."},
    {.heading = "Stappe 5 en 6: Voeg sintuie by",
     .body = "Stap 5 is om jou voorbeeld in 'n prent met klank te omskep. Maak jou oë toe, sien jou voorbeeld "
             "duidelik en voeg die klanke by wat daarby hoort, soos water wat spat of borrels wat bars. Stap 6 is "
             "om 'n emosie aan die toneel te koppel. Is jy opgewonde, nuuskierig of 'n bietjie bang terwyl die "
             "haai verbyswem? Gevoelens is soos gom vir herinneringe: hoe sterker die gevoel, hoe vaster sit die "
             "woord in jou gedagtes."},
    {.heading = "Stappe 7 en 8: Etiket en luister",
     .body = "Stap 7 is om die woord op jou prent geskryf te sien, soos 'n etiket: stel jou voor \"AKWATIES\" "
             "staan duidelik oor jou toneel gedruk. Dit koppel die spelling aan die betekenis. Stap 8 is om die "
             "woord hardop in jou kop te hoor, of deur iemand in jou toneel, duidelik uitgespreek: "
             "\"Ak-WAA-ties!\" Nou weet jy wat die woord beteken, hoe dit lyk en hoe dit klink, so jy sal dit "
             "herken of jy dit lees of hoor."},
    {.heading = "Waarom dit so kragtig is",
     .body = "'n Woord wat jy nie verstaan nie, is soos 'n legkaartstuk wat kort: alles daarna maak nie meer sin "
             "nie, en jy begin dalk verveeld of verward voel, of selfs seker dat jy \"nie slim genoeg is nie.\" "
             "Gewoonlik is die probleem net een woord wat jy verkeerd verstaan het. Die Begripstrategie maak "
             "daardie stuk behoorlik reg deur die woord aan 'n betekenis, 'n voorbeeld, prente, klanke en "
             "gevoelens te koppel. Sodra 'n woord op dié manier joune is, word dit 'n hulpmiddel wat jy in elke "
             "vak kan gebruik."},
    {.heading = "Sit dit in praktyk om",
     .body = "Wanneer jy ook al lees of luister en iets nie meer sin maak nie, soek die woord wat dit veroorsaak "
             "het en neem dit deur die agt stappe. Aanvanklik neem dit 'n minuut of twee, en met oefening gaan "
             "dit vinniger. Hou die woorde wat jy bemeester in die Woordeskatbouer in hierdie toep, waar jy die "
             "betekenis, jou voorbeeld en die prent wat jy gemaak het, kan neerskryf en XP verdien vir elke woord "
             "wat jy byvoeg. Ná die oefening kan jy dit met 'n woord van jou eie probeer."},
};

// Six sections teaching a four-step method in two pairs: sight and action, then sound and emotion.
// The combined section traces all four steps on an earthquake example: plates shifting, rock
// sheets scraping, a deep crack heard and the ground felt shaking. The closing section tells the
// learner that the interactive exercise uses an earthquake text, so those two mentions should stay
// consistent. The count 4 in the goal, "vier stappe" in the practice section and this lesson's
// Zulu caption must agree. Other lessons in this file refer to this one by the name Virtuele lees,
// so renaming it here means changing those references too.
constexpr LessonTextSection kVirtualReading[] = {
    {.heading = "Doel",
     .body = "Om 'n metode van 4 stappe te leer om iets een keer te lees en dit te onthou, deur die woorde in "
             "ryk prente in jou gedagtes te omskep wat jy kan sien, hoor en voel."},
    {.heading = "Stappe 1 en 2: Sig en aksie",
     .body = "Stap 1 is sig: bou terwyl jy lees 'n duidelike prent van wat die woorde beskryf, met kleure, vorms "
             "en groottes. Stap 2 is aksie: laat die prent beweeg. In plaas van 'n stilfoto van 'n vulkaan, sien "
             "die rook wat opstyg en die lawa wat teen die kant afstroom. Jou verstand onthou flieks baie beter "
             "as lyste woorde, so elke sin wat jy lees, behoort 'n nuwe toneel of nuwe beweging by jou kopvideo "
             "te voeg."},
    {.heading = "Stappe 3 en 4: Klank en emosie",
     .body = "Stap 3 is klank: voeg die geluide by. Wat sou jy hoor as jy binne-in die toneel staan – 'n "
             "gedreun, 'n slag, mense wat skree, wind wat huil? Stap 4 is emosie: besluit hoe die toneel jou laat "
             "voel. Verstom? Senuweeagtig? Nuuskierig? Emosies sê vir jou brein dat iets belangrik is, so dit "
             "bêre dit met meer sorg. 'n Toneel wat jy kan sien, sien beweeg, hoor en voel, word 'n herinnering "
             "wat moeilik is om te vergeet."},
    {.heading = "Sit alles saam",
     .body = "Lees 'n paragraaf, stop dan en speel dit weer af: sien dit, laat dit beweeg, hoor dit en voel dit. "
             "As jy byvoorbeeld lees dat aardbewings gebeur wanneer plate in die aardkors skielik verskuif, kan "
             "jy twee reusagtige rotsblaaie sien wat teen mekaar verbyskuur, 'n diep kraak hoor en voel hoe die "
             "grond onder jou voete skud. Lees dan die volgende paragraaf en voeg dit by jou video. Teen die "
             "einde van die teks het jy 'n hele fliek wat jou vertel wat die teks gesê het."},
    {.heading = "Waarom dit werk",
     .body = "Jou geheue is gebou vir ervarings, nie vir lyste woorde nie. As jy net woorde lees, bêre jou brein "
             "hulle swak en vervaag hulle binne dae. As jy hulle in 'n virtuele ervaring met prente, beweging, "
             "klanke en gevoelens omskep, skep jy baie verbindings met dieselfde idee. In 'n toets kan jy die "
             "video \"terugspoel\" en die antwoord kry, omdat jy onthou wat jy gesien en gevoel het, nie net wat "
             "jy gelees het nie."},
    {.heading = "Oefen dit nou",
     .body = "Kies 'n kort paragraaf uit enige skoolboek en lees dit met die vier stappe. Maak dan die boek toe "
             "en beskryf jou video aan iemand by die huis, of skryf neer wat jy gesien, gehoor en gevoel het. Kyk "
             "in die boek wat jy gemis het en voeg dit by jou video. Die interaktiewe oefening gee jou 'n teks "
             "oor aardbewings om mee te oefen, met voorbeelde van visualiserings as jy idees nodig het."},
};

// Six sections describing a test-first revision loop. The learner tests first, studies only the
// wrong answers, and tests again. At 90% or more they finish; below that they return to step 2
// with the questions still wrong. The threshold is text, not code, and the same 90% reappears in
// step 7 of kHowToLearnAnything, so both must change together. The 70%/30% figures in the second
// section illustrate where time should go: with 70% of a topic known, only the other 30% needs
// study. Steps 3 and 4 share one section, so four numbered steps span three headings. The closing
// section restates the loop in order.
constexpr LessonTextSection kHowToRevise[] = {
    {.heading = "Doel",
     .body = "Om 'n gefokusde manier van hersien te leer wat presies op dit wat jy nog nie weet nie, inzoem, sodat "
             "jou studietyd verder strek en jou punte verbeter."},
    {.heading = "Waaroor gaan hersiening eintlik?",
     .body = "Baie leerders hersien deur hul notas oor en oor van die eerste bladsy tot die laaste te lees. Dit "
             "voel soos werk, maar die meeste van daardie tyd word bestee aan dinge wat hulle reeds weet. "
             "Hersiening gaan eintlik daaroor om die gapings te vind – die feite, woorde en stappe wat jy nog nie "
             "kan onthou of gebruik nie – en hulle te vul. As jy 70% van 'n onderwerp ken, het daardie 70% nie "
             "jou tyd nodig nie; die ander 30% wel."},
    {.heading = "Stap 1: Toets",
     .body = "Begin deur jouself te toets voordat jy jou notas oopmaak. Gebruik vrae uit jou handboek, 'n ou "
             "toets of flitskaarte, of vra iemand om jou vrae te vra. Jy kan ook vir Nilo in Hersieningsmeester "
             "vra om vrae vir jou te maak. Merk jou antwoorde eerlik. Die doel van hierdie eerste toets is nie om "
             "'n goeie punt te kry nie; dit is om presies uit te vind wat jy nog nie weet of onthou nie."},
    {.heading = "Stap 2: Pas strategieë toe",
     .body = "Bestudeer nou net die vrae wat jy verkeerd gehad het. Gebruik vir elke gaping die strategieë uit "
             "jou ander lesse: lees die deel weer met Virtuele lees om 'n kopvideo te bou, gebruik die "
             "Begripstrategie op enige woord wat jou verwar, en volg die probleemoplossingstappe vir wiskunde en "
             "wetenskap. Omdat jy net aan jou foute werk, is hierdie deel kort en baie doeltreffend."},
    {.heading = "Stappe 3 en 4: Toets en klaar",
     .body = "Stap 3 is om jouself weer te toets, met nuwe vrae oor dieselfde werk as jy kan. Kyk dan na jou "
             "punt. As jy minstens 90% kry, gaan na stap 4 en maak klaar: jy het daardie onderwerp goed hersien, "
             "so vat 'n blaaskans of gaan aan na die volgende een. As jy minder as 90% kry, gaan terug na stap 2 "
             "met die vrae wat jy steeds verkeerd gehad het. Jy het nie 100% nodig om klaar te maak nie; om "
             "perfeksie na te jaag mors tyd wat jy aan ander onderwerpe kan bestee."},
    {.heading = "Die belangrikste les",
     .body = "Onthou die stelsel: toets, leer dan net die foute, toets weer, en maak klaar. Dit verander "
             "hersiening van ure se herlees in kort, gefokusde sessies wat jou duidelik wys wat jy geleer het. "
             "Gebruik dit vir elke toets en eksamen, en gebruik Hersieningsmeester saam met Nilo om jouself te "
             "toets wanneer jy nuwe vrae nodig het."},
};

// Seven sections: the goal, the list of seven steps, steps 1–3, step 4 and steps 5–7, then a
// section on other subjects and a closing recap. Steps 2, 3 and 7 reuse the reading, understanding
// and revision lessons by name, including the 90% finish rule. The worked sum traces column
// addition of 24 + 37. The ones give 4 + 7 = 11, so write 1 and carry 1; the tens give 2 + 3 = 5,
// plus the carried 1 makes 6. The answer is 61, and every number in that paragraph must stay
// consistent if any one changes. The closing toolbox names each earlier lesson, so its list must
// match the lessons in kLessonTexts.
constexpr LessonTextSection kHowToLearnAnything[] = {
    {.heading = "Doel",
     .body = "Om 'n universele metode van 7 stappe te leer wat jy op enige vak kan toepas – wiskunde, wetenskap, "
             "tale of geskiedenis – om dit vinniger te leer en langer te onthou."},
    {.heading = "Die 7 stappe",
     .body = "Hier is die sewe stappe: 1. Identifiseer die werk wat geleer moet word. 2. Lees alles virtueel. "
             "3. Pas die Begripstrategie toe. 4. Identifiseer die probleemoplossingstappe. 5. Sien die stappe in "
             "verskillende voorbeelde. 6. Oefen met baie oefeninge. 7. Hersien die werk en die stappe. Hulle "
             "bring alles uit jou ander lesse in een metode saam. Sodra jy dit ken, hoef jy nooit weer te wonder "
             "hoe om iets nuuts te begin leer nie."},
    {.heading = "Stappe 1–3: Voorbereiding",
     .body = "Die eerste drie stappe berei jou voor. Stap 1: vind presies uit wat jy moet leer, byvoorbeeld by "
             "jou onderwyser, in die sillabus of uit die hoofstukopskrifte. Stap 2: lees alles virtueel en maak "
             "van die woorde kopvideo's sodat jy die groot prent verstaan. Stap 3: gebruik die Begripstrategie op "
             "elke woord, term of simbool wat jy nie heeltemal verstaan nie. Om hierdie stappe oor te slaan, is "
             "die hoofrede waarom mense later vashaak."},
    {.heading = "Stap 4: Die stappe (uitgewerkte voorbeeld)",
     .body = "Byna elke vaardigheid volg 'n reeks stappe. Stap 4 is om hulle te vind en neer te skryf. Neem "
             "24 + 37 met die kolommetode: stel eers die kolomme op en lyn die tiene en die ene uit; tel dan die "
             "ene bymekaar (4 + 7 = 11), skryf 1 neer en dra 1 oor; tel dan die tiene bymekaar (2 + 3 = 5) plus "
             "die 1 wat oorgedra is om 6 te kry. Die antwoord is 61. Sodra jy die stappe ken, kan jy enige som "
             "soos dié een oplos."},
    {.heading = "Stappe 5–7: Bemeestering",
     .body = "Stap 5: sien hoe dieselfde stappe in verskillende voorbeelde werk, sodat jy die patroon raaksien en "
             "nie net een antwoord nie. Stap 6: oefen met baie oefeninge totdat die stappe maklik en outomaties "
             "voel. Stap 7: hersien die werk en die stappe met die hersieningsmetode – toets, leer net jou foute, "
             "toets weer en maak klaar by 90% of meer. Só word leer 'n blywende vaardigheid."},
    {.heading = "Ander vakke",
     .body = "Die taal verander van vak tot vak, maar die metode nie. In tale is die \"stappe\" grammatikareëls, "
             "soos hoe om die verlede tyd te vorm. In wetenskap kan die stappe 'n eksperimentele metode wees: "
             "vra 'n vraag, voorspel, toets, neem waar en kom tot 'n gevolgtrekking. In geskiedenis kan die "
             "stappe oorsake en gevolge wees: wat gebeur het, waarom dit gebeur het en waartoe dit gelei het. "
             "Soek die stappe in elke vak."},
    {.heading = "Jou leergereedskapkis",
     .body = "Jy het nou 'n volledige gereedskapkis: sterk oortuigings oor jouself, jou innerlike sintuie, lees "
             "met begrip, die Begripstrategie, Virtuele lees, 'n slim manier om te hersien en 'n metode van 7 "
             "stappe wat alles saambind. Gebruik hulle gereeld en hulle sal gewoontes word. Onthou: \"Jy sal so "
             "ver kom as wat jy glo.\""},
};

// Maps each lessonId to its section array. The seven ids and their order match the Zulu caption
// table. lessonTextSectionsFor compares these strings exactly, so an id that differs from the one
// a caller passes gives that caller an empty section list, not an error. Each .sections value is
// built from a constexpr array, and no separate section count appears anywhere, so adding or
// removing a section needs no other edit. The ids here are all distinct; if two matched, the
// lookup would only ever return the first. Entry order is kept as written for anyone iterating the
// whole table.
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

// Registered under code "af" in kLessonTextContentByLocale, which calls it through a function
// pointer of type LessonTextTable (*)(). It takes no arguments and depends on no runtime state, so
// each call gives the same table.
LessonTextTable lessonTexts()
{
    // kLessonTexts and every section array are constexpr with static storage. Anything the
    // returned table refers to therefore outlives the call, which lessonTextSectionsFor relies on
    // when it hands a section span back to its own caller.
    return kLessonTexts;
}

} // namespace lumivra::content_af
