/*
 * Supplies the Spanish texts of the school home tutorial, with the same welcome, members and
 * settings fields as the other languages. They are held in one compile-time constant that
 * schoolTutorial returns by reference.
 */
#include "features/school/home/content/SchoolTutorialContent.h"

namespace lumivra::content_es {

namespace {
constexpr SchoolTutorialContent kContent = {
    .welcomeTitle = "¡Bienvenido al portal de tu escuela!",
    .welcomeBody = "Gestiona desde un solo lugar a las personas de tu escuela, la facturación y la comunicación con las familias.",
    .membersTitle = "Gestiona profesores, estudiantes y padres",
    .membersBody = "Cada lista te da un código para compartir con un profesor, un estudiante o un padre, que lo introduce al registrarse para vincular su cuenta a tu escuela.",
    .settingsTitle = "Ajustes",
    .settingsBody = "Toca el icono del engranaje cuando quieras para cambiar el idioma o la contraseña, o para gestionar la facturación.",
};
} // namespace

const SchoolTutorialContent &schoolTutorial()
{
    // The constant lives for the whole program, so callers may keep this reference.
    return kContent;
}

} // namespace lumivra::content_es
