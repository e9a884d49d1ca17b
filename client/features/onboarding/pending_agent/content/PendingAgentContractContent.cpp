/*
 * Holds the pending-agent screen's texts in a static table keyed by language code: en, es, af, zu
 * and st. PendingAgentContractScreen reads one entry for its title, heading, body, card heading
 * and language row label. It shows noDetails instead when no sign-up was passed. The other row
 * labels come from the sign-up screen's table, not from here.
 */
#include "features/onboarding/pending_agent/content/PendingAgentContractContent.h"

namespace lumivra {

// Returns a reference to a function-local static. C++ builds it once on the first call, even if
// calls race, and the reference stays valid for the whole run.
const LocalizedMap<PendingAgentContractContent> &pendingAgentContractContent()
{
    // Designated initialisers must follow PendingAgentContractContent's field order, or the build
    // fails. A field left out of an entry would show as an empty QString for that language, so
    // each entry here sets all six.
    static const LocalizedMap<PendingAgentContractContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Referral Agreement"),
          .heading = QStringLiteral("Your account has been created"),
          .body = QStringLiteral("The Referral Agreement comes next. Once you have read and signed it here, your agent "
                                 "profile is set up with the details below."),
          .detailsHeading = QStringLiteral("Your sign-up details"),
          .languageLabel = QStringLiteral("Language"),
          .noDetails = QStringLiteral("No sign-up details were passed on. Please sign up again to become an agent.")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Acuerdo de Referidos"),
          .heading = QStringLiteral("Tu cuenta se ha creado"),
          .body = QStringLiteral("Lo siguiente es el Acuerdo de Referidos. Cuando lo hayas leído y firmado aquí, tu perfil de "
                                 "agente se creará con los datos de abajo."),
          .detailsHeading = QStringLiteral("Tus datos de registro"),
          .languageLabel = QStringLiteral("Idioma"),
          .noDetails = QStringLiteral("No se recibieron datos de registro. Regístrate de nuevo para convertirte en agente.")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Verwysingsooreenkoms"),
          .heading = QStringLiteral("Jou rekening is geskep"),
          .body = QStringLiteral("Die Verwysingsooreenkoms kom volgende. Sodra jy dit hier gelees en onderteken het, word jou "
                                 "agentprofiel met die besonderhede hieronder opgestel."),
          .detailsHeading = QStringLiteral("Jou registrasiebesonderhede"),
          .languageLabel = QStringLiteral("Taal"),
          .noDetails = QStringLiteral("Geen registrasiebesonderhede is oorgedra nie. Registreer asseblief weer om 'n agent te word.")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Isivumelwano Sokudlulisela"),
          .heading = QStringLiteral("I-akhawunti yakho idaliwe"),
          .body = QStringLiteral("Okulandelayo yiSivumelwano Sokudlulisela. Uma usufundile futhi wasisayina lapha, iphrofayela "
                                 "yakho yomenzeli izosethwa ngemininingwane engezansi."),
          .detailsHeading = QStringLiteral("Imininingwane yakho yokubhalisa"),
          .languageLabel = QStringLiteral("Ulimi"),
          .noDetails = QStringLiteral("Ayikho imininingwane yokubhalisa edluliselwe. Sicela ubhalise futhi ukuze ube ngumenzeli.")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Tumellano ya Phetisetso"),
          .heading = QStringLiteral("Akhaonto ya hao e entswe"),
          .body = QStringLiteral("Ho latela Tumellano ya Phetisetso. Ha o se o e badile mme o e saenne mona, profaele ya hao ya "
                                 "moemedi e tla thehwa ka dintlha tse ka tlase."),
          .detailsHeading = QStringLiteral("Dintlha tsa hao tsa ngodiso"),
          .languageLabel = QStringLiteral("Puo"),
          .noDetails = QStringLiteral("Ha ho dintlha tsa ngodiso tse fetisitsweng. Ka kopo ngodisa hape ho ba moemedi.")}},
    };
    // The same map is returned on every call; it is const, so readers cannot alter the texts
    // another screen sees.
    return content;
}

} // namespace lumivra
