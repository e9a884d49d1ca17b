#include "features/parent/children/content/DeleteChildAccountContent.h"

namespace lumivra {

// The typed word stays "DELETE" in every language: the check compares against it.
const LocalizedMap<DeleteChildAccountContent> &deleteChildAccountContent()
{
    static const LocalizedMap<DeleteChildAccountContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Delete a child's account"), QStringLiteral("No children linked to your account."),
          QStringLiteral("Choose which child's account to permanently delete. This removes all of their data and "
                         "cancels their subscription if they have one."),
          QStringLiteral("Could not load: "), QStringLiteral("Code: "), QStringLiteral("Delete {name}'s account?"),
          QStringLiteral("This permanently deletes their account and all of their data — beliefs, vocab words, "
                         "homework, messages, and everything else. If they have an active subscription, it will be "
                         "cancelled immediately. This cannot be undone."),
          QStringLiteral("Type DELETE to confirm"), QStringLiteral("DELETE"), QStringLiteral("Cancel"),
          QStringLiteral("Delete"), QStringLiteral("Could not delete this account."),
          QStringLiteral("{name}'s account has been deleted.")}},
        {QStringLiteral("es"),
         {QStringLiteral("Eliminar la cuenta de un hijo"), QStringLiteral("No hay hijos vinculados a tu cuenta."),
          QStringLiteral("Elige qué cuenta de tu hijo quieres eliminar para siempre. Se borrarán todos sus datos y "
                         "se cancelará su suscripción si tiene una."),
          QStringLiteral("No se pudo cargar: "), QStringLiteral("Código: "),
          QStringLiteral("¿Eliminar la cuenta de {name}?"),
          QStringLiteral("Esto elimina para siempre su cuenta y todos sus datos: creencias, palabras de vocabulario, "
                         "tareas, mensajes y todo lo demás. Si tiene una suscripción activa, se cancelará de "
                         "inmediato. No se puede deshacer."),
          QStringLiteral("Escribe DELETE para confirmar"), QStringLiteral("DELETE"), QStringLiteral("Cancelar"),
          QStringLiteral("Eliminar"), QStringLiteral("No se pudo eliminar esta cuenta."),
          QStringLiteral("Se ha eliminado la cuenta de {name}.")}},
        {QStringLiteral("af"),
         {QStringLiteral("Skrap 'n kind se rekening"), QStringLiteral("Geen kinders is aan jou rekening gekoppel nie."),
          QStringLiteral("Kies watter kind se rekening jy permanent wil skrap. Dit verwyder al hul data en kanselleer "
                         "hul intekening as hulle een het."),
          QStringLiteral("Kon nie laai nie: "), QStringLiteral("Kode: "), QStringLiteral("Skrap {name} se rekening?"),
          QStringLiteral("Dit skrap hul rekening en al hul data permanent — oortuigings, woordeskatwoorde, huiswerk, "
                         "boodskappe en alles anders. As hulle 'n aktiewe intekening het, word dit onmiddellik "
                         "gekanselleer. Dit kan nie ongedaan gemaak word nie."),
          QStringLiteral("Tik DELETE om te bevestig"), QStringLiteral("DELETE"), QStringLiteral("Kanselleer"),
          QStringLiteral("Skrap"), QStringLiteral("Kon nie hierdie rekening skrap nie."),
          QStringLiteral("{name} se rekening is geskrap.")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Susa i-akhawunti yengane"), QStringLiteral("Azikho izingane ezixhunywe ku-akhawunti yakho."),
          QStringLiteral("Khetha ukuthi i-akhawunti yiyiphi ingane ofuna ukuyisusa unomphela. Lokhu kususa yonke "
                         "imininingwane yayo futhi kukhansele okubhalisile kwayo uma kukhona."),
          QStringLiteral("Asikwazanga ukulayisha: "), QStringLiteral("Ikhodi: "),
          QStringLiteral("Susa i-akhawunti ka-{name}?"),
          QStringLiteral("Lokhu kususa unomphela i-akhawunti yayo nayo yonke imininingwane yayo — izinkolelo, "
                         "amagama esilulumagama, umsebenzi wasekhaya, imilayezo, nakho konke okunye. Uma inokubhalisile "
                         "okusebenzayo, kuzokhanselwa ngokushesha. Lokhu akukwazi ukuhlehliswa."),
          QStringLiteral("Bhala u-DELETE ukuze uqinisekise"), QStringLiteral("DELETE"), QStringLiteral("Khansela"),
          QStringLiteral("Susa"), QStringLiteral("Asikwazanga ukususa le akhawunti."),
          QStringLiteral("I-akhawunti ka-{name} isusiwe.")}},
        {QStringLiteral("st"),
         {QStringLiteral("Hlakola akhaonto ya ngwana"), QStringLiteral("Ha ho bana ba hokahantsweng le akhaonto ya hao."),
          QStringLiteral("Kgetha hore na ke akhaonto ya ngwana ofe eo o batlang ho e hlakola ka ho sa feleng. Sena se "
                         "tlosa tlhahisoleseding yohle ya hae mme se hlakola peeletso ya hae haeba a e na le yona."),
          QStringLiteral("Ha re a kgona ho laela: "), QStringLiteral("Khoutu: "),
          QStringLiteral("Hlakola akhaonto ya {name}?"),
          QStringLiteral("Sena se hlakola ka ho sa feleng akhaonto ya hae le tlhahisoleseding yohle ya hae — "
                         "ditumelo, mantswe a pokello ya mantswe, mosebetsi wa lapeng, melaetsa, le tse ding tsohle. "
                         "Haeba a na le peeletso e sebetsang, e tla hlakolwa hanghang. Sena se ke ke sa etsollwa."),
          QStringLiteral("Ngola DELETE ho netefatsa"), QStringLiteral("DELETE"), QStringLiteral("Khansela"),
          QStringLiteral("Hlakola"), QStringLiteral("Ha re a kgona ho hlakola akhaonto ena."),
          QStringLiteral("Akhaonto ya {name} e hlakotswe.")}},
    };
    return content;
}

} // namespace lumivra
