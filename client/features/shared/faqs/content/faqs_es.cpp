// Preguntas frecuentes en español: una lista por público, con la misma estructura que la inglesa.

#include "features/shared/faqs/content/FaqLanguages.h"

namespace lumivra::faqs_content {
namespace {

// Answer lines for student question 1. Each element is one line of the answer, and the array
// length (seven here) comes from the initializer, so adding or removing a line needs no count
// changed in this file. Lines starting with "• " carry their bullet character inside the string
// itself; the others are plain paragraphs. The XP figures are literal text: 10 per lesson, 5 per
// test, 3 per reason, 5 per word, and 4 XP per minute of game time. Several are repeated in later
// answers, so a rule change means editing each copy.
constexpr const char *const kStudent1[] = {
    "Los XP (puntos de experiencia) son tu total de puntos. Los ves en el centro de la insignia de tu pantalla de inicio, y puedes cambiarlos por tiempo de juego en el Vey Game a 4 XP por minuto.",
    "• +10 XP por terminar el ejercicio de una lección por primera vez",
    "• +5 XP por completar una evaluación educativa (una vez por cada test)",
    "• +3 XP por cada razón que añadas en tu Diario de creencias",
    "• +5 XP por cada palabra que añadas a tu Constructor de vocabulario",
    "• Además, los XP que te den tu profesor o tus padres",
    "Los XP de lecciones y evaluaciones solo se dan una vez, así que repetir la misma lección no suma más. Toca XP en tu insignia cuando quieras para ver estas reglas.",
};
// Plan-tier list for students. The "nueve lecciones" count matches the bullets: 2 Free plus 2
// Bronze plus 2 Silver plus 3 Gold gives 9. Platinum adds no lesson of its own. Near-copies of
// this list appear in kTeacherSchool12 and kParent3, each with its own wording of the Platinum
// line, so all three must be updated together when a tier changes.
constexpr const char *const kStudent2[] = {
    "Cada lección necesita un plan (un nivel). Las nueve lecciones aparecen en tu pantalla de inicio, y cuando tocas una que tu plan todavía no incluye, un mensaje te dice qué plan la desbloquea.",
    "• Free: las evaluaciones educativas, Creencias y Cerebro y mente",
    "• Bronze: Fonética y Lectura",
    "• Silver: Leer y conceptualizar y La estrategia de comprensión",
    "• Gold: Lectura virtual, Cómo repasar y Cómo aprender cualquier cosa",
    "• Platinum: todo, incluidos el Diario de creencias, el Constructor de vocabulario, la Agenda de tareas, el Maestro del repaso, el Vey Game y Nilo",
    "Si quieres más, habla con tu padre, tu madre o tu profesor. Si tocas PLAN en tu insignia, verás todos los planes.",
};
// The location phrase with «Tu código:» is also used in kParent2. Both point the reader at the
// same on-screen label, so rewording one without the other gives two different directions to the
// same place.
constexpr const char *const kStudent3[] = {
    "Tu código aparece debajo de tu nombre, en la parte de arriba de tu pantalla de inicio, después de «Tu código:».",
    "Los profesores lo usan para añadirte a su clase, tus padres para vincular tu cuenta con la suya, y tu escuela puede usarlo para añadirte. También sirve para que alguien empiece una conversación contigo.",
    "Comparte tu código solo con personas que conozcas y en las que confíes, como tus profesores, tus padres y tus compañeros de clase.",
};
// Names two of the three task states, Entregada and Completada. The same three-state scheme is
// spelled out for teachers in kTeacherSchool7 and for parents in kParent7, and the wording should
// stay consistent across all three audiences.
constexpr const char *const kStudent4[] = {
    "Abre la pestaña Agenda de tareas. Tus tareas aparecen ordenadas por la fecha de entrega más cercana, junto con la clase, la descripción y cualquier archivo adjunto (toca «Ver adjunto» para abrirlo).",
    "Cuando hayas entregado una tarea, toca «Marcar como entregada». La etiqueta cambia a Entregada, y tu profesor podrá marcarla como Completada.",
};
// Lists the assistant's six modes and says conversations are not kept. kParent13 repeats both
// facts, listing the modes in a different order, so the two must be changed together.
constexpr const char *const kStudent5[] = {
    "Nilo es tu asistente de estudio con IA. Tiene distintos modos para distintas tareas: construir creencias, aprender palabras nuevas, hacer las tareas, asignaturas del colegio, repasar y fonética.",
    "Escribe tu pregunta, o adjunta una foto de tu trabajo, y Nilo te guiará hacia la estrategia adecuada. Te ayuda a pensar las cosas; no te va a hacer las tareas.",
    "Cada vez que abres Nilo, la conversación empieza de cero y no se guarda al salir de la pantalla, así que apunta lo que quieras conservar.",
};
// Gives the self-assessment figures: 11 tests, a slider from 1 to 10 and a score out of 100. The
// one-time 5 XP reward in the last line restates the second bullet of kStudent1.
constexpr const char *const kStudent6[] = {
    "Hay 11 autoevaluaciones cortas, como Creencias, Tareas, Memoria y Lectura. En cada afirmación, mueve el control deslizante del 1 (muy difícil) al 10 (muy fácil).",
    "Tus respuestas suman una puntuación sobre 100, y recibes un consejo que te lleva a la lección que más te va a ayudar. No hay respuestas correctas ni incorrectas, así que sé sincero.",
    "Ganas 5 XP la primera vez que completas cada test.",
};
// The three building layers are bullet lines between two paragraphs. The 3 XP per reason matches
// the third bullet of kStudent1. The RAZONES label names a figure on the badge, not an amount of
// XP.
constexpr const char *const kStudent7[] = {
    "El Diario de creencias te ayuda a construir creencias sobre ti mismo, como quien construye una casa. La creencia es algo que quieres creer, por ejemplo «Puedo mejorar en matemáticas».",
    "• Cimientos: experiencias pasadas que demuestran que podría ser verdad",
    "• Paredes: afirmaciones que te dices a ti mismo",
    "• Tejado: expectativas realistas y positivas",
    "Cada razón que añades te da 3 XP, y el número RAZONES de tu insignia muestra cuántas creencias has escrito.",
};
// The 5 XP per completed word matches the fourth bullet of kStudent1. «Asignadas a ti» is also
// named in kTeacherSchool11, so the teacher and student texts describe the same list.
constexpr const char *const kStudent8[] = {
    "El Constructor de vocabulario es tu banco de palabras. Para cada palabra nueva escribes su significado y una frase de ejemplo, y después lo que el ejemplo te hace ver, oír y sentir, en qué lugar de la frase está la palabra y quién la dice.",
    "Las palabras que te asignan tu profesor o tus padres esperan en «Asignadas a ti» hasta que las completes. Cada palabra que completas te da 5 XP, y tienes «Pedir ayuda a Nilo» por si te atascas.",
};
// States that parents can read a student's chats. kParent8 and kTeacherSchool10 say the same from
// the other side, so any change to message visibility touches all three answers.
constexpr const char *const kStudent9[] = {
    "Toca «Mensajes» en tu Agenda de tareas. La pestaña Contactos muestra las personas con las que estás conectado, como tus profesores y tus padres; toca un nombre para empezar a chatear.",
    "Para escribir a alguien que todavía no está en tus contactos, elige «Introducir un código» y escribe su código único.",
    "Sé amable y educado en cada mensaje. Tus padres pueden leer tus conversaciones.",
};
// The five language names stay in their own languages (English, Español, Afrikaans, isiZulu,
// Sesotho) rather than in Spanish. The same bullet appears in kTeacherSchool22. A language added
// to the list has to be written in both places.
constexpr const char *const kStudent10[] = {
    "Toca el icono del engranaje en la parte de arriba de tu pantalla de inicio para abrir Ajustes.",
    "• Idioma: elige English, Español, Afrikaans, isiZulu o Sesotho",
    "• Tema: cambia los colores de la aplicación",
    "• Cambiar contraseña: elige una contraseña nueva",
    "• Repetir el tutorial: vuelve a ver la visita guiada",
    "Si has olvidado tu contraseña, toca «¿Olvidaste tu contraseña?» en la pantalla de inicio de sesión y te enviaremos por correo un enlace para restablecerla.",
};

// Student question table with ten entries in display order. The "1." to "10." prefixes are part of
// each question string, not generated, so inserting or moving an entry means renumbering the text
// by hand. Each .lines names an array defined above. Those arrays have static storage at namespace
// scope, which is why their addresses are constant expressions that a constexpr table may hold.
// Designated initializers must follow the member declaration order of FaqEntry, here question
// first and then lines.
constexpr FaqEntry kStudent[] = {
    {.question = "1. ¿Qué son los XP y cómo los gano?", .lines = kStudent1},
    {.question = "2. ¿Por qué hay lecciones y pestañas bloqueadas?", .lines = kStudent2},
    {.question = "3. ¿Dónde encuentro mi código único y a quién se lo doy?", .lines = kStudent3},
    {.question = "4. ¿Cómo veo mis tareas y le digo a mi profesor que las he entregado?", .lines = kStudent4},
    {.question = "5. ¿Quién es Nilo y cómo me puede ayudar?", .lines = kStudent5},
    {.question = "6. ¿Cómo funcionan las evaluaciones educativas?", .lines = kStudent6},
    {.question = "7. ¿Qué es el Diario de creencias?", .lines = kStudent7},
    {.question = "8. ¿Cómo funciona el Constructor de vocabulario?", .lines = kStudent8},
    {.question = "9. ¿Cómo escribo a mi profesor o a mis padres?", .lines = kStudent9},
    {.question = "10. ¿Cómo cambio el idioma o la contraseña?", .lines = kStudent10},
};

// The price of $13 a month or $130 a year appears again for seats (kTeacherSchool16), for parents
// (kParent3) and for agents (kAgent9). The yearly figure is ten times the monthly one, the rule
// kParent3 states, so a price change means editing every one of these strings.
constexpr const char *const kTeacherSchool1[] = {
    "Sí. Con el plan gratuito puedes usar todo el portal del profesor excepto la mensajería: clases, tareas, premios de XP, asignación de vocabulario, progreso en los juegos y la vista previa del estudiante.",
    "Platinum añade el sistema de mensajería por $13 al mes o $130 al año. Abre Ajustes y elige «Gestionar suscripción» para mejorar tu plan o gestionar una suscripción existente.",
};
// The second paragraph warns that deleting a class also removes its roster and every task, and
// that this cannot be undone. Keep that warning if the deletion behaviour it describes is
// reworded.
constexpr const char *const kTeacherSchool2[] = {
    "Abre la pestaña Clase y toca «Nueva clase»; después escribe un nombre y toca «Crear».",
    "Abre una clase para gestionar sus estudiantes, sus tareas y su vocabulario. El menú de arriba te permite cambiar el nombre de la clase o eliminarla; al eliminarla se borran la clase, su lista de estudiantes y todas sus tareas, y no se puede deshacer.",
};
// Repeats where a student's code is shown, as in kStudent3. The «Código único del estudiante» and
// «Añadir» labels are literal text, so rewording those controls elsewhere does not update this
// answer.
constexpr const char *const kTeacherSchool3[] = {
    "Pide a cada estudiante su código único, que aparece debajo de su nombre en la parte de arriba de su pantalla de inicio.",
    "Abre la clase, escribe el código en «Código único del estudiante» y toca «Añadir». El nombre del estudiante aparece en la lista al momento. Para quitar a un estudiante, toca el icono rojo junto a su nombre.",
};
// Troubleshooting answer: one lead-in line, three bullet checks and a closing paragraph. The
// second bullet states that only student codes can be added to a class.
constexpr const char *const kTeacherSchool4[] = {
    "Casi siempre el problema es uno de estos:",
    "• Pide al estudiante que te lea el código, letra a letra, desde su propia pantalla de inicio.",
    "• Comprueba que es el código de un estudiante: los códigos de cuentas de profesor, de padres o de escuela no se pueden añadir a una clase.",
    "• Comprueba que el estudiante tiene cuenta. Sus padres pueden crearle una desde su portal, y una escuela también puede crear cuentas de estudiante.",
    "Si sigue sin funcionar, el mensaje debajo del campo del código explica el motivo.",
};
// States two limits as literal text: a due date at most one year ahead, and attachments such as
// images or PDFs. It also says who sees a new task: students in their task diary and parents in
// their Tasks tab.
constexpr const char *const kTeacherSchool5[] = {
    "Toca «Asignar» en la pestaña Tareas, o «Añadir» en la sección Tareas de una clase.",
    "Elige la clase, ponle un título a la tarea, añade una descripción si quieres, elige una fecha de entrega (hasta un año después) y adjunta un archivo, como una ficha, una imagen o un PDF. Toca «Asignar», y todos los estudiantes de la clase la verán en su Agenda de tareas; los padres la ven en su pestaña Tareas.",
};
// Each bullet begins with the menu action it describes, Editar or Eliminar. The delete bullet
// lists three things removed: the task, its attachment and every student's submission state.
constexpr const char *const kTeacherSchool6[] = {
    "Sí. En la sección Tareas de la clase, abre el menú de la tarjeta de la tarea.",
    "• Editar: cambia el título, la descripción o la fecha de entrega, o sustituye o quita el archivo adjunto. La clase no cambia.",
    "• Eliminar: borra la tarea, su archivo adjunto y el estado de entrega de cada estudiante. No se puede deshacer.",
};
// Lists the three submission states in order: No entregada, Entregada, Completada. It says
// teachers may move a student back to an earlier state, which the student-side answer kStudent4
// does not mention.
constexpr const char *const kTeacherSchool7[] = {
    "Toca una tarea para abrir sus entregas. Cada estudiante aparece como No entregada, Entregada o Completada.",
    "Los estudiantes marcan su trabajo como entregado desde su Agenda de tareas. Cuando lo hayas revisado, márcalo como Completada. Puedes cambiar el estado de cualquier estudiante cuando quieras, también hacia atrás.",
};
// Answers the late-joiner question with two paragraphs. The second says removing a student keeps
// their earlier submissions, a rule not repeated in the parent or student lists.
constexpr const char *const kTeacherSchool8[] = {
    "Ve las tareas que ya tiene la clase en su Agenda de tareas, marcadas como No entregada, y puede marcarlas como entregadas como todos los demás.",
    "Quitar a un estudiante de una clase no borra el registro de las tareas que ya ha entregado.",
};
// Repeats the 4 XP per minute exchange rate from kStudent1 and kParent11. Also says each student
// appears once even when they belong to several of the teacher's classes.
constexpr const char *const kTeacherSchool9[] = {
    "Abre la pestaña Premiar. Toca los nombres de los estudiantes que quieras premiar (aparecen una sola vez los estudiantes de todas tus clases) y después toca un premio, como «Trabajo limpio» o «Escucha activa», para dar sus XP a todos los seleccionados.",
    "Para cualquier cosa que no esté en la lista, usa «Premio personalizado»: escribe la cantidad que quieras y tu propio motivo.",
    "Los estudiantes gastan los XP como tiempo de juego en el Vey Game, a 4 XP por minuto. También los ganan al terminar lecciones y evaluaciones y al usar sus diarios.",
};
// Messaging is the only feature that kTeacherSchool1 excludes from the free teacher plan. This
// answer ties it to Platinum so the two stay in agreement. The class group chat is described as
// including every student on the roster.
constexpr const char *const kTeacherSchool10[] = {
    "La mensajería forma parte del plan Platinum. Puedes chatear en privado con los estudiantes y padres de tus contactos, o llegar a cualquiera con su código único mediante «Introducir un código».",
    "En una clase, «Mensaje a la clase» abre la conversación de grupo de la clase, que incluye a todos los estudiantes de la lista. Los padres pueden leer las conversaciones de sus hijos, así que escribe como lo harías en cualquier comunicación del colegio.",
};
// The step list of the comprehension strategy here mirrors the fields in kStudent8: meaning,
// example sentence, what is seen, heard and felt, where the word sits and who says it.
constexpr const char *const kTeacherSchool11[] = {
    "Abre una clase y toca «Asignar palabra» en la sección Vocabulario. Elige toda la clase o un estudiante, escribe la palabra y, si quieres, su significado.",
    "La palabra aparece en el Constructor de vocabulario de cada estudiante, en «Asignadas a ti». Los estudiantes la dominan con la Estrategia de comprensión: significado, frase de ejemplo, lo que ven, oyen y sienten, dónde está la palabra y quién la dice. Ganan XP cuando la completan.",
};
// Third copy of the tier list. The Free through Gold bullets repeat kStudent2 word for word, and
// the Platinum bullet names the journals together. The last line says school-bought seats give
// Platinum, which matches kTeacherSchool17.
constexpr const char *const kTeacherSchool12[] = {
    "Depende del plan de cada estudiante, no del tuyo.",
    "• Free: las evaluaciones educativas, Creencias y Cerebro y mente",
    "• Bronze: Fonética y Lectura",
    "• Silver: Leer y conceptualizar y La estrategia de comprensión",
    "• Gold: Lectura virtual, Cómo repasar y Cómo aprender cualquier cosa",
    "• Platinum: todo, incluidos los diarios, la Agenda de tareas, el Maestro del repaso, el Vey Game y Nilo",
    "Los estudiantes con plazas compradas por su escuela tienen Platinum.",
};
// Two-line answer. The button label «Ver el inicio del estudiante» is also used in kParent14.
constexpr const char *const kTeacherSchool13[] = {
    "Sí. Toca «Ver el inicio del estudiante» en tu pantalla de inicio para explorar el portal del estudiante, con sus lecciones, su insignia y sus pestañas, tal como lo ve un estudiante.",
    "Es una buena forma de prepararte antes de recomendar una lección a tu clase.",
};
// States "six systems" and that a perfect score unlocks the next one. The same screen is described
// for parents in kParent11, without the count.
constexpr const char *const kTeacherSchool14[] = {
    "Toca «Progreso en el juego de las tablas» en tu pantalla de inicio. Para cada uno de tus estudiantes verás cuáles de los seis sistemas ha desbloqueado, sus XP y sus Vey Dollars.",
    "Un estudiante desbloquea el siguiente sistema cuando consigue una puntuación perfecta en el anterior.",
};
// The 8-character password minimum also appears in kParent1. The «Crear nueva» bullet says it
// applies to teachers and students only, so parents can only be linked.
constexpr const char *const kTeacherSchool15[] = {
    "Desde el inicio de la escuela, abre «Gestionar profesores», «Gestionar estudiantes» o «Gestionar padres».",
    "• Vincular existente: escribe el código único de la persona y añádela a tu escuela.",
    "• Crear nueva (solo profesores y estudiantes): introduce un nombre, un correo electrónico y una contraseña de al menos 8 caracteres, y la cuenta se crea y se añade al momento.",
    "Cada lista muestra a los miembros con sus códigos. El icono rojo quita a alguien de tu escuela sin eliminar su cuenta.",
};
// The seat price is stated as equal to the Platinum rate. With 20 seats at $13 a month, the text
// implies $260 a month. The pull-to-refresh step is the only way this answer gives to see a
// completed purchase.
constexpr const char *const kTeacherSchool16[] = {
    "Abre Ajustes y elige «Gestionar facturación». La tarjeta de plazas muestra cuántas plazas has comprado, cuántas están en uso y cuántas quedan.",
    "Para comprar más, introduce el número de plazas, elige mensual o anual y toca el botón de compra. Las plazas cuestan $13 por estudiante al mes o $130 al año, lo mismo que la tarifa Platinum, y se facturan mientras sigan activas. El pago se hace en una página de pago segura en tu navegador; después, desliza hacia abajo la pantalla de facturación para actualizarla.",
};
// States that a student covered by both a seat and a family plan keeps the higher of the two.
constexpr const char *const kTeacherSchool17[] = {
    "Cada estudiante que ocupa una de tus plazas tiene el plan Platinum mientras las plazas sigan activas: todas las lecciones, los diarios, la Agenda de tareas, el Maestro del repaso, el Vey Game y Nilo.",
    "Si la familia de un estudiante también compra un plan, el estudiante simplemente se queda con el más alto de los dos.",
};
// The four audience choices are given in parentheses inside one paragraph rather than as bullet
// lines.
constexpr const char *const kTeacherSchool18[] = {
    "Abre «Boletines y correos» desde el inicio de la escuela. Elige quién lo recibe (toda tu escuela, solo profesores, solo estudiantes o solo padres), escribe un asunto y un mensaje, y toca «Enviar».",
    "El correo llega a todas las personas de esa lista, y la pantalla te dice a cuántas se ha enviado.",
};
// The 10 % commission on gross revenue also appears in kAgent2, kAgent18 and kParent19. At $13 a
// month that is $1.30 per referred subscriber per month.
constexpr const char *const kTeacherSchool19[] = {
    "Una escuela puede tener su propia subagencia de referidos. Abre «Agencia escolar» y toca «Activar la agencia escolar»; el código único de tu escuela pasa a ser su código de referido.",
    "Tu escuela gana el 10 % de los ingresos brutos de cada suscriptor referido con ese código, mientras su suscripción siga activa, renovaciones incluidas. «Ver registro de comisiones» muestra lo que has ganado cada mes.",
};
// The agent sign-up path matches kParent19 and kAgent17. All three say no separate account or
// email is needed.
constexpr const char *const kTeacherSchool20[] = {
    "Sí. Toca «Hazte agente» en tu pantalla de inicio. El acceso de agente se añade a tu cuenta de profesor actual, sin registrarte aparte ni usar otro correo.",
    "Firmarás el acuerdo de referidos y añadirás tus datos de pago; después podrás pasar de un portal a otro con el botón «Portal de agente».",
};
// One lead-in line, four bullets and a closing line. The rule that parents can read but never
// write repeats kParent8 from the teacher's side.
constexpr const char *const kTeacherSchool21[] = {
    "El acceso a los datos de un estudiante sigue sus relaciones reales:",
    "• A los estudiantes solo se les encuentra con el código único que ellos deciden compartir.",
    "• Los profesores ven a los estudiantes de sus propias clases, los padres solo a sus hijos vinculados y las escuelas a sus propios miembros.",
    "• Los padres pueden leer las conversaciones de sus hijos, pero nunca escribir en ellas.",
    "• Eliminar una cuenta borra sus datos para siempre.",
    "Todos los detalles están en las condiciones y la política de privacidad que aceptaste al registrarte.",
};
// Repeats the language list of kStudent10 without the «Idioma:» verbs. It adds the FAQ entry, the
// suggestion box and the daily tips button.
constexpr const char *const kTeacherSchool22[] = {
    "Toca el icono del engranaje en tu pantalla de inicio para abrir Ajustes.",
    "• Idioma: English, Español, Afrikaans, isiZulu o Sesotho",
    "• Tema, Cambiar contraseña y Repetir el tutorial",
    "• Preguntas frecuentes y el Buzón de sugerencias, donde puedes enviarnos tus ideas",
    "El botón «Consejos diarios» del inicio del profesor tiene un consejo nuevo de Growth Mindset para cada día del año.",
};

// Question table for both teachers and schools. Entries 15 to 19 address school screens, and the
// rest address teachers. It has 22 entries, and the questions for 8, 14 and 20 wrap onto a second
// line only for width. As with kStudent, the number prefix is part of each string and must follow
// the array order.
constexpr FaqEntry kTeacherSchool[] = {
    {.question = "1. ¿La aplicación es gratuita para los profesores?", .lines = kTeacherSchool1},
    {.question = "2. ¿Cómo creo una clase?", .lines = kTeacherSchool2},
    {.question = "3. ¿Cómo añado estudiantes a mi clase?", .lines = kTeacherSchool3},
    {.question = "4. El código de un estudiante no funciona. ¿Qué debo comprobar?", .lines = kTeacherSchool4},
    {.question = "5. ¿Cómo pongo tareas?", .lines = kTeacherSchool5},
    {.question = "6. ¿Puedo cambiar o eliminar una tarea después de ponerla?", .lines = kTeacherSchool6},
    {.question = "7. ¿Cómo veo quién ha entregado las tareas?", .lines = kTeacherSchool7},
    {.question = "8. ¿Qué pasa cuando un estudiante se une a una clase después de que se pusiera una tarea?",
     .lines = kTeacherSchool8},
    {.question = "9. ¿Cómo premio a los estudiantes con XP?", .lines = kTeacherSchool9},
    {.question = "10. ¿Cómo funciona la mensajería para los profesores?", .lines = kTeacherSchool10},
    {.question = "11. ¿Cómo asigno palabras de vocabulario?", .lines = kTeacherSchool11},
    {.question = "12. ¿Qué lecciones pueden usar mis estudiantes?", .lines = kTeacherSchool12},
    {.question = "13. ¿Puedo ver lo que ven mis estudiantes?", .lines = kTeacherSchool13},
    {.question = "14. ¿Cómo puedo seguir el progreso de mis estudiantes en el juego de las tablas?",
     .lines = kTeacherSchool14},
    {.question = "15. ¿Cómo añade una escuela a sus profesores, estudiantes y padres?", .lines = kTeacherSchool15},
    {.question = "16. ¿Cómo funcionan las plazas escolares y la facturación?", .lines = kTeacherSchool16},
    {.question = "17. ¿Qué reciben los estudiantes que ocupan las plazas de nuestra escuela?", .lines = kTeacherSchool17},
    {.question = "18. ¿Cómo enviamos un boletín a nuestra comunidad escolar?", .lines = kTeacherSchool18},
    {.question = "19. ¿Qué es la Agencia escolar?", .lines = kTeacherSchool19},
    {.question = "20. ¿Puedo ganar dinero recomendando la aplicación a otros profesores y familias?",
     .lines = kTeacherSchool20},
    {.question = "21. ¿Cómo se protege la información de los estudiantes?", .lines = kTeacherSchool21},
    {.question = "22. ¿Cómo cambio el idioma, pido ayuda o comparto una idea?", .lines = kTeacherSchool22},
};

// Two ways to add a child, as bullets. The 8-character minimum matches kTeacherSchool15, so a
// change to the password rule affects both answers.
constexpr const char *const kParent1[] = {
    "Toca «Añadir hijos» en tu pantalla de inicio.",
    "• Vincular existente: si tu hijo ya tiene cuenta, escribe su código único y toca «Vincular hijo».",
    "• Crear nueva: introduce el nombre de tu hijo, una dirección de correo electrónico para él y una contraseña de al menos 8 caracteres, y toca «Crear cuenta».",
    "Tus hijos vinculados aparecen en «Tus hijos», cada uno con su código.",
};
// Says codes are letters and digits and that case does not matter when typing. The location phrase
// repeats kStudent3.
constexpr const char *const kParent2[] = {
    "Aparece debajo de su nombre, en la parte de arriba de su pantalla de inicio, después de «Tu código:». Sus profesores usan el mismo código para añadirlo a una clase.",
    "Los códigos están formados por letras y números, y da igual si los escribes en mayúsculas.",
};
// Monthly prices per child are $1, $3, $6 and $13. The first line says a year costs ten times the
// monthly price, so Gold is $60 a year and Platinum $130. The plan names stay in English, as in
// the other tier lists.
constexpr const char *const kParent3[] = {
    "Cada hijo tiene su propio plan. Los precios son por hijo y por mes, o diez veces esa cantidad por un año completo:",
    "• Free: las evaluaciones educativas y las lecciones Creencias y Cerebro y mente",
    "• Bronze ($1 al mes): añade Fonética y Lectura para principiantes",
    "• Silver ($3 al mes): añade Leer y conceptualizar y La estrategia de comprensión",
    "• Gold ($6 al mes): añade Lectura virtual, Cómo repasar y Cómo aprender cualquier cosa",
    "• Platinum ($13 al mes): todo, incluidos el Diario de creencias, el Constructor de vocabulario, la Agenda de tareas, el Maestro del repaso, el Vey Game y todas las funciones de IA de Nilo",
    "Toca «Mejorar el plan de tu hijo» y elige «Plan individual» para escoger un hijo y un plan.",
};
// Family-plan prices as literal text with a decimal comma. Against $13 per child, the monthly
// figures work out as follows: 2 children, 23.40/26 = 0.90. 3 children, 33.93/39 = 0.87. 4
// children, 43.68/52 = 0.84. 5 children, 52.65/65 = 0.81. Each yearly price is ten times the
// monthly one, for example 23,40 × 10 = 234. Any new price should keep both the ratio pattern and
// the comma format.
constexpr const char *const kParent4[] = {
    "El Plan Familiar pone a entre dos y cinco de tus hijos en Platinum por un solo precio, que sale más barato por hijo que mejorar sus planes uno a uno:",
    "• 2 hijos: $23,40 al mes o $234 al año",
    "• 3 hijos: $33,93 al mes o $339,30 al año",
    "• 4 hijos: $43,68 al mes o $436,80 al año",
    "• 5 hijos: $52,65 al mes o $526,50 al año",
    "Toca «Mejorar el plan de tu hijo», elige «Plan Familiar» y marca los hijos que quieras incluir. Necesitas al menos dos hijos vinculados para usarlo.",
};
// Describes checkout in the browser with the payment provider. It says the new plan appears the
// next time the child's data loads, not at once, so the text promises no instant update.
constexpr const char *const kParent5[] = {
    "Cuando eliges un plan, se abre en tu navegador una página de pago segura de nuestro proveedor de pagos, Stripe. Los datos de tu tarjeta se introducen allí, nunca en la aplicación.",
    "Cuando el pago se ha completado, el nuevo plan aparece la próxima vez que se cargan los datos de tu hijo, por ejemplo cuando vuelves a abrir la pantalla o tu hijo abre su inicio.",
};
// Gives only one way to cancel, through the suggestion box. It also says deleting a child's
// account cancels that child's subscription, which kParent16 repeats.
constexpr const char *const kParent6[] = {
    "Los planes se renuevan automáticamente cada mes o cada año hasta que se cancelan. Cancelar detiene la facturación futura; como explican las condiciones para padres, no hay reembolsos parciales por el tiempo ya pagado.",
    "Para cancelar, envíanos un mensaje a través del Buzón de sugerencias de Ajustes y nos encargaremos. Eliminar la cuenta de un hijo también cancela su suscripción de inmediato.",
};
// Uses the same three task states as kTeacherSchool7, in lower case here. The pull-down refresh is
// the update route it describes.
constexpr const char *const kParent7[] = {
    "Sí. La pestaña Tareas muestra las tareas puestas en cada una de las clases de tus hijos, con el nombre del hijo, la clase y su estado: no entregada, entregada o completada.",
    "Tu hijo marca el trabajo como entregado en su Agenda de tareas, y el profesor lo marca como completado cuando lo ha revisado. Desliza la lista hacia abajo para actualizarla.",
};
// Says the parent view is read-only and that reading does not mark messages as read for the child.
// kTeacherSchool21 and kParent18 rely on the same rule.
constexpr const char *const kParent8[] = {
    "Sí. Toca «Mensajes de tu hijo» en tu pantalla de inicio y, si tienes más de un hijo, elige de quién quieres abrir las conversaciones. Puedes leer todos los mensajes que envía y recibe.",
    "Esta vista es de solo lectura: no puedes enviar mensajes desde ella, y leerlos no los marca como leídos para tu hijo.",
};
// Mirrors kStudent9 from the parent side, including the «Introducir un código» option for contacts
// not yet listed.
constexpr const char *const kParent9[] = {
    "Toca «Mensajes» en tu pantalla de inicio. La pestaña Contactos muestra las personas con las que estás conectado, como los profesores de tus hijos; toca un nombre para empezar una conversación.",
    "Si un profesor todavía no aparece, elige «Introducir un código» y escribe su código único.",
};
// Award names in «» are examples from a longer list. The text says each award shows its own XP
// value rather than giving numbers here.
constexpr const char *const kParent10[] = {
    "Abre la pestaña Premiar con XP, toca el nombre de tu hijo y después toca un premio, desde «Tareas hechas» y «Lectura» hasta tareas de casa como «Poner la mesa» u «Ordenar la habitación». Cada premio muestra cuántos XP da.",
    "Para cualquier otra cosa, usa «Premio personalizado» con la cantidad que quieras y tu propio motivo. Premiar poco después del buen comportamiento es lo que mejor funciona.",
};
// Third statement of the 4 XP per minute rate, after kStudent1 and kTeacherSchool9. The
// times-tables screen is the same one described in kTeacherSchool14.
constexpr const char *const kParent11[] = {
    "Los XP se gastan como tiempo de juego en el Vey Game, a 4 XP por minuto. Tu hijo también gana XP al terminar lecciones y evaluaciones y al usar el Diario de creencias y el Constructor de vocabulario.",
    "Toca «Progreso en el juego de las tablas» en tu pantalla de inicio para ver qué sistemas ha desbloqueado tu hijo en el juego de las tablas de multiplicar, junto con sus XP y sus Vey Dollars.",
};
// States that an assigned word waits until the child completes it, matching «Asignadas a ti» in
// kStudent8.
constexpr const char *const kParent12[] = {
    "Abre la pestaña Añadir vocabulario, elige a tu hijo y escribe la palabra, con su significado si quieres. Funcionan bien las palabras de las tareas o de un libro que estén leyendo juntos.",
    "La palabra espera en el Constructor de vocabulario de tu hijo hasta que la complete con la Estrategia de comprensión, y gana XP cuando lo hace.",
};
// Restates two facts for parents: the assistant is limited to Platinum, and conversations are
// discarded when the child leaves the screen, as kStudent5 says.
constexpr const char *const kParent13[] = {
    "Nilo es el asistente de estudio con IA de la aplicación, disponible con Platinum. Ayuda con las tareas, las asignaturas, el repaso, las palabras nuevas, la fonética y la confianza en uno mismo, y responde en el idioma que tenga la aplicación.",
    "Nilo está pensado para guiar a los niños hacia la estrategia adecuada en lugar de darles las respuestas. Las conversaciones no se guardan: cada una empieza de cero y desaparece cuando tu hijo sale de la pantalla.",
};
// Parent version of kTeacherSchool13, using the same button label.
constexpr const char *const kParent14[] = {
    "Toca «Ver el inicio del estudiante» en tu pantalla de inicio para explorar el portal del estudiante con sus lecciones, su insignia y sus pestañas.",
    "Es una buena forma de elegir una lección para probar juntos, o de entender de qué te habla tu hijo.",
};
// Coaching prices as bullets. The 8-hour course at $180 costs $20 less than 8 × $25 = $200 at the
// hourly rate, and includes 12 months of Platinum.
constexpr const char *const kParent15[] = {
    "Sesiones individuales con un coach certificado que enseña los métodos de aprendizaje de la aplicación y ayuda a tu hijo a aplicarlos en sus propias asignaturas. La primera hora es gratis e incluye una evaluación educativa completa.",
    "• Por hora: $25",
    "• Curso completo (8 horas): $180, con 12 meses de Platinum incluidos",
    "• Coaching después del curso: $12 por media hora",
    "Toca «Reserva coaching para tu hijo» para saber más, pedir la hora gratis o comprar un paquete para uno de tus hijos.",
};
// The confirmation word DELETE is left in English inside the Spanish text, as the exact word to
// type. The second paragraph lists what is erased and that subscriptions end at once.
constexpr const char *const kParent16[] = {
    "Abre Ajustes y elige «Eliminar la cuenta de un hijo». Elige al hijo, escribe DELETE para confirmar y toca «Eliminar».",
    "Esto elimina para siempre su cuenta y todos sus datos (creencias, palabras de vocabulario, tareas, mensajes y todo lo demás) y cancela de inmediato cualquier suscripción. No se puede deshacer.",
};
// Says a parent's own deletion unlinks the children but keeps their accounts. It points to
// kParent16's action for anyone who wants those accounts removed too.
constexpr const char *const kParent17[] = {
    "Tu cuenta y tus datos se eliminan para siempre, y terminan los planes que pagas para tus hijos.",
    "Las cuentas de tus hijos no se eliminan: simplemente dejan de estar vinculadas a ti. Si también quieres eliminar sus cuentas, hazlo primero desde «Eliminar la cuenta de un hijo».",
};
// Parent version of kTeacherSchool21, with one lead-in line and three bullets. It repeats that the
// child's code is the only way to find them.
constexpr const char *const kParent18[] = {
    "Solo las personas conectadas con tu hijo pueden ver sus datos:",
    "• Los profesores solo ven a tu hijo después de añadirlo a una clase con su código, y las escuelas solo después de añadirlo como miembro.",
    "• Solo los padres vinculados pueden leer las conversaciones de tu hijo.",
    "• Nadie más puede encontrar a tu hijo sin su código único, así que compártelo solo con personas de confianza.",
    "Puedes eliminar la cuenta de tu hijo y todos sus datos en cualquier momento. Las condiciones para padres y la política de privacidad explican cómo se tratan los datos.",
};
// Second statement of the 10 % gross commission after kTeacherSchool19. At $13 a month, a referred
// family earns the agent $1.30 each month.
constexpr const char *const kParent19[] = {
    "Sí. Toca «Hazte agente» en tu pantalla de inicio. El acceso de agente se añade a tu cuenta de padre o madre actual, sin registrarte aparte.",
    "Después de firmar el acuerdo de referidos tendrás un código personal para compartir. Ganas el 10 % del precio bruto de la suscripción cada mes mientras una familia que recomendaste siga suscrita.",
};

// Parent question table with 19 entries in display order. The numbering inside the strings must
// follow the array order by hand, and every .lines array above it has to be defined before this
// point.
constexpr FaqEntry kParent[] = {
    {.question = "1. ¿Cómo añado a mi hijo a mi cuenta?", .lines = kParent1},
    {.question = "2. ¿Dónde encuentra mi hijo su código único?", .lines = kParent2},
    {.question = "3. ¿Qué desbloquea cada plan y cuánto cuesta?", .lines = kParent3},
    {.question = "4. ¿Qué es el Plan Familiar?", .lines = kParent4},
    {.question = "5. ¿Cómo pago y cuándo aparecerá el nuevo plan de mi hijo?", .lines = kParent5},
    {.question = "6. ¿Cómo cancelo una suscripción?", .lines = kParent6},
    {.question = "7. ¿Puedo ver las tareas de mi hijo?", .lines = kParent7},
    {.question = "8. ¿Puedo leer los mensajes de mi hijo?", .lines = kParent8},
    {.question = "9. ¿Cómo me pongo en contacto con el profesor de mi hijo?", .lines = kParent9},
    {.question = "10. ¿Cómo premio a mi hijo con XP?", .lines = kParent10},
    {.question = "11. ¿Qué puede hacer mi hijo con los XP?", .lines = kParent11},
    {.question = "12. ¿Cómo añado palabras de vocabulario para mi hijo?", .lines = kParent12},
    {.question = "13. ¿Quién es Nilo y es adecuado para mi hijo?", .lines = kParent13},
    {.question = "14. ¿Cómo puedo ver lo que ve mi hijo en la aplicación?", .lines = kParent14},
    {.question = "15. ¿Qué es el coaching personalizado?", .lines = kParent15},
    {.question = "16. ¿Cómo elimino la cuenta de mi hijo?", .lines = kParent16},
    {.question = "17. ¿Qué pasa si elimino mi propia cuenta?", .lines = kParent17},
    {.question = "18. ¿Quién puede ver la información de mi hijo?", .lines = kParent18},
    {.question = "19. ¿Puedo ganar dinero recomendando la aplicación a otras familias?", .lines = kParent19},
};

// Opening answer of the agent list. It sets out that agents are independent and not employees, a
// point repeated in kAgent19 and kAgent20.
constexpr const char *const kAgent1[] = {
    "Un agente es un colaborador independiente que recomienda la aplicación. Presentas la aplicación a padres, profesores y escuelas, y las personas que se registran con tu código de agente quedan asociadas a ti.",
    "Ganas una comisión por las suscripciones de pago que contraten, mientras sigan suscritas. No eres empleado de la empresa ni de ninguna escuela.",
};
// Commission is 10 % of the gross price each month the subscriber stays. The second paragraph
// limits qualifying plans to Silver, Gold and Platinum, so a Silver referral at $3 a month earns
// $0.30.
constexpr const char *const kAgent2[] = {
    "Ganas el 10 % del precio bruto de la suscripción, cada mes, mientras un suscriptor que recomendaste siga suscrito, renovaciones incluidas.",
    "Según el acuerdo de referidos, una Suscripción es un plan de pago Silver, Gold o Platinum. La sección 6 del acuerdo, Condiciones de la comisión, recoge todos los detalles.",
};
// Says the agent code is entered only once, on the sign-up form, and that unknown codes are
// ignored. That is why the answer asks agents to check the printed spelling.
constexpr const char *const kAgent3[] = {
    "Cuando alguien crea una cuenta, escribe tu código en «Código de agente (opcional)» en el formulario de registro. Su cuenta queda vinculada a ti, y sus suscripciones de pago cuentan para tu comisión.",
    "El código se introduce una sola vez, al registrarse, así que compártelo antes de que la gente se registre. Un código que no corresponde a ningún agente se ignora, así que revisa cómo está escrito en tus tarjetas y carteles.",
};
// Two limits on custom codes: letters and digits only, and not already taken. Customising is tied
// to Platinum, which matches kAgent9.
constexpr const char *const kAgent4[] = {
    "Tu código aparece en Ajustes, dentro de «Gestionar cuenta», en «Tu código de agente».",
    "Los agentes Platinum pueden personalizarlo ahí, usando solo letras y números, y el nuevo código no puede estar ya en uso. Las personas que se registraron con tu código anterior siguen asociadas a ti; solo asegúrate de que tus materiales nuevos muestren el código nuevo.",
};
// Describes signing as six steps covering 18 sections, with a typed full legal name as the
// signature. The signed PDF can be viewed or downloaded afterwards.
constexpr const char *const kAgent5[] = {
    "El acuerdo establece tu función, tus obligaciones, las condiciones de la comisión, la protección de datos, las normas contra el soborno y cómo puede terminar la colaboración. Es obligatorio firmarlo antes de poder ganar comisiones.",
    "Abre Ajustes y elige «Firmar el acuerdo de referidos». Introducirás tus datos, leerás los seis pasos que cubren las 18 secciones, marcarás cada paso y firmarás escribiendo tu nombre legal completo. Después puedes ver o descargar el PDF firmado, y volver a firmar cuando quieras.",
};
// Three required payment fields as bullets between a lead-in and a closing line. kAgent8 and
// kAgent11 treat these details as a precondition for payment.
constexpr const char *const kAgent6[] = {
    "Abre Ajustes, elige «Gestionar cuenta» y rellena «Datos de pago e impuestos»:",
    "• Número de cuenta bancaria",
    "• Datos de ruta / ACH / SWIFT",
    "• Número fiscal",
    "Necesitamos tener estos datos antes de poder procesar y pagar tu comisión. Mantenlos al día si cambian tus datos bancarios.",
};
// Picks the tax form by citizenship, one bullet per case. The accepted upload types are PDF, JPG
// and PNG. The «Registrado» label appears only after review.
constexpr const char *const kAgent7[] = {
    "Depende de tu nacionalidad:",
    "• Ciudadanos de EE. UU.: formulario 1099-NEC del IRS",
    "• Todos los demás: formulario W-8BEN del IRS",
    "En «Gestionar cuenta», elige «Ciudadano de EE. UU.» o «No soy ciudadano de EE. UU.», descarga el formulario, rellénalo y toca «Adjuntar y enviar el formulario completado» para devolverlo como archivo PDF, JPG o PNG. Cuando lo hayamos revisado, aparecerá la etiqueta «Registrado».",
};
// Sign-up needs two steps in order, payment details first and then Platinum. It says agents who
// already have Platinum are never redirected.
constexpr const char *const kAgent8[] = {
    "Los agentes nuevos terminan de registrarse en dos pasos. Primero, guarda tus datos de pago e impuestos en «Gestionar cuenta». Después, suscríbete a Platinum en la pantalla Mejorar plan para abrir el resto del portal de agente.",
    "Hasta que completes los dos pasos, la aplicación te lleva de vuelta al siguiente paso. A los agentes con Platinum nunca se les retiene.",
};
// Repeats the $13 / $130 price. It names the two Platinum-only agent features, the leaderboard and
// a custom code, which kAgent12 and kAgent4 describe.
constexpr const char *const kAgent9[] = {
    "Platinum cuesta $13 al mes o $130 al año. Desbloquea la clasificación y te permite personalizar tu código de agente.",
    "También completa el registro de los agentes nuevos y abre el portal de agente completo.",
};
// Describes the commission log: grouped by month, newest first, with each month's total at the top
// of its group. A branch icon marks subagent bonuses, which kAgent13 explains.
constexpr const char *const kAgent10[] = {
    "Toca «Registro de comisiones» en tu pantalla de inicio. Las entradas se agrupan por mes, de la más reciente a la más antigua, con la comisión total de cada mes al principio de su grupo.",
    "Cada entrada muestra el nombre del suscriptor, el importe bruto de su suscripción y tu comisión. Un icono de árbol con ramas indica una bonificación por subagente. Desliza la lista hacia abajo para actualizarla.",
};
// Explains the two payout states. Payment depends on both the signed agreement (kAgent5) and the
// payment and tax details (kAgent6).
constexpr const char *const kAgent11[] = {
    "«Pendiente» es la comisión que has ganado y que todavía no se ha pagado. Cambia a «Pagado» cuando se ha hecho el pago.",
    "Para los pagos hace falta un acuerdo de referidos firmado y tus datos de pago e impuestos registrados, así que complétalos pronto para evitar retrasos.",
};
// Ranks agents by sales in the current calendar month, and ties share a place. For example, two
// agents with 5 sales each share one position. Counts restart every month.
constexpr const char *const kAgent12[] = {
    "La clasificación, disponible con Platinum, ordena a los agentes por sus ventas del mes natural en curso. Los agentes con el mismo número de ventas comparten puesto.",
    "Tu propia entrada aparece resaltada y marcada con «(Tú)». Cada mes nuevo, todos empiezan de cero.",
};
// Describes subagent bonuses only in general terms and leaves the rates to the agreement, so no
// figure needs to be kept in step here.
constexpr const char *const kAgent13[] = {
    "Cuando alguien se registra como agente con tu código, pasa a ser tu subagente. Entonces puedes ganar una comisión extra por sus ventas, que aparece en tu registro como «Bonificación por subagente» junto con el importe bruto en el que se basa.",
    "El acuerdo de referidos explica cómo funcionan las bonificaciones por subagente. Ayuda a tus subagentes a vender de forma ética: su conducta también habla de ti.",
};
// Says there are four poster designs and that saving produces a .png on the computer. The preview
// updates as the agent types.
constexpr const char *const kAgent14[] = {
    "Toca «Recursos adicionales» en tu pantalla de inicio y elige «Crear tarjeta de presentación» o «Crear cartel» (hay cuatro diseños de cartel para elegir).",
    "Rellena tu nombre, tu código, tu número de móvil y tu correo; la vista previa se actualiza mientras escribes. Toca «Guardar (.png)» para guardar la imagen en tu ordenador, lista para imprimir o compartir. Pide siempre permiso antes de colgar carteles.",
};
// The four demo portals are Estudiante, Padres, Profesor and Escuela, the same audiences as the
// four lists in this file.
constexpr const char *const kAgent15[] = {
    "Toca «Portales de demostración» en tu pantalla de inicio y elige Estudiante, Padres, Profesor o Escuela. Cada uno abre una vista previa de ese portal para recorrerla juntos.",
    "Prepara tu demostración según lo que necesita la persona y déjale que la pruebe. Una demostración de diez minutos centrada en lo importante funciona mejor que un recorrido por todas las funciones.",
};
// Says agents have no in-app messaging, unlike the Platinum messaging described for teachers and
// parents.
constexpr const char *const kAgent16[] = {
    "No. La mensajería no está disponible para las cuentas de agente.",
    "Usa tu propio teléfono o correo, solo con personas que hayan aceptado que te pongas en contacto con ellas, y deja de contactar con quien te lo pida.",
};
// Agent-side answer to the same-account question covered in kTeacherSchool20 and kParent19. It
// names the return button, «Volver a mi portal del profesor».
constexpr const char *const kAgent17[] = {
    "Sí. Toca «Hazte agente» en tu pantalla de inicio. El acceso de agente se añade a tu cuenta actual, así que no hace falta registrarte otra vez ni usar otro correo.",
    "Después de firmar el acuerdo, el botón «Portal de agente» de tu pantalla de inicio te lleva al portal de agente, y «Volver a mi portal del profesor» (o de padres) te trae de vuelta.",
};
// Restates the school agency terms from kTeacherSchool19, including the 10 % of gross revenue.
constexpr const char *const kAgent18[] = {
    "Sí. Una escuela puede activar su propia Agencia escolar desde el inicio de la escuela. Su código único se convierte en su código de referido, y gana el 10 % de los ingresos brutos de cada suscriptor referido con ese código.",
    "Si trabajas con una escuela, explícale esta opción con sinceridad. Es adecuada para escuelas que quieren recomendar la aplicación a sus familias.",
};
// One lead-in line, six prohibited actions as bullets and a closing consequence. The employee
// bullet repeats the status set out in kAgent1.
constexpr const char *const kAgent19[] = {
    "Tu acuerdo de referidos y el sentido común descartan todo esto:",
    "• Prometer mejores notas o resultados",
    "• Presionar a alguien para que decida en el momento, o no respetar un «no»",
    "• Recoger datos personales de niños, o registrar a alguien en su nombre",
    "• Ofrecer regalos, dinero o favores al personal de una escuela a cambio de una decisión",
    "• Presentarte como empleado de la empresa o de una escuela",
    "• Publicar fotos de niños sin el permiso por escrito de sus padres",
    "Estas normas protegen a las familias, a las escuelas y tu propia reputación, e incumplirlas puede poner fin a tu acuerdo.",
};
// Says agents are independent contractors responsible for their own taxes. It ties the tax form
// from kAgent7 to reporting.
constexpr const char *const kAgent20[] = {
    "Sí. Trabajas como contratista independiente, no como empleado, así que eres responsable de declarar tu comisión y pagar los impuestos que correspondan donde vives.",
    "El formulario fiscal que nos envías se usa para informar a las autoridades. Si no tienes claro qué se aplica a tu caso, consulta a un asesor fiscal.",
};
// Last agent answer, covering help channels and permanent account deletion. It defers questions
// about earned commission to the agreement's termination section.
constexpr const char *const kAgent21[] = {
    "En Ajustes encontrarás las preguntas frecuentes, «Repetir el tutorial» y el Buzón de sugerencias, donde puedes enviarnos preguntas e ideas. El botón «Consejos diarios» de tu pantalla de inicio tiene un consejo nuevo para cada día del año.",
    "Para cerrar tu cuenta, elige «Eliminar cuenta» en Ajustes. Esto elimina para siempre tu cuenta y sus datos y no se puede deshacer; la sección de terminación de tu acuerdo de referidos explica qué pasa con la comisión ya ganada.",
};

// Agent question table with 21 entries, in the same numbered-string style as the other tables.
// Question 8 wraps onto a second line only for width.
constexpr FaqEntry kAgent[] = {
    {.question = "1. ¿Qué hace un agente de Vey?", .lines = kAgent1},
    {.question = "2. ¿Cuánta comisión gano?", .lines = kAgent2},
    {.question = "3. ¿Cómo se registra la gente con mi código?", .lines = kAgent3},
    {.question = "4. ¿Dónde encuentro mi código de agente y puedo cambiarlo?", .lines = kAgent4},
    {.question = "5. ¿Por qué tengo que firmar el acuerdo de referidos?", .lines = kAgent5},
    {.question = "6. ¿Qué datos de pago tengo que dar?", .lines = kAgent6},
    {.question = "7. ¿Qué formulario fiscal necesito?", .lines = kAgent7},
    {.question = "8. ¿Por qué la aplicación me lleva una y otra vez a Gestionar cuenta o a la pantalla Mejorar plan?",
     .lines = kAgent8},
    {.question = "9. ¿Qué le da Platinum a un agente?", .lines = kAgent9},
    {.question = "10. ¿Cómo leo mi registro de comisiones?", .lines = kAgent10},
    {.question = "11. ¿Qué significan «Pendiente» y «Pagado»?", .lines = kAgent11},
    {.question = "12. ¿Cómo funciona la clasificación?", .lines = kAgent12},
    {.question = "13. ¿Qué es una bonificación por subagente?", .lines = kAgent13},
    {.question = "14. ¿Cómo hago tarjetas de presentación y carteles?", .lines = kAgent14},
    {.question = "15. ¿Cómo enseño la aplicación a una familia o a una escuela?", .lines = kAgent15},
    {.question = "16. ¿Puedo escribir a familias y escuelas desde la aplicación?", .lines = kAgent16},
    {.question = "17. Soy profesor o padre. ¿Puedo ser agente con la misma cuenta?", .lines = kAgent17},
    {.question = "18. ¿Una escuela puede ser agente?", .lines = kAgent18},
    {.question = "19. ¿Qué no debe hacer nunca un agente?", .lines = kAgent19},
    {.question = "20. ¿Soy responsable de mis propios impuestos?", .lines = kAgent20},
    {.question = "21. ¿Dónde puedo pedir ayuda o cerrar mi cuenta de agente?", .lines = kAgent21},
};

} // namespace

// Gathers the four audience tables into the one Spanish language object. constinit makes the build
// fail unless this is initialized at compile time, so no code can read it before it is set up. The
// designators must follow the member order of FaqLanguage. A const variable at namespace scope has
// internal linkage unless an earlier declaration gives it external linkage, so other files can
// reach it only through such a declaration in the included header.
constinit const FaqLanguage kSpanish{
    .student = kStudent, .teacherSchool = kTeacherSchool, .parent = kParent, .agent = kAgent};

} // namespace lumivra::faqs_content
