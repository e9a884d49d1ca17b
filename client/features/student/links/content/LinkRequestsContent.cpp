#include "features/student/links/content/LinkRequestsContent.h"

namespace lumivra {

const LocalizedMap<LinkRequestsContent> &linkRequestsContent()
{
    static const LocalizedMap<LinkRequestsContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Someone wants to link with you"),
          QStringLiteral("{name} wants to link with you as your parent. They will see your progress and your messages."),
          QStringLiteral("{name} wants to add you to the class {class}."),
          QStringLiteral("{name} wants to add you to their school."),
          QStringLiteral("Only accept people you know. If you're not sure, ask a grown-up you trust."),
          QStringLiteral("Accept"), QStringLiteral("Decline"), QStringLiteral("You're now linked with {name}."),
          QStringLiteral("You declined the request."), QStringLiteral("Could not send your answer: ")}},
        {QStringLiteral("es"),
         {QStringLiteral("Alguien quiere vincularse contigo"),
          QStringLiteral("{name} quiere vincularse contigo como tu padre o madre. Verá tu progreso y tus mensajes."),
          QStringLiteral("{name} quiere añadirte a la clase {class}."),
          QStringLiteral("{name} quiere añadirte a su escuela."),
          QStringLiteral("Acepta solo a personas que conoces. Si no estás seguro, pregunta a un adulto de confianza."),
          QStringLiteral("Aceptar"), QStringLiteral("Rechazar"), QStringLiteral("Ya estás vinculado con {name}."),
          QStringLiteral("Rechazaste la solicitud."), QStringLiteral("No se pudo enviar tu respuesta: ")}},
        {QStringLiteral("af"),
         {QStringLiteral("Iemand wil met jou koppel"),
          QStringLiteral("{name} wil as jou ouer met jou koppel. Hulle sal jou vordering en jou boodskappe sien."),
          QStringLiteral("{name} wil jou by die klas {class} voeg."),
          QStringLiteral("{name} wil jou by hul skool voeg."),
          QStringLiteral("Aanvaar net mense wat jy ken. As jy nie seker is nie, vra 'n grootmens wat jy vertrou."),
          QStringLiteral("Aanvaar"), QStringLiteral("Weier"), QStringLiteral("Jy is nou met {name} gekoppel."),
          QStringLiteral("Jy het die versoek geweier."), QStringLiteral("Kon nie jou antwoord stuur nie: ")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Kukhona ofuna ukuxhumana nawe"),
          QStringLiteral("U-{name} ufuna ukuxhumana nawe njengomzali wakho. Uzobona intuthuko yakho nemiyalezo yakho."),
          QStringLiteral("U-{name} ufuna ukukufaka ekilasini elithi {class}."),
          QStringLiteral("U-{name} ufuna ukukufaka esikoleni sakhe."),
          QStringLiteral("Yamukela kuphela abantu obaziyo. Uma ungenasiqiniseko, buza umuntu omdala omethembayo."),
          QStringLiteral("Yamukela"), QStringLiteral("Yenqaba"), QStringLiteral("Manje usuxhumene no-{name}."),
          QStringLiteral("Usenqabile isicelo."), QStringLiteral("Asikwazanga ukuthumela impendulo yakho: ")}},
        {QStringLiteral("st"),
         {QStringLiteral("Ho na le motho ya batlang ho hokahana le wena"),
          QStringLiteral("{name} o batla ho hokahana le wena jwalo ka motswadi wa hao. O tla bona tswelopele ya hao le "
                         "melaetsa ya hao."),
          QStringLiteral("{name} o batla ho o kenya tlelaseng ya {class}."),
          QStringLiteral("{name} o batla ho o kenya sekolong sa hae."),
          QStringLiteral("Amohela feela batho bao o ba tsebang. Haeba o sa kgolwe, botsa motho e moholo eo o mo tshepang."),
          QStringLiteral("Amohela"), QStringLiteral("Hana"), QStringLiteral("Jwale o hokahane le {name}."),
          QStringLiteral("O hanne kopo."), QStringLiteral("Ha re a kgona ho romela karabo ya hao: ")}},
    };
    return content;
}

} // namespace lumivra
