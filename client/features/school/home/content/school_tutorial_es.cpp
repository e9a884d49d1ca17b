#include "features/school/home/content/SchoolTutorialContent.h"

namespace lumivra::content_es {

namespace {
constexpr SchoolTutorialContent kContent = {
    "¡Bienvenido al portal de tu escuela!",
    "Gestiona desde un solo lugar a las personas de tu escuela, la facturación y la comunicación con las familias.",
    "Gestiona profesores, estudiantes y padres",
    "Cada lista te da un código para compartir con un profesor, un estudiante o un padre, que lo introduce al registrarse para vincular su cuenta a tu escuela.",
    "Ajustes",
    "Toca el icono del engranaje cuando quieras para cambiar el idioma o la contraseña, o para gestionar la facturación.",
};
} // namespace

const SchoolTutorialContent &schoolTutorial()
{
    return kContent;
}

} // namespace lumivra::content_es
