/*
 * Provides the Spanish agent-portal tutorial texts as one compile-time AgentTutorialContent table,
 * reached through agentTutorial() in namespace content_es. The other languages define the same
 * function in content_af, content_en, content_st and content_zu, so the caller's namespace
 * qualification selects the language.
 */
#include "features/agent/home/content/AgentTutorialContent.h"

namespace lumivra::content_es {

namespace {
// Members are named in their declared order, as designated initializers require. A member left out
// keeps its default or is value-initialized.
constexpr AgentTutorialContent kContent = {
    .welcomeTitle = "¡Bienvenido a tu portal de Agente!",
    .welcomeBody = "Todo lo que necesitas para compartir Vey y seguir tus comisiones está aquí.",
    .manageAccountTitle = "Gestionar cuenta",
    .manageAccountBody = "Guarda aquí tus datos bancarios y fiscales. Descarga tu formulario fiscal, rellénalo y envíalo desde esta pantalla para que podamos pagarte la comisión.",
    .extraResourcesBody = "Crea una tarjeta de presentación y un cartel personalizados con tu nombre, tu código de agente y tus datos de contacto.",
    .settingsTitle = "Ajustes",
    .settingsBody = "Toca el icono del engranaje cuando quieras para cambiar el idioma o la contraseña, o para gestionar tu cuenta.",
    .platinumTitle = "¡Has desbloqueado las funciones Platinum!",
    .customizeCodeTitle = "Personaliza tu código de agente",
    .customizeCodeBody = "Abre Gestionar cuenta para editar tu código de agente: es el código que la gente introduce al registrarse a través de ti, así que hazlo fácil de recordar.",
};
} // namespace

// Returns the static constexpr table by reference, so callers never hold a dangling reference.
const AgentTutorialContent &agentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_es
