#include "features/onboarding/pending_agent/content/PendingAgentContractContent.h"

namespace lumivra {

const LocalizedMap<PendingAgentContractContent> &pendingAgentContractContent()
{
    static const LocalizedMap<PendingAgentContractContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Referral Agreement"), QStringLiteral("Your account has been created"),
          QStringLiteral("The Referral Agreement comes next. Once you have read and signed it here, your agent "
                         "profile is set up with the details below."),
          QStringLiteral("Your sign-up details"), QStringLiteral("Language"),
          QStringLiteral("No sign-up details were passed on. Please sign up again to become an agent.")}},
        {QStringLiteral("es"),
         {QStringLiteral("Acuerdo de Referidos"), QStringLiteral("Tu cuenta se ha creado"),
          QStringLiteral("Lo siguiente es el Acuerdo de Referidos. Cuando lo hayas leído y firmado aquí, tu perfil de "
                         "agente se creará con los datos de abajo."),
          QStringLiteral("Tus datos de registro"), QStringLiteral("Idioma"),
          QStringLiteral("No se recibieron datos de registro. Regístrate de nuevo para convertirte en agente.")}},
        {QStringLiteral("af"),
         {QStringLiteral("Verwysingsooreenkoms"), QStringLiteral("Jou rekening is geskep"),
          QStringLiteral("Die Verwysingsooreenkoms kom volgende. Sodra jy dit hier gelees en onderteken het, word jou "
                         "agentprofiel met die besonderhede hieronder opgestel."),
          QStringLiteral("Jou registrasiebesonderhede"), QStringLiteral("Taal"),
          QStringLiteral("Geen registrasiebesonderhede is oorgedra nie. Registreer asseblief weer om 'n agent te word.")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Isivumelwano Sokudlulisela"), QStringLiteral("I-akhawunti yakho idaliwe"),
          QStringLiteral("Okulandelayo yiSivumelwano Sokudlulisela. Uma usufundile futhi wasisayina lapha, iphrofayela "
                         "yakho yomenzeli izosethwa ngemininingwane engezansi."),
          QStringLiteral("Imininingwane yakho yokubhalisa"), QStringLiteral("Ulimi"),
          QStringLiteral("Ayikho imininingwane yokubhalisa edluliselwe. Sicela ubhalise futhi ukuze ube ngumenzeli.")}},
        {QStringLiteral("st"),
         {QStringLiteral("Tumellano ya Phetisetso"), QStringLiteral("Akhaonto ya hao e entswe"),
          QStringLiteral("Ho latela Tumellano ya Phetisetso. Ha o se o e badile mme o e saenne mona, profaele ya hao ya "
                         "moemedi e tla thehwa ka dintlha tse ka tlase."),
          QStringLiteral("Dintlha tsa hao tsa ngodiso"), QStringLiteral("Puo"),
          QStringLiteral("Ha ho dintlha tsa ngodiso tse fetisitsweng. Ka kopo ngodisa hape ho ba moemedi.")}},
    };
    return content;
}

} // namespace lumivra
