/*
 * Holds the account screen's fixed texts for each supported language code, built once and shared
 * by reference; every entry fills the same heading, payout, save and onboarding texts by
 * designated initializer.
 */
#include "features/agent/account/content/AgentBankDetailsContent.h"

namespace lumivra {

// Returns the same map on every call, so callers may keep the reference. Choosing the entry for
// the interface language is left to the caller, as the ledger screen does with localized() and the
// current language code.
const LocalizedMap<AgentBankDetailsContent> &agentBankDetailsContent()
{
    // A function-local static is constructed on the first call, with thread-safe initialisation
    // guaranteed since C++11, and lives until program exit. Designated initializers must follow
    // the struct's declaration order, so a field added to AgentBankDetailsContent must take the
    // same place in every entry here or the build fails. Fields an entry does not name are
    // value-initialised, which for QString means empty. The loadFailed and saveFailed texts end in
    // a colon and a space so a message can follow them directly. Adjacent literals inside
    // QStringLiteral join into one string at compile time, which lets the long onboarding bodies
    // span lines.
    static const LocalizedMap<AgentBankDetailsContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Manage account"),
          .payoutHeading = QStringLiteral("Payout & tax details"),
          .payoutExplainer = QStringLiteral("We need this on file before your commission can be processed and paid out."),
          .bankLabel = QStringLiteral("Bank account number"),
          .routingLabel = QStringLiteral("Routing / ACH / SWIFT details"),
          .taxNumberLabel = QStringLiteral("Tax number"),
          .saved = QStringLiteral("Saved!"),
          .save = QStringLiteral("Save"),
          .loadFailed = QStringLiteral("Could not load: "),
          .saveFailed = QStringLiteral("Could not save: "),
          .onboardingTitle = QStringLiteral("One more step to finish signing up"),
          .onboardingBody = QStringLiteral("Fill in your payout & tax details below and save to continue — you'll then be "
                                           "able to subscribe to Platinum and access the rest of the Agent portal.")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Gestionar cuenta"),
          .payoutHeading = QStringLiteral("Datos de pago e impuestos"),
          .payoutExplainer = QStringLiteral("Necesitamos estos datos antes de poder procesar y pagarte tu comisión."),
          .bankLabel = QStringLiteral("Número de cuenta bancaria"),
          .routingLabel = QStringLiteral("Datos de ruta / ACH / SWIFT"),
          .taxNumberLabel = QStringLiteral("Número de identificación fiscal"),
          .saved = QStringLiteral("¡Guardado!"),
          .save = QStringLiteral("Guardar"),
          .loadFailed = QStringLiteral("No se pudo cargar: "),
          .saveFailed = QStringLiteral("No se pudo guardar: "),
          .onboardingTitle = QStringLiteral("Un paso más para terminar tu registro"),
          .onboardingBody = QStringLiteral("Completa abajo tus datos de pago e impuestos y guárdalos para continuar; "
                                           "después podrás suscribirte a Platinum y usar el resto del portal de agente.")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Bestuur rekening"),
          .payoutHeading = QStringLiteral("Betalings- en belastingbesonderhede"),
          .payoutExplainer = QStringLiteral("Ons het dit nodig voordat jou kommissie verwerk en uitbetaal kan word."),
          .bankLabel = QStringLiteral("Bankrekeningnommer"),
          .routingLabel = QStringLiteral("Roeterings- / ACH- / SWIFT-besonderhede"),
          .taxNumberLabel = QStringLiteral("Belastingnommer"),
          .saved = QStringLiteral("Gestoor!"),
          .save = QStringLiteral("Stoor"),
          .loadFailed = QStringLiteral("Kon nie laai nie: "),
          .saveFailed = QStringLiteral("Kon nie stoor nie: "),
          .onboardingTitle = QStringLiteral("Nog een stap om jou registrasie klaar te maak"),
          .onboardingBody = QStringLiteral("Vul jou betalings- en belastingbesonderhede hieronder in en stoor om voort te "
                                           "gaan — dan kan jy op Platinum inteken en die res van die Agentportaal gebruik.")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Phatha i-akhawunti"),
          .payoutHeading = QStringLiteral("Imininingwane yokukhokhelwa neyentela"),
          .payoutExplainer = QStringLiteral("Sidinga lokhu ngaphambi kokuthi ikhomishini yakho icutshungulwe futhi ikhokhwe."),
          .bankLabel = QStringLiteral("Inombolo ye-akhawunti yasebhange"),
          .routingLabel = QStringLiteral("Imininingwane ye-routing / ACH / SWIFT"),
          .taxNumberLabel = QStringLiteral("Inombolo yentela"),
          .saved = QStringLiteral("Kulondoloziwe!"),
          .save = QStringLiteral("Londoloza"),
          .loadFailed = QStringLiteral("Akukwazekanga ukulayisha: "),
          .saveFailed = QStringLiteral("Akukwazekanga ukulondoloza: "),
          .onboardingTitle = QStringLiteral("Kusele isinyathelo esisodwa ukuqeda ukubhalisa"),
          .onboardingBody = QStringLiteral("Gcwalisa imininingwane yakho yokukhokhelwa neyentela ngezansi bese "
                                           "uyalondoloza ukuze uqhubeke — ngemva kwalokho uzokwazi ukubhalisela i-Platinum "
                                           "futhi usebenzise yonke Iphothali Yomenzeli.")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Laola akhaonto"),
          .payoutHeading = QStringLiteral("Dintlha tsa tefo le lekgetho"),
          .payoutExplainer = QStringLiteral("Re hloka sena pele khomishene ya hao e ka sebetswa le ho lefuwa."),
          .bankLabel = QStringLiteral("Nomoro ya akhaonto ya banka"),
          .routingLabel = QStringLiteral("Dintlha tsa routing / ACH / SWIFT"),
          .taxNumberLabel = QStringLiteral("Nomoro ya lekgetho"),
          .saved = QStringLiteral("E bolokilwe!"),
          .save = QStringLiteral("Boloka"),
          .loadFailed = QStringLiteral("Ha e a kgona ho jarolla: "),
          .saveFailed = QStringLiteral("Ha e a kgona ho boloka: "),
          .onboardingTitle = QStringLiteral("Ho setse mohato o le mong ho qeta ho ngodisa"),
          .onboardingBody = QStringLiteral("Tlatsa dintlha tsa hao tsa tefo le lekgetho ka tlase mme o boloke ho tswela "
                                           "pele — ka mora moo o tla kgona ho ingodisetsa Platinum le ho sebedisa Potale ya "
                                           "Moemedi kaofela.")}},
    };
    // Keys are two-letter language codes for English, Spanish, Afrikaans, Zulu and Sesotho. The
    // same five codes key the commission ledger texts, so a new language has to be added to both
    // maps. What a code absent from this map falls back to is decided by the lookup, not here.
    return content;
}

} // namespace lumivra
