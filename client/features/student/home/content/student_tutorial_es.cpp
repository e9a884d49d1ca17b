/*
 * Gives the Spanish texts of the student tutorial. Callers reach them through
 * studentTutorialContentFor with the code "es". The content lives in a constexpr constant with
 * static storage, so the reference that is returned stays valid for the whole run.
 */
#include "features/student/home/content/StudentTutorialContent.h"

namespace lumivra::content_es {

namespace {
// The designated initialisers must follow StudentTutorialContent's field order. A field left out
// would be a null pointer, which the tutorial passes straight to QString::fromUtf8.
constexpr StudentTutorialContent kContent = {
    .welcomeTitle = "¡Te damos la bienvenida a tu portal de estudiante!",
    .welcomeBody = "Aquí aprendes a aprender. Este es un recorrido rápido por lo principal que puedes hacer.",
    .badgeTitle = "Tu plan, tu XP y tus creencias",
    .badgeBody = "La insignia de arriba muestra tu plan, el XP que has ganado y cuántas creencias hay en tu diario. "
                 "Toca XP para ver cómo ganar más.",
    .lessonsTitle = "Tus lecciones",
    .lessonsBody = "Toca una lección para empezarla. Las bloqueadas te dicen qué nivel las desbloquea.",
    .settingsTitle = "Ajustes",
    .settingsBody = "Toca el engranaje cuando quieras para cambiar el idioma o el tema, mejorar tu plan o volver a ver "
                    "este tutorial.",
    .unlockedTitle = "¡Has desbloqueado funciones nuevas!",
};
} // namespace

// Returns the same static object on every call.
const StudentTutorialContent &studentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_es
