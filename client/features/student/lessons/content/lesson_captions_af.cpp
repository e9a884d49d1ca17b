/*
 * Holds the Afrikaans lesson titles and descriptions as a constant array, returned as a span by
 * content_af::lessonCaptions. It has seven entries; phonics and reading are absent, so captionText
 * finds nothing here for them and goes on to the English table.
 */
#include "features/student/lessons/content/LessonCaptionContent.h"

namespace lumivra::content_af {

namespace {
// Each lessonId must equal a catalog id byte for byte, because captionIn compares exact UTF-8. A
// misspelled id makes that lesson fall back to English without any error. Entry order does not
// matter to the lookup.
constexpr LessonCaption kCaptions[] = {
    {.lessonId = "beliefs",
     .title = "Oortuigings",
     .description = "Leer hoe die oortuigings wat jy oor jouself het, gebou word en nie aangebore is nie — en hoe om oortuigings "
                    "te bou wat jou help om meer te bereik."},
    {.lessonId = "brain_and_mind",
     .title = "Brein en verstand",
     .description = "Ontdek hoe jou brein en jou verstand saamwerk sodat jy vinniger kan leer en kan onthou wat jy studeer."},
    {.lessonId = "reading_and_conceptualizing",
     .title = "Lees en konseptualiseer",
     .description = "Leer om die woorde wat jy lees in prente in jou kop te omskep, sodat jy verstaan en onthou wat jy lees — nie "
                    "net die klanke uitspreek nie."},
    {.lessonId = "understanding_strategy",
     .title = "Die begripstrategie",
     .description = "'n Metode van 8 stappe om enige woord, term of simbool wat jou terughou, te bemeester, sodat niks wat jy lees "
                    "of hoor lank verwarrend bly nie."},
    {.lessonId = "virtual_reading",
     .title = "Virtuele lees",
     .description = "'n Metode van 4 stappe om iets een keer te lees en dit te onthou — jy maak van prente in jou kop ryk "
                    "herinneringe vir al jou sintuie."},
    {.lessonId = "how_to_revise",
     .title = "Hoe om te hersien",
     .description = "'n Gefokusde hersieningstrategie wat presies mik op wat jy nog nie weet nie, sodat jou studietyd verder strek "
                    "en jou punte verbeter."},
    {.lessonId = "how_to_learn_anything",
     .title = "Hoe om enigiets te leer",
     .description = "'n Universele metode van 7 stappe wat jy op enige vak kan toepas — wiskunde, wetenskap, tale of geskiedenis — "
                    "om dit vinniger te leer en langer te onthou."},
};
} // namespace

// The span covers the whole static array, so it stays valid for the program's life and its size
// follows the number of entries.
LessonCaptionTable lessonCaptions()
{
    return kCaptions;
}

} // namespace lumivra::content_af
