/*
 * Provides the delete-account screen's texts for five language codes in one table that is built on
 * first use and shared by reference.
 */
#include "features/shared/account/content/DeleteAccountContent.h"

namespace lumivra {

const LocalizedMap<DeleteAccountContent> &deleteAccountContent()
{
    // Designated initialisers follow the field order of DeleteAccountContent, and a field left out
    // would be empty. The function-local static is built once and lives until exit.
    static const LocalizedMap<DeleteAccountContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Delete account"),
          .testRunMessage = QStringLiteral("You're in test-run mode — there's no real account to delete."),
          .warning = QStringLiteral("This permanently deletes your account and all of your data — beliefs, vocab words, homework, "
                                    "messages, and everything else. If you have an active subscription, it will be cancelled "
                                    "immediately. This cannot be undone."),
          .confirmLabel = QStringLiteral("Type DELETE to confirm"),
          .confirmWord = QStringLiteral("DELETE"),
          .failure = QStringLiteral("Could not delete your account. Please try again."),
          .button = QStringLiteral("Permanently delete my account")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Eliminar cuenta"),
          .testRunMessage = QStringLiteral("Estás en modo de prueba: no hay ninguna cuenta real que eliminar."),
          .warning = QStringLiteral("Esto elimina de forma permanente tu cuenta y todos tus datos: creencias, palabras de "
                                    "vocabulario, tareas, mensajes y todo lo demás. Si tienes una suscripción activa, se "
                                    "cancelará de inmediato. Esta acción no se puede deshacer."),
          .confirmLabel = QStringLiteral("Escribe DELETE para confirmar"),
          .confirmWord = QStringLiteral("DELETE"),
          .failure = QStringLiteral("No se pudo eliminar tu cuenta. Inténtalo de nuevo."),
          .button = QStringLiteral("Eliminar mi cuenta para siempre")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Skrap rekening"),
          .testRunMessage = QStringLiteral("Jy is in toetslopie-modus — daar is geen regte rekening om te skrap nie."),
          .warning = QStringLiteral("Dit skrap jou rekening en al jou data permanent — oortuigings, woordeskatwoorde, huiswerk, "
                                    "boodskappe en alles anders. As jy 'n aktiewe intekening het, word dit onmiddellik "
                                    "gekanselleer. Dit kan nie ongedaan gemaak word nie."),
          .confirmLabel = QStringLiteral("Tik DELETE om te bevestig"),
          .confirmWord = QStringLiteral("DELETE"),
          .failure = QStringLiteral("Kon nie jou rekening skrap nie. Probeer asseblief weer."),
          .button = QStringLiteral("Skrap my rekening permanent")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Susa i-akhawunti"),
          .testRunMessage = QStringLiteral("Usesimweni sokuhlola — ayikho i-akhawunti yangempela ongayisusa."),
          .warning = QStringLiteral("Lokhu kususa unomphela i-akhawunti yakho nayo yonke imininingwane yakho — izinkolelo, "
                                    "amagama esilulumagama, umsebenzi wesikole wasekhaya, imilayezo, nakho konke okunye. Uma "
                                    "unokubhalisela okusebenzayo, kuzokhanselwa ngokushesha. Lokhu akunakuhlehliswa."),
          .confirmLabel = QStringLiteral("Thayipha u-DELETE ukuze uqinisekise"),
          .confirmWord = QStringLiteral("DELETE"),
          .failure = QStringLiteral("Asikwazanga ukususa i-akhawunti yakho. Sicela uzame futhi."),
          .button = QStringLiteral("Susa i-akhawunti yami unomphela")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Hlakola akhaonto"),
          .testRunMessage = QStringLiteral("O mokgweng wa teko — ha ho na akhaonto ya nnete e ka hlakolwang."),
          .warning = QStringLiteral("Sena se hlakola akhaonto ya hao le dintlha tsohle tsa hao ka ho sa feleng — ditumelo, "
                                    "mantswe a pokello ya mantswe, mosebetsi wa sekolo wa lapeng, melaetsa, le tsohle tse ding. "
                                    "Haeba o na le peeletso e sebetsang, e tla hlakolwa hanghang. Sena se ke ke sa kgutliswa."),
          .confirmLabel = QStringLiteral("Ngola DELETE ho netefatsa"),
          .confirmWord = QStringLiteral("DELETE"),
          .failure = QStringLiteral("Ha re a kgona ho hlakola akhaonto ya hao. Ka kopo leka hape."),
          .button = QStringLiteral("Hlakola akhaonto ya ka ka ho sa feleng")}},
    };
    // Returns the shared table; the screen copies out one language with localized().
    return content;
}

} // namespace lumivra
