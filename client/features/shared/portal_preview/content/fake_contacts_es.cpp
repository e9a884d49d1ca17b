/*
 * Holds the Spanish sample conversations for the preview's messaging demo. The contacts come in
 * the same parent, teacher, student order as the other languages, with localised role labels.
 */
#include "features/shared/portal_preview/content/FakeContact.h"

namespace lumivra::content_es {

namespace {

// Both the viewer's reply and the contact's lines are kept in list order.
constexpr FakeMessage kParentMessages[] = {
    {.sentByViewer = false, .text = "¡Hola! Solo para avisarte de que esta semana las tareas se entregan el viernes."},
    {.sentByViewer = true, .text = "Gracias por avisarme, esta noche las repaso con ella."},
    {.sentByViewer = false, .text = "Genial, avísame si tiene alguna duda."},
};
constexpr FakeMessage kTeacherMessages[] = {
    {.sentByViewer = true, .text = "Hola, ¿me confirmas que recibieron la autorización para la excursión?"},
    {.sentByViewer = false, .text = "Sí, la tenemos; todo en orden por nuestra parte."},
    {.sentByViewer = true, .text = "Perfecto, nos vemos a la salida."},
};
constexpr FakeMessage kStudentMessages[] = {
    {.sentByViewer = false, .text = "No olvides que mañana tienes reservada tu sesión de repaso."},
    {.sentByViewer = true, .text = "Ya la he entregado, ¡gracias!"},
};

// Preview text is a hand-made copy of the viewer's latest message in each thread, such as message
// 2 for the parent thread. Keep it in step when editing the arrays.
constexpr FakeContact kContacts[] = {
    {.name = "Sarah Naidoo",
     .roleLabel = "Padre o madre",
     .preview = "Gracias por avisarme, esta noche las repaso con ella.",
     .messages = kParentMessages},
    {.name = "Sr. James Carter",
     .roleLabel = "Profesor",
     .preview = "Perfecto, nos vemos a la salida.",
     .messages = kTeacherMessages},
    {.name = "Lerato Dlamini",
     .roleLabel = "Estudiante",
     .preview = "Ya la he entregado, ¡gracias!",
     .messages = kStudentMessages},
};

} // namespace

// Exposes all three contacts as a span; the data is static constexpr, so the view never dangles.
std::span<const FakeContact> fakeContacts()
{
    return kContacts;
}

} // namespace lumivra::content_es
