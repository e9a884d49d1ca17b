#include "features/agent/home/content/AgentTutorialContent.h"

namespace lumivra::content_es {

namespace {
constexpr AgentTutorialContent kContent = {
    "¡Bienvenido a tu portal de Agente!",
    "Todo lo que necesitas para compartir Vey y seguir tus comisiones está aquí.",
    "Gestionar cuenta",
    "Guarda aquí tus datos bancarios y fiscales. Descarga tu formulario fiscal, rellénalo y envíalo desde esta pantalla para que podamos pagarte la comisión.",
    "Crea una tarjeta de presentación y un cartel personalizados con tu nombre, tu código de agente y tus datos de contacto.",
    "Ajustes",
    "Toca el icono del engranaje cuando quieras para cambiar el idioma o la contraseña, o para gestionar tu cuenta.",
    "¡Has desbloqueado las funciones Platinum!",
    "Personaliza tu código de agente",
    "Abre Gestionar cuenta para editar tu código de agente: es el código que la gente introduce al registrarse a través de ti, así que hazlo fácil de recordar.",
};
} // namespace

const AgentTutorialContent &agentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_es
