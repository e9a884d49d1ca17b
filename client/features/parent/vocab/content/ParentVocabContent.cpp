/*
 * Holds the Add Vocab screen's texts in five languages, each keyed by its language code, for the
 * screen to pick through localized().
 */
#include "features/parent/vocab/content/ParentVocabContent.h"

namespace lumivra {

const LocalizedMap<ParentVocabContent> &parentVocabContent()
{
    // The function-local static is built once on the first call and lives until program exit, so
    // the references handed out stay valid. The designated initializers must follow the field
    // order of ParentVocabContent, and each of the five entries sets the same nine fields.
    static const LocalizedMap<ParentVocabContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Add Vocab"),
          .intro = QStringLiteral("Assign a word for your child to learn using the Understanding Strategy."),
          .success = QStringLiteral("Word assigned!"),
          .noChildren = QStringLiteral("Add a child first to assign words."),
          .loadFailed = QStringLiteral("Could not load children: "),
          .child = QStringLiteral("Child"),
          .word = QStringLiteral("Word"),
          .meaning = QStringLiteral("Meaning (optional)"),
          .assign = QStringLiteral("Assign word")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Añadir vocabulario"),
          .intro = QStringLiteral("Asigna una palabra para que tu hijo la aprenda con la estrategia de comprensión."),
          .success = QStringLiteral("¡Palabra asignada!"),
          .noChildren = QStringLiteral("Primero añade a un hijo para asignarle palabras."),
          .loadFailed = QStringLiteral("No se pudieron cargar los hijos: "),
          .child = QStringLiteral("Hijo o hija"),
          .word = QStringLiteral("Palabra"),
          .meaning = QStringLiteral("Significado (opcional)"),
          .assign = QStringLiteral("Asignar palabra")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Voeg woordeskat by"),
          .intro = QStringLiteral("Gee 'n woord vir jou kind om met die begripstrategie te leer."),
          .success = QStringLiteral("Woord gegee!"),
          .noChildren = QStringLiteral("Voeg eers 'n kind by om woorde te gee."),
          .loadFailed = QStringLiteral("Kon nie kinders laai nie: "),
          .child = QStringLiteral("Kind"),
          .word = QStringLiteral("Woord"),
          .meaning = QStringLiteral("Betekenis (opsioneel)"),
          .assign = QStringLiteral("Gee woord")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Engeza Amagama"),
          .intro = QStringLiteral("Nikeza ingane yakho igama ezolifunda ngeSu Lokuqonda."),
          .success = QStringLiteral("Igama linikeziwe!"),
          .noChildren = QStringLiteral("Qala ngokwengeza ingane ukuze unikeze amagama."),
          .loadFailed = QStringLiteral("Ayikwazanga ukulayisha izingane: "),
          .child = QStringLiteral("Ingane"),
          .word = QStringLiteral("Igama"),
          .meaning = QStringLiteral("Incazelo (uma uthanda)"),
          .assign = QStringLiteral("Nikeza igama")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Kenya Mantswe"),
          .intro = QStringLiteral("Abela ngwana wa hao lentswe leo a tla le ithuta ka Leano la ho Utlwisisa."),
          .success = QStringLiteral("Lentswe le abetswe!"),
          .noChildren = QStringLiteral("Kenya ngwana pele hore o abe mantswe."),
          .loadFailed = QStringLiteral("Ha re a kgona ho bula bana: "),
          .child = QStringLiteral("Ngwana"),
          .word = QStringLiteral("Lentswe"),
          .meaning = QStringLiteral("Moelelo (ha o rata)"),
          .assign = QStringLiteral("Aba lentswe")}},
    };
    // Returned by reference, so every caller shares this one map.
    return content;
}

} // namespace lumivra
