/*
 * Keeps the link request card's texts in five languages, in a map keyed by language code that is
 * built once and handed out by reference. The card picks one entry by the current locale's code
 * and fills the {name} and {class} placeholders itself.
 */
#include "features/student/links/content/LinkRequestsContent.h"

namespace lumivra {

const LocalizedMap<LinkRequestsContent> &linkRequestsContent()
{
    // This function-local static is built on the first call, once and thread-safely, and lives
    // until the program ends. Every entry sets all ten fields; a field left out of a designated
    // initializer would silently be an empty QString. Keep {name} and {class} spelled exactly so
    // in each translation, because the card substitutes them by those keys; the words around them
    // may move, as in the Zulu "U-{name}". Each answerFailed ends in a colon and a space because
    // the card appends the error text directly after it.
    static const LocalizedMap<LinkRequestsContent> content{
        {QStringLiteral("en"),
         {.heading = QStringLiteral("Someone wants to link with you"),
          .parentAsks = QStringLiteral("{name} wants to link with you as your parent. They will see your progress and your messages."),
          .classAsks = QStringLiteral("{name} wants to add you to the class {class}."),
          .schoolAsks = QStringLiteral("{name} wants to add you to their school."),
          .safetyHint = QStringLiteral("Only accept people you know. If you're not sure, ask a grown-up you trust."),
          .accept = QStringLiteral("Accept"),
          .decline = QStringLiteral("Decline"),
          .accepted = QStringLiteral("You're now linked with {name}."),
          .declined = QStringLiteral("You declined the request."),
          .answerFailed = QStringLiteral("Could not send your answer: ")}},
        {QStringLiteral("es"),
         {.heading = QStringLiteral("Alguien quiere vincularse contigo"),
          .parentAsks = QStringLiteral("{name} quiere vincularse contigo como tu padre o madre. Verá tu progreso y tus mensajes."),
          .classAsks = QStringLiteral("{name} quiere añadirte a la clase {class}."),
          .schoolAsks = QStringLiteral("{name} quiere añadirte a su escuela."),
          .safetyHint = QStringLiteral("Acepta solo a personas que conoces. Si no estás seguro, pregunta a un adulto de confianza."),
          .accept = QStringLiteral("Aceptar"),
          .decline = QStringLiteral("Rechazar"),
          .accepted = QStringLiteral("Ya estás vinculado con {name}."),
          .declined = QStringLiteral("Rechazaste la solicitud."),
          .answerFailed = QStringLiteral("No se pudo enviar tu respuesta: ")}},
        {QStringLiteral("af"),
         {.heading = QStringLiteral("Iemand wil met jou koppel"),
          .parentAsks = QStringLiteral("{name} wil as jou ouer met jou koppel. Hulle sal jou vordering en jou boodskappe sien."),
          .classAsks = QStringLiteral("{name} wil jou by die klas {class} voeg."),
          .schoolAsks = QStringLiteral("{name} wil jou by hul skool voeg."),
          .safetyHint = QStringLiteral("Aanvaar net mense wat jy ken. As jy nie seker is nie, vra 'n grootmens wat jy vertrou."),
          .accept = QStringLiteral("Aanvaar"),
          .decline = QStringLiteral("Weier"),
          .accepted = QStringLiteral("Jy is nou met {name} gekoppel."),
          .declined = QStringLiteral("Jy het die versoek geweier."),
          .answerFailed = QStringLiteral("Kon nie jou antwoord stuur nie: ")}},
        {QStringLiteral("zu"),
         {.heading = QStringLiteral("Kukhona ofuna ukuxhumana nawe"),
          .parentAsks = QStringLiteral("U-{name} ufuna ukuxhumana nawe njengomzali wakho. Uzobona intuthuko yakho nemiyalezo yakho."),
          .classAsks = QStringLiteral("U-{name} ufuna ukukufaka ekilasini elithi {class}."),
          .schoolAsks = QStringLiteral("U-{name} ufuna ukukufaka esikoleni sakhe."),
          .safetyHint = QStringLiteral("Yamukela kuphela abantu obaziyo. Uma ungenasiqiniseko, buza umuntu omdala omethembayo."),
          .accept = QStringLiteral("Yamukela"),
          .decline = QStringLiteral("Yenqaba"),
          .accepted = QStringLiteral("Manje usuxhumene no-{name}."),
          .declined = QStringLiteral("Usenqabile isicelo."),
          .answerFailed = QStringLiteral("Asikwazanga ukuthumela impendulo yakho: ")}},
        {QStringLiteral("st"),
         {.heading = QStringLiteral("Ho na le motho ya batlang ho hokahana le wena"),
          .parentAsks = QStringLiteral("{name} o batla ho hokahana le wena jwalo ka motswadi wa hao. O tla bona tswelopele ya hao le "
                                       "melaetsa ya hao."),
          .classAsks = QStringLiteral("{name} o batla ho o kenya tlelaseng ya {class}."),
          .schoolAsks = QStringLiteral("{name} o batla ho o kenya sekolong sa hae."),
          .safetyHint = QStringLiteral("Amohela feela batho bao o ba tsebang. Haeba o sa kgolwe, botsa motho e moholo eo o mo tshepang."),
          .accept = QStringLiteral("Amohela"),
          .decline = QStringLiteral("Hana"),
          .accepted = QStringLiteral("Jwale o hokahane le {name}."),
          .declined = QStringLiteral("O hanne kopo."),
          .answerFailed = QStringLiteral("Ha re a kgona ho romela karabo ya hao: ")}},
    };
    // Callers get a reference to this one map, not a copy. Adding a language means adding one more
    // keyed entry with all fields set.
    return content;
}

} // namespace lumivra
