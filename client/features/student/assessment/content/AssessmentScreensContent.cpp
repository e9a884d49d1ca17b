/*
 * Holds the localized labels for the self-assessment menu and quiz screens in two maps keyed by
 * language code. Each accessor builds its map once, as a function-local static, on the first call.
 * It then returns a const reference, so every caller shares the same strings. Texts with {count}
 * or {number} put the token where each language needs it, so callers must replace the token rather
 * than append a number.
 */
#include "features/student/assessment/content/AssessmentScreensContent.h"

namespace lumivra {

// Five entries, "en", "es", "af", "zu" and "st", the same codes the catalog locale table uses.
// Replacing {count} with 10 gives "10 questions" in the en entry but "imibuzo engu-10" in the zu
// entry. The number comes first in one and last in the other.
const LocalizedMap<AssessmentMenuScreenContent> &assessmentMenuScreenContent()
{
    // Designated initializers must follow the member order of AssessmentMenuScreenContent.
    // Reordering that struct's fields means reordering the designators in every entry here too.
    static const LocalizedMap<AssessmentMenuScreenContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Self Assessments"),
          .pick = QStringLiteral("Pick one below to get started."),
          .questionCount = QStringLiteral("{count} questions")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Autoevaluaciones"),
          .pick = QStringLiteral("Elige una de abajo para empezar."),
          .questionCount = QStringLiteral("{count} preguntas")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Selfassesserings"),
          .pick = QStringLiteral("Kies een hieronder om te begin."),
          .questionCount = QStringLiteral("{count} vrae")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Ukuzihlola"),
          .pick = QStringLiteral("Khetha esisodwa ngezansi ukuze uqale."),
          .questionCount = QStringLiteral("imibuzo engu-{count}")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Boitekolo"),
          .pick = QStringLiteral("Kgetha e le nngwe ka tlase hore o qale."),
          .questionCount = QStringLiteral("dipotso tse {count}")}},
    };
    // The language guarantees that a function-local static is initialized once, even when the
    // first calls run concurrently. The returned reference stays valid for the rest of the
    // program.
    return content;
}

// lowEnd and highEnd label the two ends of the 1 to 10 rating slider. Their wording matches each
// catalog's instructions, where 1 is very hard and 10 is very easy. outOf100 labels a total whose
// top is kAssessmentMaxScore.
const LocalizedMap<AssessmentQuizScreenContent> &assessmentQuizScreenContent()
{
    // Each entry sets all ten fields in declaration order. notFoundTitle, notFound and backToMenu
    // belong to the view for a key that names no test. Replacing {number} in questionLabel with 3
    // gives "QUESTION 3" in en and "UMBUZO 3" in zu.
    static const LocalizedMap<AssessmentQuizScreenContent> content{
        {QStringLiteral("en"),
         {.seeResult = QStringLiteral("See my result"),
          .outOf100 = QStringLiteral("OUT OF 100"),
          .retake = QStringLiteral("Retake this test"),
          .tryAnother = QStringLiteral("Try another test"),
          .questionLabel = QStringLiteral("QUESTION {number}"),
          .lowEnd = QStringLiteral("1 · very hard"),
          .highEnd = QStringLiteral("10 · very easy"),
          .notFoundTitle = QStringLiteral("Test not found"),
          .notFound = QStringLiteral("We couldn't find that self-assessment."),
          .backToMenu = QStringLiteral("See all self-assessments")}},
        {QStringLiteral("es"),
         {.seeResult = QStringLiteral("Ver mi resultado"),
          .outOf100 = QStringLiteral("DE 100"),
          .retake = QStringLiteral("Repetir este test"),
          .tryAnother = QStringLiteral("Hacer otro test"),
          .questionLabel = QStringLiteral("PREGUNTA {number}"),
          .lowEnd = QStringLiteral("1 · muy difícil"),
          .highEnd = QStringLiteral("10 · muy fácil"),
          .notFoundTitle = QStringLiteral("Test no encontrado"),
          .notFound = QStringLiteral("No hemos encontrado esa autoevaluación."),
          .backToMenu = QStringLiteral("Ver todas las autoevaluaciones")}},
        {QStringLiteral("af"),
         {.seeResult = QStringLiteral("Wys my uitslag"),
          .outOf100 = QStringLiteral("UIT 100"),
          .retake = QStringLiteral("Doen hierdie toets weer"),
          .tryAnother = QStringLiteral("Probeer 'n ander toets"),
          .questionLabel = QStringLiteral("VRAAG {number}"),
          .lowEnd = QStringLiteral("1 · baie moeilik"),
          .highEnd = QStringLiteral("10 · baie maklik"),
          .notFoundTitle = QStringLiteral("Toets nie gevind nie"),
          .notFound = QStringLiteral("Ons kon nie daardie selfassessering kry nie."),
          .backToMenu = QStringLiteral("Sien al die selfassesserings")}},
        {QStringLiteral("zu"),
         {.seeResult = QStringLiteral("Bona umphumela wami"),
          .outOf100 = QStringLiteral("KWANGU-100"),
          .retake = QStringLiteral("Phinda lesi sivivinyo"),
          .tryAnother = QStringLiteral("Zama esinye isivivinyo"),
          .questionLabel = QStringLiteral("UMBUZO {number}"),
          .lowEnd = QStringLiteral("1 · kunzima kakhulu"),
          .highEnd = QStringLiteral("10 · kulula kakhulu"),
          .notFoundTitle = QStringLiteral("Isivivinyo asitholakalanga"),
          .notFound = QStringLiteral("Asikwazanga ukuthola lolu hlu lokuzihlola."),
          .backToMenu = QStringLiteral("Bona konke ukuzihlola")}},
        {QStringLiteral("st"),
         {.seeResult = QStringLiteral("Bona sephetho sa ka"),
          .outOf100 = QStringLiteral("HO TSWA HO 100"),
          .retake = QStringLiteral("Etsa teko ena hape"),
          .tryAnother = QStringLiteral("Leka teko e nngwe"),
          .questionLabel = QStringLiteral("POTSO {number}"),
          .lowEnd = QStringLiteral("1 · thata haholo"),
          .highEnd = QStringLiteral("10 · bonolo haholo"),
          .notFoundTitle = QStringLiteral("Teko ha e a fumanwa"),
          .notFound = QStringLiteral("Ha re a fumana boitekolo boo."),
          .backToMenu = QStringLiteral("Bona boitekolo bohle")}},
    };
    // Returns the same map on every call after the first.
    return content;
}

} // namespace lumivra
