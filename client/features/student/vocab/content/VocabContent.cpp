/*
 * Builds the localized text tables for the three Vocab Builder screens: the word list, the
 * add-or-finish form and a word's detail. Each accessor keeps a function-local static map keyed by
 * language code. The map is built on the first call, and every later call returns a reference to
 * that same map. All three maps list the same five codes in the same order: en, es, af, zu and st.
 * The "{error}" placeholder in loadFailed and saveFailed stays in the text, and the screen that
 * shows the message fills it in.
 */
#include "features/student/vocab/content/VocabContent.h"

namespace lumivra {

// Gives the list screen's texts. The static below is initialized once on first use, and C++ makes
// that initialization thread-safe. The returned reference therefore stays valid for the rest of
// the program.
const LocalizedMap<VocabBuilderScreenContent> &vocabBuilderScreenContent()
{
    // Designated initializers must name the fields in the order the struct declares them. If a
    // field is added to VocabBuilderScreenContent in the middle, every entry here must follow that
    // order or the file will not compile. A field that an entry leaves out becomes an empty
    // QString.
    static const LocalizedMap<VocabBuilderScreenContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Vocab Builder"),
          .newWord = QStringLiteral("New word"),
          .askNilo = QStringLiteral("Ask Nilo for help"),
          .myWords = QStringLiteral("My words"),
          .assignedToYou = QStringLiteral("Assigned to you"),
          .loadFailed = QStringLiteral("Could not load words: {error}"),
          .empty = QStringLiteral("No words yet — master your first one!")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Constructor de vocabulario"),
          .newWord = QStringLiteral("Nueva palabra"),
          .askNilo = QStringLiteral("Pídele ayuda a Nilo"),
          .myWords = QStringLiteral("Mis palabras"),
          .assignedToYou = QStringLiteral("Asignadas a ti"),
          .loadFailed = QStringLiteral("No se pudieron cargar las palabras: {error}"),
          .empty = QStringLiteral("Aún no tienes palabras: ¡domina la primera!")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Woordeskatbouer"),
          .newWord = QStringLiteral("Nuwe woord"),
          .askNilo = QStringLiteral("Vra Nilo om hulp"),
          .myWords = QStringLiteral("My woorde"),
          .assignedToYou = QStringLiteral("Vir jou gegee"),
          .loadFailed = QStringLiteral("Kon nie woorde laai nie: {error}"),
          .empty = QStringLiteral("Nog geen woorde nie — bemeester jou eerste een!")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Umakhi Wamagama"),
          .newWord = QStringLiteral("Igama elisha"),
          .askNilo = QStringLiteral("Cela usizo ku-Nilo"),
          .myWords = QStringLiteral("Amagama ami"),
          .assignedToYou = QStringLiteral("Amagama owabelwe wona"),
          .loadFailed = QStringLiteral("Ayikwazanga ukulayisha amagama: {error}"),
          .empty = QStringLiteral("Awukabi namagama — qala ngokwazi kahle igama lakho lokuqala!")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Moahi wa Mantswe"),
          .newWord = QStringLiteral("Lentswe le letjha"),
          .askNilo = QStringLiteral("Kopa Nilo hore a o thuse"),
          .myWords = QStringLiteral("Mantswe a ka"),
          .assignedToYou = QStringLiteral("Mantswe ao o a abetsweng"),
          .loadFailed = QStringLiteral("Ha re a kgona ho bula mantswe: {error}"),
          .empty = QStringLiteral("Ha o so be le mantswe — tseba la hao la pele hantle!")}},
    };
    // A reference to the static is returned, so callers share one table and never copy it per
    // lookup.
    return content;
}

// Gives the add-or-finish form's texts. The form reads the Assigned or New variant of the title,
// intro and save label depending on which of the two cases it is showing.
const LocalizedMap<AddVocabWordScreenContent> &addVocabWordScreenContent()
{
    // Each questions list fills a std::array of kVocabQuestionCount entries, in the same order as
    // the VocabAnswers fields: word, meaning, example, sees, hears, feels, word location, speaker.
    // A list shorter than eight leaves its last entries as empty strings. A list longer than eight
    // fails to compile. Reordering the list would put labels over the wrong answers.
    static const LocalizedMap<AddVocabWordScreenContent> content{
        {QStringLiteral("en"),
         {.notSignedIn = QStringLiteral("You're in test-run mode — sign up or log in with a real account to save."),
          .saveFailed = QStringLiteral("Could not save: {error}"),
          .titleAssigned = QStringLiteral("Finish this word"),
          .titleNew = QStringLiteral("Add a word"),
          .introAssigned = QStringLiteral(
              "Your teacher or parent assigned this word — fill in the rest below to master it."),
          .introNew = QStringLiteral("Use the form below to add a new word to your list"),
          .questions = {QStringLiteral("Word"), QStringLiteral("Meaning"), QStringLiteral("Example sentence"),
                        QStringLiteral("What do you see?"), QStringLiteral("What do you hear?"),
                        QStringLiteral("What do you feel?"), QStringLiteral("Where in the example is the word?"),
                        QStringLiteral("Who is saying the word?")},
          .required = QStringLiteral("Please answer this question"),
          .hint = QStringLiteral("Type here..."),
          .saveAssigned = QStringLiteral("Save word"),
          .saveNew = QStringLiteral("Add word"),
          .askNilo = QStringLiteral("Ask Nilo for help")}},
        {QStringLiteral("es"),
         {.notSignedIn = QStringLiteral("Estás en modo de prueba: regístrate o inicia sesión con una cuenta real "
                                        "para guardar."),
          .saveFailed = QStringLiteral("No se pudo guardar: {error}"),
          .titleAssigned = QStringLiteral("Termina esta palabra"),
          .titleNew = QStringLiteral("Añade una palabra"),
          .introAssigned = QStringLiteral("Tu profesor o tu padre o madre te asignó esta palabra: completa el resto "
                                          "abajo para dominarla."),
          .introNew = QStringLiteral("Usa el formulario de abajo para añadir una palabra nueva a tu lista"),
          .questions = {QStringLiteral("Palabra"), QStringLiteral("Significado"), QStringLiteral("Oración de ejemplo"),
                        QStringLiteral("¿Qué ves?"), QStringLiteral("¿Qué oyes?"), QStringLiteral("¿Qué sientes?"),
                        QStringLiteral("¿Dónde está la palabra en el ejemplo?"),
                        QStringLiteral("¿Quién dice la palabra?")},
          .required = QStringLiteral("Responde esta pregunta, por favor"),
          .hint = QStringLiteral("Escribe aquí..."),
          .saveAssigned = QStringLiteral("Guardar palabra"),
          .saveNew = QStringLiteral("Añadir palabra"),
          .askNilo = QStringLiteral("Pídele ayuda a Nilo")}},
        {QStringLiteral("af"),
         {.notSignedIn = QStringLiteral("Jy is in toetslopie-modus — registreer of meld aan met 'n regte rekening "
                                        "om te stoor."),
          .saveFailed = QStringLiteral("Kon nie stoor nie: {error}"),
          .titleAssigned = QStringLiteral("Voltooi hierdie woord"),
          .titleNew = QStringLiteral("Voeg 'n woord by"),
          .introAssigned = QStringLiteral("Jou onderwyser of ouer het vir jou hierdie woord gegee — vul die res "
                                          "hieronder in om dit te bemeester."),
          .introNew = QStringLiteral("Gebruik die vorm hieronder om 'n nuwe woord by jou lys te voeg"),
          .questions = {QStringLiteral("Woord"), QStringLiteral("Betekenis"), QStringLiteral("Voorbeeldsin"),
                        QStringLiteral("Wat sien jy?"), QStringLiteral("Wat hoor jy?"), QStringLiteral("Wat voel jy?"),
                        QStringLiteral("Waar in die voorbeeld is die woord?"), QStringLiteral("Wie sê die woord?")},
          .required = QStringLiteral("Beantwoord asseblief hierdie vraag"),
          .hint = QStringLiteral("Tik hier..."),
          .saveAssigned = QStringLiteral("Stoor woord"),
          .saveNew = QStringLiteral("Voeg woord by"),
          .askNilo = QStringLiteral("Vra Nilo om hulp")}},
        {QStringLiteral("zu"),
         {.notSignedIn = QStringLiteral("Usesimeni sokuzama — bhalisa noma ungene nge-akhawunti yangempela "
                                        "ukuze ulondoloze."),
          .saveFailed = QStringLiteral("Ayikwazanga ukulondoloza: {error}"),
          .titleAssigned = QStringLiteral("Qedela leli gama"),
          .titleNew = QStringLiteral("Engeza igama"),
          .introAssigned = QStringLiteral("Uthisha wakho noma umzali wakho ukwabele leli gama — gcwalisa okusele "
                                          "ngezansi ukuze ulazi kahle."),
          .introNew = QStringLiteral("Sebenzisa ifomu elingezansi ukuze wengeze igama elisha ohlwini lwakho"),
          .questions = {QStringLiteral("Igama"), QStringLiteral("Incazelo"), QStringLiteral("Umusho oyisibonelo"),
                        QStringLiteral("Ubona ini?"), QStringLiteral("Uzwa ini?"), QStringLiteral("Uzizwa kanjani?"),
                        QStringLiteral("Likuphi igama esibonelweni?"), QStringLiteral("Ubani osho leli gama?")},
          .required = QStringLiteral("Sicela uphendule lo mbuzo"),
          .hint = QStringLiteral("Bhala lapha..."),
          .saveAssigned = QStringLiteral("Londoloza igama"),
          .saveNew = QStringLiteral("Engeza igama"),
          .askNilo = QStringLiteral("Cela usizo ku-Nilo")}},
        {QStringLiteral("st"),
         {.notSignedIn = QStringLiteral("O sebedisa teko feela — ingodise kapa o kene ka akhaonto ya nnete hore o "
                                        "boloke."),
          .saveFailed = QStringLiteral("Ha re a kgona ho boloka: {error}"),
          .titleAssigned = QStringLiteral("Qetela lentswe lena"),
          .titleNew = QStringLiteral("Kenya lentswe"),
          .introAssigned = QStringLiteral("Titjhere kapa motswadi wa hao o o abetse lentswe lena — tlatsa tse setseng "
                                          "ka tlase hore o le tsebe hantle."),
          .introNew = QStringLiteral("Sebedisa foromo e ka tlase ho kenya lentswe le letjha lenaneng la hao"),
          .questions = {QStringLiteral("Lentswe"), QStringLiteral("Moelelo"), QStringLiteral("Polelo ya mohlala"),
                        QStringLiteral("O bona eng?"), QStringLiteral("O utlwa eng?"), QStringLiteral("O ikutlwa jwang?"),
                        QStringLiteral("Lentswe le hokae polelong ya mohlala?"),
                        QStringLiteral("Ke mang ya buang lentswe lena?")},
          .required = QStringLiteral("Ka kopo araba potso ena"),
          .hint = QStringLiteral("Ngola mona..."),
          .saveAssigned = QStringLiteral("Boloka lentswe"),
          .saveNew = QStringLiteral("Kenya lentswe"),
          .askNilo = QStringLiteral("Kopa Nilo hore a o thuse")}},
    };
    // Returned by reference, like the other two tables.
    return content;
}

// Gives the detail screen's texts. It holds only a title and two messages, because the section
// labels come from the form's question list.
const LocalizedMap<VocabWordDetailScreenContent> &vocabWordDetailScreenContent()
{
    // Uses the same five language codes as the other two maps, so a language that exists in one
    // table exists in all three.
    static const LocalizedMap<VocabWordDetailScreenContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Word"),
          .notFound = QStringLiteral("Word not found."),
          .loadFailed = QStringLiteral("Could not load: {error}")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Palabra"),
          .notFound = QStringLiteral("No se encontró la palabra."),
          .loadFailed = QStringLiteral("No se pudo cargar: {error}")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Woord"),
          .notFound = QStringLiteral("Woord nie gevind nie."),
          .loadFailed = QStringLiteral("Kon nie laai nie: {error}")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Igama"),
          .notFound = QStringLiteral("Igama alitholakalanga."),
          .loadFailed = QStringLiteral("Ayikwazanga ukulayisha: {error}")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Lentswe"),
          .notFound = QStringLiteral("Lentswe ha le a fumanwa."),
          .loadFailed = QStringLiteral("Ha re a kgona ho bula: {error}")}},
    };
    // The table lives until program exit.
    return content;
}

} // namespace lumivra
