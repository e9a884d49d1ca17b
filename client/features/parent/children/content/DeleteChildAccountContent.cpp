/*
 * Holds the strings for deleting a child's account, keyed by language code. There is one record
 * each for en, es, af, zu and st, and every record fills all thirteen fields of
 * DeleteChildAccountContent. deleteChildAccountContent() builds the map once and hands it out by
 * reference, so every caller reads the same table. dialogTitle and success carry a literal {name}
 * token that nothing here replaces; whatever shows them must put the child's name in its place.
 * confirmPrompt is translated around an untranslated confirmWord, so the prompt always names the
 * exact word the user has to type.
 */
#include "features/parent/children/content/DeleteChildAccountContent.h"

namespace lumivra {

// The typed word stays "DELETE" in every language: the check compares against it.
const LocalizedMap<DeleteChildAccountContent> &deleteChildAccountContent()
{
    // A function-local static is built on the first call only, and C++ runs that first
    // initialization once even if several threads call at the same moment. Each record uses
    // designated initializers, which must follow the struct's declaration order. A field left out
    // becomes an empty QString with no compile error, so a new field in the header needs a string
    // added to each of the five records. Keys are bare two-letter codes, so a code such as "es_ES"
    // matches no key in this map.
    static const LocalizedMap<DeleteChildAccountContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Delete a child's account"),
          .empty = QStringLiteral("No children linked to your account."),
          .explanation = QStringLiteral("Choose which child's account to permanently delete. This removes all of their data and "
                                        "cancels their subscription if they have one."),
          .loadFailurePrefix = QStringLiteral("Could not load: "),
          .codePrefix = QStringLiteral("Code: "),
          .dialogTitle = QStringLiteral("Delete {name}'s account?"),
          .dialogBody = QStringLiteral("This permanently deletes their account and all of their data — beliefs, vocab words, "
                                       "homework, messages, and everything else. If they have an active subscription, it will be "
                                       "cancelled immediately. This cannot be undone."),
          .confirmPrompt = QStringLiteral("Type DELETE to confirm"),
          .confirmWord = QStringLiteral("DELETE"),
          .cancel = QStringLiteral("Cancel"),
          .deleteButton = QStringLiteral("Delete"),
          .failure = QStringLiteral("Could not delete this account."),
          .success = QStringLiteral("{name}'s account has been deleted.")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Eliminar la cuenta de un hijo"),
          .empty = QStringLiteral("No hay hijos vinculados a tu cuenta."),
          .explanation = QStringLiteral("Elige qué cuenta de tu hijo quieres eliminar para siempre. Se borrarán todos sus datos y "
                                        "se cancelará su suscripción si tiene una."),
          .loadFailurePrefix = QStringLiteral("No se pudo cargar: "),
          .codePrefix = QStringLiteral("Código: "),
          .dialogTitle = QStringLiteral("¿Eliminar la cuenta de {name}?"),
          .dialogBody = QStringLiteral("Esto elimina para siempre su cuenta y todos sus datos: creencias, palabras de vocabulario, "
                                       "tareas, mensajes y todo lo demás. Si tiene una suscripción activa, se cancelará de "
                                       "inmediato. No se puede deshacer."),
          .confirmPrompt = QStringLiteral("Escribe DELETE para confirmar"),
          .confirmWord = QStringLiteral("DELETE"),
          .cancel = QStringLiteral("Cancelar"),
          .deleteButton = QStringLiteral("Eliminar"),
          .failure = QStringLiteral("No se pudo eliminar esta cuenta."),
          .success = QStringLiteral("Se ha eliminado la cuenta de {name}.")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Skrap 'n kind se rekening"),
          .empty = QStringLiteral("Geen kinders is aan jou rekening gekoppel nie."),
          .explanation = QStringLiteral("Kies watter kind se rekening jy permanent wil skrap. Dit verwyder al hul data en kanselleer "
                                        "hul intekening as hulle een het."),
          .loadFailurePrefix = QStringLiteral("Kon nie laai nie: "),
          .codePrefix = QStringLiteral("Kode: "),
          .dialogTitle = QStringLiteral("Skrap {name} se rekening?"),
          .dialogBody = QStringLiteral("Dit skrap hul rekening en al hul data permanent — oortuigings, woordeskatwoorde, huiswerk, "
                                       "boodskappe en alles anders. As hulle 'n aktiewe intekening het, word dit onmiddellik "
                                       "gekanselleer. Dit kan nie ongedaan gemaak word nie."),
          .confirmPrompt = QStringLiteral("Tik DELETE om te bevestig"),
          .confirmWord = QStringLiteral("DELETE"),
          .cancel = QStringLiteral("Kanselleer"),
          .deleteButton = QStringLiteral("Skrap"),
          .failure = QStringLiteral("Kon nie hierdie rekening skrap nie."),
          .success = QStringLiteral("{name} se rekening is geskrap.")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Susa i-akhawunti yengane"),
          .empty = QStringLiteral("Azikho izingane ezixhunywe ku-akhawunti yakho."),
          .explanation = QStringLiteral("Khetha ukuthi i-akhawunti yiyiphi ingane ofuna ukuyisusa unomphela. Lokhu kususa yonke "
                                        "imininingwane yayo futhi kukhansele okubhalisile kwayo uma kukhona."),
          .loadFailurePrefix = QStringLiteral("Asikwazanga ukulayisha: "),
          .codePrefix = QStringLiteral("Ikhodi: "),
          .dialogTitle = QStringLiteral("Susa i-akhawunti ka-{name}?"),
          .dialogBody = QStringLiteral("Lokhu kususa unomphela i-akhawunti yayo nayo yonke imininingwane yayo — izinkolelo, "
                                       "amagama esilulumagama, umsebenzi wasekhaya, imilayezo, nakho konke okunye. Uma inokubhalisile "
                                       "okusebenzayo, kuzokhanselwa ngokushesha. Lokhu akukwazi ukuhlehliswa."),
          .confirmPrompt = QStringLiteral("Bhala u-DELETE ukuze uqinisekise"),
          .confirmWord = QStringLiteral("DELETE"),
          .cancel = QStringLiteral("Khansela"),
          .deleteButton = QStringLiteral("Susa"),
          .failure = QStringLiteral("Asikwazanga ukususa le akhawunti."),
          .success = QStringLiteral("I-akhawunti ka-{name} isusiwe.")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Hlakola akhaonto ya ngwana"),
          .empty = QStringLiteral("Ha ho bana ba hokahantsweng le akhaonto ya hao."),
          .explanation = QStringLiteral("Kgetha hore na ke akhaonto ya ngwana ofe eo o batlang ho e hlakola ka ho sa feleng. Sena se "
                                        "tlosa tlhahisoleseding yohle ya hae mme se hlakola peeletso ya hae haeba a e na le yona."),
          .loadFailurePrefix = QStringLiteral("Ha re a kgona ho laela: "),
          .codePrefix = QStringLiteral("Khoutu: "),
          .dialogTitle = QStringLiteral("Hlakola akhaonto ya {name}?"),
          .dialogBody = QStringLiteral("Sena se hlakola ka ho sa feleng akhaonto ya hae le tlhahisoleseding yohle ya hae — "
                                       "ditumelo, mantswe a pokello ya mantswe, mosebetsi wa lapeng, melaetsa, le tse ding tsohle. "
                                       "Haeba a na le peeletso e sebetsang, e tla hlakolwa hanghang. Sena se ke ke sa etsollwa."),
          .confirmPrompt = QStringLiteral("Ngola DELETE ho netefatsa"),
          .confirmWord = QStringLiteral("DELETE"),
          .cancel = QStringLiteral("Khansela"),
          .deleteButton = QStringLiteral("Hlakola"),
          .failure = QStringLiteral("Ha re a kgona ho hlakola akhaonto ena."),
          .success = QStringLiteral("Akhaonto ya {name} e hlakotswe.")}},
    };
    // Returns a reference to the static rather than a copy, so the table outlives every caller and
    // references taken from it stay valid until program exit.
    return content;
}

} // namespace lumivra
