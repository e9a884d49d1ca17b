#include "features/shared/account/content/DeleteAccountContent.h"

namespace lumivra {

const LocalizedMap<DeleteAccountContent> &deleteAccountContent()
{
    static const LocalizedMap<DeleteAccountContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Delete account"),
          QStringLiteral("You're in test-run mode — there's no real account to delete."),
          QStringLiteral("This permanently deletes your account and all of your data — beliefs, vocab words, homework, "
                         "messages, and everything else. If you have an active subscription, it will be cancelled "
                         "immediately. This cannot be undone."),
          QStringLiteral("Type DELETE to confirm"), QStringLiteral("DELETE"),
          QStringLiteral("Could not delete your account. Please try again."),
          QStringLiteral("Permanently delete my account")}},
        {QStringLiteral("es"),
         {QStringLiteral("Eliminar cuenta"),
          QStringLiteral("Estás en modo de prueba: no hay ninguna cuenta real que eliminar."),
          QStringLiteral("Esto elimina de forma permanente tu cuenta y todos tus datos: creencias, palabras de "
                         "vocabulario, tareas, mensajes y todo lo demás. Si tienes una suscripción activa, se "
                         "cancelará de inmediato. Esta acción no se puede deshacer."),
          QStringLiteral("Escribe DELETE para confirmar"), QStringLiteral("DELETE"),
          QStringLiteral("No se pudo eliminar tu cuenta. Inténtalo de nuevo."),
          QStringLiteral("Eliminar mi cuenta para siempre")}},
        {QStringLiteral("af"),
         {QStringLiteral("Skrap rekening"),
          QStringLiteral("Jy is in toetslopie-modus — daar is geen regte rekening om te skrap nie."),
          QStringLiteral("Dit skrap jou rekening en al jou data permanent — oortuigings, woordeskatwoorde, huiswerk, "
                         "boodskappe en alles anders. As jy 'n aktiewe intekening het, word dit onmiddellik "
                         "gekanselleer. Dit kan nie ongedaan gemaak word nie."),
          QStringLiteral("Tik DELETE om te bevestig"), QStringLiteral("DELETE"),
          QStringLiteral("Kon nie jou rekening skrap nie. Probeer asseblief weer."),
          QStringLiteral("Skrap my rekening permanent")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Susa i-akhawunti"),
          QStringLiteral("Usesimweni sokuhlola — ayikho i-akhawunti yangempela ongayisusa."),
          QStringLiteral("Lokhu kususa unomphela i-akhawunti yakho nayo yonke imininingwane yakho — izinkolelo, "
                         "amagama esilulumagama, umsebenzi wesikole wasekhaya, imilayezo, nakho konke okunye. Uma "
                         "unokubhalisela okusebenzayo, kuzokhanselwa ngokushesha. Lokhu akunakuhlehliswa."),
          QStringLiteral("Thayipha u-DELETE ukuze uqinisekise"), QStringLiteral("DELETE"),
          QStringLiteral("Asikwazanga ukususa i-akhawunti yakho. Sicela uzame futhi."),
          QStringLiteral("Susa i-akhawunti yami unomphela")}},
        {QStringLiteral("st"),
         {QStringLiteral("Hlakola akhaonto"),
          QStringLiteral("O mokgweng wa teko — ha ho na akhaonto ya nnete e ka hlakolwang."),
          QStringLiteral("Sena se hlakola akhaonto ya hao le dintlha tsohle tsa hao ka ho sa feleng — ditumelo, "
                         "mantswe a pokello ya mantswe, mosebetsi wa sekolo wa lapeng, melaetsa, le tsohle tse ding. "
                         "Haeba o na le peeletso e sebetsang, e tla hlakolwa hanghang. Sena se ke ke sa kgutliswa."),
          QStringLiteral("Ngola DELETE ho netefatsa"), QStringLiteral("DELETE"),
          QStringLiteral("Ha re a kgona ho hlakola akhaonto ya hao. Ka kopo leka hape."),
          QStringLiteral("Hlakola akhaonto ya ka ka ho sa feleng")}},
    };
    return content;
}

} // namespace lumivra
