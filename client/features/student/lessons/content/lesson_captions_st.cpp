/*
 * Holds the Sesotho lesson captions as a constant array of seven entries, returned by
 * content_st::lessonCaptions. Like the Afrikaans and Spanish tables, it has no phonics or reading
 * entry, so those two lessons take their caption from the English table.
 */
#include "features/student/lessons/content/LessonCaptionContent.h"

namespace lumivra::content_st {

namespace {
// Each description is one string literal split across lines, which the compiler joins into one.
// The lessonId values are compared exactly against catalog ids, so they must stay untranslated and
// match the catalog spelling.
constexpr LessonCaption kCaptions[] = {
    {.lessonId = "beliefs",
     .title = "Ditumelo",
     .description = "Ithute kamoo ditumelo tseo o nang le tsona ka wena di ahwang kateng, ha o a tswalwa le tsona — le kamoo o ka "
                    "ahang tse o thusang ho fihlella ho hongata."},
    {.lessonId = "brain_and_mind",
     .title = "Boko le Kelello",
     .description = "Fumana kamoo boko ba hao le kelello ya hao di sebetsang mmoho kateng e le hore o ithute kapele mme o hopole "
                    "seo o ithutang sona."},
    {.lessonId = "reading_and_conceptualizing",
     .title = "Ho Bala le ho Bopa Mehopolo",
     .description = "Ithute ho fetola mantswe ao o a balang hore e be ditshwantsho kelellong ya hao, e le hore o utlwisise mme o "
                    "hopole seo o se balang — eseng feela ho bitsa melumo."},
    {.lessonId = "understanding_strategy",
     .title = "Leano la ho Utlwisisa",
     .description = "Mokgwa wa mehato e 8 wa ho tseba hantle lentswe lefe kapa lefe, lereo kapa letshwao le o thibelang, e le "
                    "hore ho se be letho leo o le balang kapa o le utlwang le o ferekanyang nako e telele."},
    {.lessonId = "virtual_reading",
     .title = "Ho Bala ka Ditshwantsho tsa Kelello",
     .description = "Mokgwa wa mehato e 4 wa ho bala ntho hang feela mme o e hopole — o fetola ditshwantsho tsa kelello hore e be "
                    "mehopolo e ruileng e sebedisang dikutlo tsohle."},
    {.lessonId = "how_to_revise",
     .title = "Kamoo o ka Phetang Dithuto",
     .description = "Leano la ho pheta dithuto le tsepamisang maikutlo hantle ho seo o so se tsebeng, e le hore nako ya hao ya ho "
                    "ithuta e sebetse hantle mme matshwao a hao a ntlafale."},
    {.lessonId = "how_to_learn_anything",
     .title = "Kamoo o ka Ithutang Eng kapa Eng",
     .description = "Mokgwa wa mehato e 7 oo o ka o sebedisang thutong efe kapa efe — dipalo, saense, dipuo kapa nalane — ho e "
                    "ithuta kapele le ho e hopola nako e telele."},
};
} // namespace

// The returned span refers to the static array, so it stays valid after the call and needs no
// copy.
LessonCaptionTable lessonCaptions()
{
    return kCaptions;
}

} // namespace lumivra::content_st
