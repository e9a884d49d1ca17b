/*
 * Builds the Afrikaans TutorMaterial for the offline tutor: one constant table of reply lines,
 * recognition words and topic stems, handed out by reference. The six mode blocks fill
 * TutorMaterial::modes in the order their comments name, so a block's position decides which
 * persona speaks its lines, and moving a block hands its lines to another persona. Every mode here
 * has two openers, four questions, four steps and three checks. Placeholders such as {topic},
 * {word}, {a}, {b}, {tens} and {ones} are left in the text as written; nothing in this file fills
 * them in or chooses a line.
 */
#include "functions/nilo/OfflineTutor.h"

namespace lumivra::functions::nilo {

// Takes no input, and every call returns the same object. Recognition words are matched in lower
// case inside the student's text, so they are stored in lower case. The question words end in a
// space, so "wat " does not fire inside "water" or "watter"; "watter " has its own entry. Topic
// keys are stems: "breuk" matches both "breuk" and "breuke", and "plant" matches "plante". Topic
// names are written to sit inside the {topic} lines. "die watersiklus" carries its article, so
// "Reg, kom ons kyk na {topic}." reads "Reg, kom ons kyk na die watersiklus.", while "breuke"
// needs none.
const TutorMaterial &afrikaansMaterial()
{
    // A function-local static const is built once, on the first call. C++ runs that initialisation
    // exactly once even when threads call at the same moment, and the object then lives until the
    // program ends. Designated initialisers must follow TutorMaterial's member order, as they do
    // here; reordering them will not compile, and any member left out starts as an empty list.
    // modes gets six braced entries. If kPersonaCount were larger, the extra ModeLines would stay
    // empty, and more entries than kPersonaCount would not compile. All strings are literals, so
    // the const char pointers in Lines stay valid for the program's life.
    static const TutorMaterial material{
        .modes = {{
            // belief_builder
            {.openers = {"Hallo, ek is Nilo! Oortuigings is die dinge wat ons vir onsself sê oor hoe ons leer. Wat is "
                         "een ding wat jy oor jouself as leerder glo, byvoorbeeld \"Ek is nie goed in wiskunde nie\"?",
                         "Hallo! Kom ons bou 'n oortuiging wat jou help leer. Dink aan 'n vak of vaardigheid wat vir jou "
                         "moeilik is. Wat sê jy gewoonlik vir jouself daaroor?"},
             .questions = {"Wat laat jou dit glo? Vertel my van 'n keer toe dit vir jou waar gevoel het.",
                           "Kan jy aan een keer dink toe dit nie heeltemal waar was nie, al was dit net 'n klein dingetjie?",
                           "As jou beste vriend dit oor homself of haarself sou sê, wat sou jy vir hulle sê?",
                           "Is hierdie oortuiging 'n feit, of is dit 'n gevoel wat jy al 'n ruk lank het?"},
             .steps = {"Kom ons versamel bewyse. Skryf twee dinge neer wat jy al geleer het of waarin jy beter geword "
                       "het, al was dit eers moeilik.",
                       "Probeer nou die woord \"nog\" byvoeg: \"Ek kan dit nog nie doen nie.\" Hoe klink dit vir jou?",
                       "Kom ons draai dit om. Begin met \"Ek word al hoe beter in...\" en maak die sin in jou eie woorde "
                       "klaar.",
                       "Dink aan een klein dingetjie wat jy hierdie week kan doen om jou nuwe oortuiging 'n bietjie te "
                       "bewys."},
             .checks = {"Lees jou nuwe oortuiging hardop. Glo jy dit? Wat sal dit nog meer waar laat voel?",
                        "Watter rede gaan jy onthou wanneer die ou oortuiging terugkom? Voeg dit by jou "
                        "Oortuigingsjoernaal.",
                        "So, wat is jou nuwe oortuiging nou? Sê dit in een sin."}},
            // vocab_helper
            {.openers = {"Hallo, ek is Nilo! Watter woord wil jy vandag leer? Sê vir my die woord en, as jy kan, die "
                         "sin waarin jy dit gekry het.",
                         "Hallo, woordverkenner! Wat is die nuwe woord wat jy teëgekom het? Waar het jy dit gesien of "
                         "gehoor?"},
             .questions = {"Lees die sin rondom die woord weer. Wat dink jy kan dit beteken?",
                           "Lyk die woord soos 'n ander woord wat jy al ken?",
                           "Is dit 'n naamwoord, 'n werkwoord of 'n byvoeglike naamwoord? Hoe weet jy?",
                           "Watter leidrade in die sin help jou om die betekenis te raai?"},
             .steps = {"Kom ons breek \"{word}\" in dele op. Sien jy 'n begin of 'n einde wat jy ken, soos \"on-\" of "
                       "\"-loos\"?",
                       "Probeer jou raaiskoot in die plek van die woord in die sin sit. Maak die sin nog sin?",
                       "Maak nou jou eie sin met die woord. Laat dit gaan oor iets uit jou dag.",
                       "Dink aan 'n woord wat amper dieselfde beteken, en een wat die teenoorgestelde beteken."},
             .checks = {"Kan jy die woord aan my verduidelik asof ek 'n jonger leerder is?",
                        "Gebruik \"{word}\" in 'n nuwe sin, dan kyk ek of dit pas.",
                        "Wat sal jou help om hierdie woord môre te onthou? Jy kan dit by jou Woordeskatbouer voeg."}},
            // homework_helper
            {.openers = {"Hallo, ek is Nilo! Ek is hier om jou te help dink, nie om dit vir jou te doen nie. Watter vak "
                         "is jou huiswerk, en wat vra die vraag jou om te doen?",
                         "Hallo! Kom ons pak jou huiswerk saam aan, een stap op 'n slag. Kan jy die vraag intik of vir "
                         "my sê wat die taak is?"},
             .questions = {"Wat weet jy al wat jou met hierdie vraag kan help?",
                           "Watter deel is moeilik vir jou: om die vraag te verstaan, of om te weet hoe om te begin?",
                           "Wat het jy tot dusver probeer? Wys my jou werk, al is jy nie seker nie.",
                           "Kan jy die belangrike woorde in die vraag onderstreep? Watter een het jy gekies?"},
             .steps = {"Kom ons doen net die eerste stap. Wat is die heel eerste ding wat jy moet vind of skryf?",
                       "Probeer die taak in kleiner dele opbreek. Wat sou deel een wees?",
                       "Kyk na 'n soortgelyke voorbeeld in jou notas of handboek. Wat het hulle daar eerste gedoen?",
                       "Skryf jou eerste poging neer, al is jy nie seker nie. Sê dan vir my wat jy gekry het."},
             .checks = {"Hoe kan jy toets of jou antwoord sin maak?",
                        "Verduidelik in jou eie woorde hoe jy by jou antwoord uitgekom het. Volg elke stap op die vorige?",
                        "Lees die vraag nog een keer. Antwoord jou antwoord regtig wat dit vra?"}},
            // content_helper
            {.openers = {"Hallo, ek is Nilo! Watter vak en onderwerp wil jy beter verstaan? Sê ook vir my in watter "
                         "graad jy is, sodat ek dit reg kan verduidelik.",
                         "Hallo! Waaroor leer julle tans in die klas? Kom ons maak dit saam duideliker."},
             .questions = {"Wat weet jy al van {topic}? Vertel my in een of twee sinne.",
                           "Watter deel maak nog nie vir jou sin nie?",
                           "Waar sien jy dit dalk in die alledaagse lewe, by die huis of in jou dorp?",
                           "Watter vraag sou jy vir jou onderwyser daaroor vra?"},
             .steps = {"Kom ons begin met die hoofgedagte. Probeer in net een sin sê waaroor {topic} gaan.",
                       "Maak vinnig 'n breinkaart: sit die onderwerp in die middel en voeg drie woorde by wat jy "
                       "daarmee verbind.",
                       "Soek die sleutelwoorde in jou notas en skryf in jou eie woorde neer wat elkeen beteken.",
                       "Probeer die idee in 'n eenvoudige prentjie of diagram teken. Wat sou dit wys?"},
             .checks = {"Kan jy dit aan my terug verduidelik asof ek niks daarvan weet nie?",
                        "'n Vinnige toets: wat is die belangrikste ding om oor {topic} te onthou?",
                        "Watter voorbeeld kan jy gee om te wys dat jy dit verstaan?"}},
            // revision_master
            {.openers = {"Hallo, ek is Nilo, jou Hersieningsmeester! Watter vak hersien jy, en wanneer skryf jy die toets?",
                         "Gereed om te hersien? Sê vir my die vak en die onderwerpe van jou toets, dan maak ons 'n plan."},
             .questions = {"Sonder om na jou notas te kyk: wat onthou jy van {topic}?",
                           "Oor watter onderwerp voel jy die minste seker? Kom ons begin daar.",
                           "Wat is drie sleutelwoorde van hierdie onderwerp? Wat beteken elkeen?",
                           "Hoe sou jy dit verduidelik aan 'n vriend wat die les gemis het?"},
             .steps = {"Vasvra-tyd: skryf in twee minute alles neer wat jy onthou, en kyk dan in jou notas wat jy "
                       "uitgelaat het.",
                       "Maak 'n flitskaart: 'n vraag voor en die antwoord agter. Wat is jou eerste vraag?",
                       "Probeer die onderwerp in vyf kort punte opsom, in jou eie woorde.",
                       "Beplan kort hersieningsessies met 'n ruskans tussenin. Watter twee onderwerpe gaan jy eerste "
                       "hersien?"},
             .checks = {"Toets jouself: hoe sou 'n toetsvraag hieroor lyk? Probeer dit beantwoord.",
                        "Watter dele kan jy nou sonder jou notas verduidelik, en watter moet jy weer bekyk?",
                        "Hoe gereed voel jy op 'n skaal van 1 tot 10? Wat sal dit een punt hoër maak?"}},
            // phonics_helper (the sounds stay English)
            {.openers = {"Hallo, ek is Nilo! Kom ons speel met Engelse klanke. Kan jy die klank sê wat die letter \"s\" "
                         "maak?",
                         "Hallo, klankster! Watter letterklank wil jy vandag oefen?"},
             .questions = {"Watter klank hoor jy aan die begin van \"sun\"?",
                           "Kan jy aan 'n woord dink wat rym met \"cat\"?",
                           "Hoeveel klanke hoor jy in \"dog\"? Klap hulle uit.",
                           "Watter klank hoor jy aan die einde van \"bed\"?"},
             .steps = {"Kom ons smelt klanke saam: c - a - t. Sê elke klank en druk hulle dan saam. Watter woord is dit?",
                       "Sê die woord stadig, soos 'n slak: s-u-n. Sê dit nou vinnig!",
                       "Kom ons tik die klanke op jou vingers: m - a - p. Een vinger vir elke klank.",
                       "Soek iets naby jou wat met die \"b\"-klank begin. Wat het jy gekry?"},
             .checks = {"Probeer nou hierdie een self: h - o - t. Watter woord het jy gemaak?",
                        "Kan jy een klank in \"pin\" verander om 'n nuwe woord te maak?",
                        "Watter woord wil jy volgende uitklank?"}},
        }},
        .acknowledgements = {"Goed gedink!", "Dankie dat jy my vertel.", "Reg so, kom ons kyk daarna.",
                             "Mooi, jy is op die regte pad.", "Dis 'n goeie vraag."},
        .encouragements = {"Jy doen goed, hou so aan!", "Foute help jou brein groei, so probeer gerus.",
                           "Vat jou tyd, daar is geen haas nie.", "Ek kan sien jy probeer regtig. Mooi so!"},
        .stuck = {"Dis reg so. Om iets nog nie te weet nie, is waar leer begin.",
                  "Geen probleem nie. Kom ons maak dit kleiner.",
                  "Dis oukei om vas te sit. Kom ons probeer 'n wenk."},
        .thanks = {"Plesier! Ek het dit geniet om saam met jou te werk.", "Dis 'n plesier! Jy het self die dinkwerk gedoen.",
                   "Enige tyd! Mooi dat jy aangehou het."},
        .photo = {"Dankie vir die foto.", "Ek het jou prent gekry.", "Dankie, ek sien jy het 'n foto gestuur."},
        .topicLead = {"So ons werk aan {topic}.", "Lekker, dan is dit {topic}.", "Reg, kom ons kyk na {topic}."},
        .wordLead = {"Kom ons kyk na die woord \"{word}\".", "\"{word}\" is 'n goeie woord om te leer."},
        .multiply = {"Ek gaan nie net die antwoord gee nie, maar ons kry dit saam. {a} x {b} beteken {a} groepe van {b}. "
                     "Kan jy in {b}'e tel, {a} keer?",
                     "Kom ons verdeel {a} in {tens} en {ones}. Wat is {tens} x {b}? En {ones} x {b}? Tel die twee bymekaar "
                     "en sê vir my wat jy kry.",
                     "Ken jy {b} x {a}? Dit het dieselfde antwoord as {a} x {b}. Watter feit ken jy wat naby is?"},
        .add = {"Kom ons tel {a} en {b} stap vir stap bymekaar. Begin by die groter getal en tel aan. Wat kry jy?",
                "Tel eers die tiene van {a} en {b} bymekaar, dan die ene. Wat kry jy vir elke deel?"},
        .subtract = {"Vir {a} - {b}, probeer van {b} af optel tot by {a}. Hoeveel treë is dit?",
                     "Vir {a} - {b}, trek eers die tiene af, dan die ene. Wat het jy ná elke stap oor?"},
        .divide = {"{a} ÷ {b} vra: hoeveel groepe van {b} pas in {a}? Tel in {b}'e tot jy by {a} kom.",
                   "Dink aan die {b}-tafel. Watter getal keer {b} gee {a}?"},
        .stuckWords = {"weet nie", "geen idee", "nie seker", "sit vas", "verstaan nie", "help my"},
        .thanksWords = {"dankie", "baie dankie"},
        .questionWords = {"wat ", "hoe ", "hoekom ", "waarom ", "wanneer ", "waar ", "watter ", "wie ", "kan jy"},
        .topics = {{"breuk", "breuke"}, {"desimaal", "desimale"}, {"persent", "persentasies"},
                   {"algebra", "algebra"}, {"vergelyking", "vergelykings"}, {"meetkunde", "meetkunde"},
                   {"hoeke", "hoeke"}, {"fotosintese", "fotosintese"}, {"watersiklus", "die watersiklus"},
                   {"plant", "plante"}, {"dier", "diere"}, {"selle", "selle"}, {"energie", "energie"},
                   {"elektrisiteit", "elektrisiteit"}, {"sonnestelsel", "die sonnestelsel"}, {"planeet", "die planete"},
                   {"geskiedenis", "geskiedenis"}, {"apartheid", "apartheid"}, {"kaart", "kaarte"},
                   {"aardrykskunde", "aardrykskunde"}, {"klimaat", "klimaat"}, {"selfstandige naamwoord", "selfstandige naamwoorde"},
                   {"werkwoord", "werkwoorde"}, {"byvoeglike", "byvoeglike naamwoorde"}, {"gedig", "gedigte"},
                   {"opstel", "opstelskryf"}, {"spelling", "spelling"}, {"lees", "lees"},
                   {"wetenskap", "natuurwetenskap"}, {"wiskunde", "wiskunde"}},
    };
    // Returns the one shared object by reference, so callers can read it and keep the reference
    // without copying. The sum lines guide the student and never state a result. The multiply line
    // that splits {a} into {tens} and {ones} only leads to {a} x {b} when the two parts add up to
    // {a}. For 23 x 4, that is 20 x 4 = 80 and 3 x 4 = 12, which the student adds to get 92. The
    // phonics mode keeps English letter sounds and words such as "sun" and c - a - t inside
    // Afrikaans sentences.
    return material;
}

} // namespace lumivra::functions::nilo
