/*
 * Holds the Spanish wording of the referral agreement screen in the same struct as the other
 * locales, field for field, and hands it out by reference to the "es" entry of contract.cpp's
 * table.
 */
#include "features/agent/contract/content/ContractContent.h"

namespace lumivra::content_es {

namespace {
// The {step}, {total} and {name} placeholders keep exactly the spelling used in the other locales,
// and only the words around them are translated. signFailed and finishFailed keep the trailing
// colon and space that the other locales have, which leaves room for text joined after them.
// Members must stay in declaration order or the designated initializers will not compile.
constexpr AgentContractScreenContent kScreen = {
    .title = "Acuerdo de referidos",
    .testRunNotice = "Estás en modo de prueba: regístrate o inicia sesión con una cuenta real para firmar.",
    .signFailed = "No se ha podido firmar el acuerdo: ",
    .stepOf = "Paso {step} de {total}",
    .execute = "Formalizar el acuerdo",
    .continueButton = "Continuar",
    .welcome = "Bienvenido",
    .welcomeIntro = "Introduce tus datos para completar el Acuerdo de referidos. Este acuerdo se aplica estés donde "
                    "estés: tu Territorio es simplemente el país desde el que nos dices que operas.",
    .legalNameLabel = "Nombre legal",
    .emailLabel = "Correo electrónico",
    .phoneLabel = "Teléfono",
    .addressLabel = "Dirección física",
    .territoryLabel = "País o territorio desde el que operas",
    .signTitle = "Firmar el acuerdo",
    .signSubtitle = "Formalización del Acuerdo de referidos",
    .signLabel = "Escribe tu nombre legal completo para firmar",
    .signHint = "Thandiwe Jane Mokoena",
    .signNote = "Al firmar, confirmas que has leído y aceptas las 18 secciones del Acuerdo de referidos de Vey tal "
                "como se presentan.",
    .acknowledge = "He leído y acepto estas secciones.",
    .signedTitle = "Acuerdo firmado",
    .signedBody = "Tu Acuerdo de referidos de Vey ya está formalizado y listo para que lo guardes.",
    .viewPdf = "Ver o descargar el PDF",
    .continuePortal = "Continuar a tu portal",
    .finishing = "Terminando de configurar tu cuenta…",
    .finishFailed = "No se ha podido terminar de configurar tu cuenta: ",
    .retry = "Reintentar",
    .needDetails = "Escribe tu nombre legal completo, tu correo electrónico y tu territorio para continuar.",
    .badEmail = "Escribe un correo electrónico válido.",
    .needAcknowledge = "Marca la casilla de arriba para confirmar que has leído estas secciones.",
    .signatureMismatch = "Para firmar, escribe tu nombre legal tal como lo pusiste: {name}",
    .tryAgain = "Inténtalo de nuevo.",
};
} // namespace

// Works like the other locales: a reference to a static constexpr table that never changes at run
// time.
const AgentContractScreenContent &agentContractScreen()
{
    return kScreen;
}

} // namespace lumivra::content_es
