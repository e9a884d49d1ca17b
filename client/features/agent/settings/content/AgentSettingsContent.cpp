/*
 * Holds the agent settings screen's texts in English, Spanish, Afrikaans, Zulu and Sesotho, keyed
 * by language code and built once on first use.
 */
#include "features/agent/settings/content/AgentSettingsContent.h"

namespace lumivra {

// Every locale entry must supply all sixteen strings. A shorter list value-initializes the
// trailing members to empty QStrings, and the screen would then show blank labels with no compile
// error.
const LocalizedMap<AgentSettingsContent> &agentSettingsContent()
{
    // Entries use positional aggregate initialization, so each list must follow
    // AgentSettingsContent's declaration order. For example, the fifth string, "Bank details, tax
    // forms, agent code", lands in manageAccountSubtitle, and the sixth and seventh are the signed
    // and unsigned contract titles. All members are QString, so reordering or inserting a struct
    // field would shift every text to the wrong row without any compiler error. The static is
    // built once, with thread-safe initialization.
    static const LocalizedMap<AgentSettingsContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Settings"), QStringLiteral("Account & compliance"), QStringLiteral("Language"),
          QStringLiteral("Manage account"), QStringLiteral("Bank details, tax forms, agent code"),
          QStringLiteral("Referral agreement (signed)"), QStringLiteral("Sign referral agreement"),
          QStringLiteral("View or re-sign your contract"), QStringLiteral("Required to earn commission"),
          QStringLiteral("Upgrade plan"), QStringLiteral("Change password"), QStringLiteral("Support"),
          QStringLiteral("FAQs"), QStringLiteral("Suggestions box"), QStringLiteral("Delete account"),
          QStringLiteral("Log out")}},
        {QStringLiteral("es"),
         {QStringLiteral("Ajustes"), QStringLiteral("Cuenta y cumplimiento"), QStringLiteral("Idioma"),
          QStringLiteral("Gestionar cuenta"), QStringLiteral("Datos bancarios, formularios fiscales, código de agente"),
          QStringLiteral("Acuerdo de referidos (firmado)"), QStringLiteral("Firmar el acuerdo de referidos"),
          QStringLiteral("Ver o volver a firmar tu contrato"), QStringLiteral("Necesario para ganar comisiones"),
          QStringLiteral("Mejorar plan"), QStringLiteral("Cambiar contraseña"), QStringLiteral("Soporte"),
          QStringLiteral("Preguntas frecuentes"), QStringLiteral("Buzón de sugerencias"),
          QStringLiteral("Eliminar cuenta"), QStringLiteral("Cerrar sesión")}},
        {QStringLiteral("af"),
         {QStringLiteral("Instellings"), QStringLiteral("Rekening & nakoming"), QStringLiteral("Taal"),
          QStringLiteral("Bestuur rekening"), QStringLiteral("Bankbesonderhede, belastingvorms, agentkode"),
          QStringLiteral("Verwysingsooreenkoms (onderteken)"), QStringLiteral("Onderteken verwysingsooreenkoms"),
          QStringLiteral("Bekyk of onderteken jou kontrak weer"), QStringLiteral("Nodig om kommissie te verdien"),
          QStringLiteral("Gradeer plan op"), QStringLiteral("Verander wagwoord"), QStringLiteral("Ondersteuning"),
          QStringLiteral("Gereelde vrae"), QStringLiteral("Voorstelbus"), QStringLiteral("Skrap rekening"),
          QStringLiteral("Teken uit")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Izilungiselelo"), QStringLiteral("I-akhawunti nokuthobela imithetho"),
          QStringLiteral("Ulimi"), QStringLiteral("Phatha i-akhawunti"),
          QStringLiteral("Imininingwane yebhange, amafomu entela, ikhodi yomenzeli"),
          QStringLiteral("Isivumelwano sokudlulisela (sisayiniwe)"), QStringLiteral("Sayina isivumelwano sokudlulisela"),
          QStringLiteral("Buka noma uphinde usayine inkontileka yakho"),
          QStringLiteral("Kuyadingeka ukuze uthole ikhomishini"), QStringLiteral("Thuthukisa uhlelo"),
          QStringLiteral("Shintsha iphasiwedi"), QStringLiteral("Usizo"), QStringLiteral("Imibuzo evame ukubuzwa"),
          QStringLiteral("Ibhokisi leziphakamiso"), QStringLiteral("Susa i-akhawunti"), QStringLiteral("Phuma")}},
        {QStringLiteral("st"),
         {QStringLiteral("Disetting"), QStringLiteral("Akhaonte le ho latela melao"), QStringLiteral("Puo"),
          QStringLiteral("Laola akhaonte"), QStringLiteral("Dintlha tsa banka, difomo tsa lekgetho, khoutu ya moemedi"),
          QStringLiteral("Tumellano ya ho romela (e saennwe)"), QStringLiteral("Saena tumellano ya ho romela"),
          QStringLiteral("Sheba kapa o saene konteraka ya hao hape"),
          QStringLiteral("E a hlokahala ho fumana khomishene"), QStringLiteral("Ntlafatsa moralo"),
          QStringLiteral("Fetola phasewete"), QStringLiteral("Tshehetso"), QStringLiteral("Dipotso tse botswang hangata"),
          QStringLiteral("Lebokose la ditlhahiso"), QStringLiteral("Hlakola akhaonte"), QStringLiteral("Tswa")}},
    };
    // The returned reference points at the static and stays valid for the rest of the program.
    return content;
}

} // namespace lumivra
