#include "features/student/lessons/content/LessonCaptionContent.h"

namespace lumivra::content_af {

namespace {
constexpr LessonCaption kCaptions[] = {
    {"beliefs", "Oortuigings",
     "Leer hoe die oortuigings wat jy oor jouself het, gebou word en nie aangebore is nie — en hoe om oortuigings "
     "te bou wat jou help om meer te bereik."},
    {"brain_and_mind", "Brein en verstand",
     "Ontdek hoe jou brein en jou verstand saamwerk sodat jy vinniger kan leer en kan onthou wat jy studeer."},
    {"reading_and_conceptualizing", "Lees en konseptualiseer",
     "Leer om die woorde wat jy lees in prente in jou kop te omskep, sodat jy verstaan en onthou wat jy lees — nie "
     "net die klanke uitspreek nie."},
    {"understanding_strategy", "Die begripstrategie",
     "'n Metode van 8 stappe om enige woord, term of simbool wat jou terughou, te bemeester, sodat niks wat jy lees "
     "of hoor lank verwarrend bly nie."},
    {"virtual_reading", "Virtuele lees",
     "'n Metode van 4 stappe om iets een keer te lees en dit te onthou — jy maak van prente in jou kop ryk "
     "herinneringe vir al jou sintuie."},
    {"how_to_revise", "Hoe om te hersien",
     "'n Gefokusde hersieningstrategie wat presies mik op wat jy nog nie weet nie, sodat jou studietyd verder strek "
     "en jou punte verbeter."},
    {"how_to_learn_anything", "Hoe om enigiets te leer",
     "'n Universele metode van 7 stappe wat jy op enige vak kan toepas — wiskunde, wetenskap, tale of geskiedenis — "
     "om dit vinniger te leer en langer te onthou."},
};
} // namespace

LessonCaptionTable lessonCaptions()
{
    return kCaptions;
}

} // namespace lumivra::content_af
