/*
 * Holds the Spanish text of the terms that each account role must accept, and exposes all of it
 * through one accessor. Each paragraph and bullet list is a string array. Each array feeds one
 * TermsSection entry, and each role's section table is gathered into a single RoleTermsContent
 * that roleTerms() returns by reference. All of it is constexpr data in an unnamed namespace, so
 * nothing is computed at startup and nothing can be changed at run time. Editing the terms means
 * editing these arrays; the tables pick up added or removed strings without a separate count.
 */
#include "features/shared/terms/content/TermsSection.h"

namespace lumivra::content_es {

namespace {

// Opening paragraphs of the student terms, used by the first, unnumbered kStudent entry. Each
// element is one paragraph built from adjacent string literals that the compiler joins. The space
// between words must stay at the end of each fragment. A comma between two fragments would split
// one paragraph into two, and a missing comma between elements would merge two paragraphs.
constexpr const char *kStudent0P[] = {
    "¡Te damos la bienvenida a Vey! Estas condiciones explican las normas para usar como estudiante la aplicación de "
    "aprendizaje Lumivra (Vey). Si tienes menos de 18 años, léelas junto con tu padre, tu madre o tu tutor y "
    "asegúrate de que están de acuerdo antes de crear o usar tu cuenta.",
    "Cuando decimos \"Vey\" o \"nosotros\", nos referimos al editor de la aplicación Lumivra (Vey). Cuando decimos "
    "\"tú\", nos referimos al estudiante que usa la aplicación.",
};
// Section 1 text. Its feature list repeats the one in the parent terms' section 1, so a feature
// added or renamed in one place should be matched in the other.
constexpr const char *kStudent1P[] = {
    "Vey enseña a los estudiantes a aprender. Tiene lecciones cortas sobre estrategias de aprendizaje y sobre las "
    "creencias que tienes sobre ti mismo, un programa de fonética, un curso de lectura, autoevaluaciones, un "
    "Constructor de vocabulario, un Diario de creencias, una Agenda de tareas y Nilo, un asistente de estudio con "
    "inteligencia artificial. Tus profesores y tus padres pueden usar sus propios portales para ponerte tareas, "
    "seguir tu progreso y premiarte con XP.",
    "Vey te ayuda a aprender, pero no sustituye a tu escuela, a tus profesores ni al consejo de un profesional.",
};
// One-sentence lead-in ending in a colon. The kStudent2B bullets in the same section supply the
// actual age rules, so this paragraph reads as incomplete on its own.
constexpr const char *kStudent2P[] = {
    "Para proteger a los estudiantes más jóvenes, se aplican estas normas de edad:",
};
// Age rules written as full sentences, unlike the lowercase fragment bullets of section 4. The
// bands meet at 13 and 18. For example, a 13-year-old falls in the 13 to 17 band and needs
// guardian permission, while a 12-year-old needs an account made by a guardian or school. This
// text only states the rules; nothing in this file enforces them.
constexpr const char *kStudent2B[] = {
    "Puedes tener tu propia cuenta a partir de los 13 años.",
    "Si tienes entre 13 y 17 años, necesitas el permiso de tu padre, tu madre o tu tutor legal para crear y usar tu "
    "cuenta.",
    "Si tienes menos de 13 años, tu cuenta debe crearla y gestionarla tu padre, tu madre o tu tutor, o tu escuela, "
    "que dan su consentimiento por ti.",
    "Vey es solo para aprender. No puedes usarla con fines comerciales, dañinos o ilegales.",
};
// Account and privacy section listing the data collected and who can see it. The statement that a
// linked guardian can read received messages is repeated in student section 7 and in the teacher
// and parent terms, so all four places should change together.
constexpr const char *kStudent3P[] = {
    "Mantén tu contraseña en secreto y no dejes que nadie más use tu cuenta. Si crees que otra persona conoce tu "
    "contraseña, cámbiala en Ajustes y díselo a tu padre, a tu madre o a un profesor.",
    "Solo recogemos lo que necesitamos para que Vey funcione para ti: tu nombre, tu dirección de correo "
    "electrónico, el idioma que eliges, tu plan, tu XP, tus resultados de lecciones y autoevaluaciones, lo que "
    "escribes en tus diarios y tu agenda, las tareas que entregas y tus mensajes. Usamos esta información para "
    "ofrecerte la aplicación, para mostrar tu progreso a los profesores, los padres y la escuela vinculados a tu "
    "cuenta y para que el servicio sea seguro. Nunca vendemos tu información personal y no te mostramos publicidad.",
    "Tu padre, tu madre o tu tutor vinculado puede ver tus tareas, tu vocabulario y, solo para leerlos, los mensajes "
    "que recibes. Tus profesores pueden ver los trabajos que entregas en sus clases.",
    "Tu cuenta se puede eliminar en cualquier momento desde Ajustes, ya sea por ti o por tu padre, tu madre o tu "
    "tutor. Eliminarla borra tus datos para siempre y no se puede deshacer. Nuestras prácticas de privacidad siguen la Ley de "
    "Protección de la Información Personal (POPIA) de Sudáfrica y la Ley de Protección de la Privacidad Infantil en "
    "Internet (COPPA) y las leyes relacionadas de los Estados Unidos.",
};
// Lead-in that ends mid-sentence with "no vas a:". Each kStudent4B bullet continues it, which is
// why those bullets start in lowercase, end in a semicolon, and only the last one ends in a full
// stop.
constexpr const char *kStudent4P[] = {
    "En Vey, sé amable, sincero y respetuoso. Cuando usas la aplicación, aceptas que no vas a:",
};
// Prohibited conduct written as sentence fragments. Adding a bullet means keeping the semicolon
// pattern and moving the final full stop to whichever bullet is now last.
constexpr const char *kStudent4B[] = {
    "acosar, amenazar, insultar ni avergonzar a nadie, ni enviar mensajes groseros, de odio o inapropiados;",
    "compartir datos personales, como la dirección de tu casa o tu número de teléfono, con personas que no conoces;",
    "hacerte pasar por otra persona ni usar la cuenta de otra persona;",
    "copiar, vender ni compartir fuera de la aplicación las lecciones, los vídeos u otros contenidos de Vey;",
    "intentar romper, piratear o sobrecargar la aplicación, ni saltarte el plan que desbloquea una función;",
    "entregar un trabajo hecho por Nilo o por otra persona como si fuera totalmente tuyo cuando tu profesor no lo ha "
    "permitido.",
};
// Student payment terms. The renewal, cancellation and partial-refund rules here are stated again
// in teacher section 9, parent section 3 and school section 7. Keeping them in step stops one
// role's terms from promising a different rule.
constexpr const char *kStudent5P[] = {
    "Algunas funciones de Vey necesitan un plan de pago (Bronze, Silver, Gold o Platinum). Solo tu padre, tu madre, "
    "tu tutor u otro adulto con permiso para pagar puede comprarte un plan. Los planes se renuevan automáticamente "
    "cada mes o cada año hasta que se cancelan, y los pagos los gestiona nuestro proveedor de pagos, Stripe; nunca "
    "vemos ni guardamos números de tarjeta completos.",
    "Cancelar detiene los pagos futuros; tu plan sigue activo hasta el final del periodo ya pagado. No devolvemos el "
    "dinero de una parte de un periodo salvo que la ley lo exija. Los precios se muestran en dólares estadounidenses "
    "antes de pagar.",
};
// AI assistant section. It tells the student that what they type or photograph is sent to an
// outside provider and that answers can be wrong. The parent data-use section makes the same
// disclosure from the guardian's side.
constexpr const char *kStudent6P[] = {
    "Nilo es un asistente de inteligencia artificial que ayuda con las tareas, el repaso, la fonética y las "
    "asignaturas del colegio. Lo que escribes o fotografías para Nilo se envía a un proveedor de servicios de "
    "inteligencia artificial para obtener una respuesta, y no lo usamos para mostrarte publicidad.",
    "Nilo puede equivocarse. Comprueba siempre las respuestas importantes con tu profesor o tu libro de texto, y "
    "nunca compartas con Nilo datos privados como contraseñas, direcciones o números de teléfono.",
};
// Messaging and safety text. It names the feedback box in Settings as the way to report a problem,
// the same route given in teacher section 7.
constexpr const char *kStudent7P[] = {
    "Con los planes que incluyen mensajería puedes hablar en la aplicación con tus profesores, tus padres y otras "
    "personas vinculadas a ti. Los mensajes no son privados para tu padre, tu madre o tu tutor vinculado, que puede "
    "leer los mensajes que recibes.",
    "Si algo en Vey te hace sentir inseguro o incómodo, para, díselo a tu padre, a tu madre, a un profesor o a otro "
    "adulto de confianza, y avísanos a través del buzón de sugerencias de Ajustes. Podemos retirar contenidos y "
    "suspender cuentas que incumplan estas normas.",
};
// Changes and account closure. It ties acceptance of updated terms to continued use, and covers
// both suspension by the publisher and deletion by the student.
constexpr const char *kStudent8P[] = {
    "Podemos actualizar Vey y estas condiciones de vez en cuando. Si hacemos un cambio importante, te lo diremos en "
    "la aplicación, y si sigues usando Vey, aceptas las condiciones actualizadas.",
    "Podemos suspender o cerrar una cuenta que incumpla estas condiciones o ponga en peligro a otros usuarios. "
    "Puedes dejar de usar Vey y eliminar tu cuenta en cualquier momento.",
};
// Closing confirmation paragraph. It refers to the privacy practices "descritas arriba", which are
// in section 3 of this same table, so that section must stay ahead of this one.
constexpr const char *kStudent9P[] = {
    "Al crear o usar una cuenta de estudiante, confirmas que has leído y entendido estas Condiciones de uso para "
    "estudiantes y nuestras prácticas de privacidad descritas arriba, y que, si tienes menos de 18 años, tu padre, "
    "tu madre o tu tutor las ha leído contigo y está de acuerdo con ellas.",
};
// Student section table with ten entries. Section numbers live in the title strings, not in the
// array index. Index 0 is the unnumbered introduction and index n holds section n, so inserting a
// section means renumbering every later title by hand. Sections without a list pass an empty brace
// for bullets. C++ designated initializers must follow the member declaration order, so title,
// paragraphs and bullets keep this order.
constexpr TermsSection kStudent[] = {
    {.title = "Condiciones de uso para estudiantes", .paragraphs = kStudent0P, .bullets = {}},
    {.title = "1. Qué es Vey", .paragraphs = kStudent1P, .bullets = {}},
    {.title = "2. Quién puede usar Vey", .paragraphs = kStudent2P, .bullets = kStudent2B},
    {.title = "3. Tu cuenta y tu privacidad", .paragraphs = kStudent3P, .bullets = {}},
    {.title = "4. Uso de la plataforma", .paragraphs = kStudent4P, .bullets = kStudent4B},
    {.title = "5. Pagos (para estudiantes)", .paragraphs = kStudent5P, .bullets = {}},
    {.title = "6. Nilo, nuestro asistente de estudio con IA", .paragraphs = kStudent6P, .bullets = {}},
    {.title = "7. Mensajes y seguridad", .paragraphs = kStudent7P, .bullets = {}},
    {.title = "8. Cambios y cierre de tu cuenta", .paragraphs = kStudent8P, .bullets = {}},
    {.title = "9. Tu confirmación", .paragraphs = kStudent9P, .bullets = {}},
};

// Teacher policy introduction. Unlike the student text it uses the formal "usted", a register
// every teacher, parent and school string keeps.
constexpr const char *kTeacher0P[] = {
    "Esta Política de uso aceptable establece cómo pueden usar los profesores la aplicación Lumivra (Vey) (\"Vey\"). "
    "Al crear una cuenta de profesor, usted acepta cumplirla, junto con las políticas de su escuela y la ley del "
    "lugar donde enseña.",
    "En esta política, \"nosotros\" significa el editor de Vey y \"usted\" significa el profesor titular de la "
    "cuenta.",
};
// Purpose section. It ties messaging to the Platinum plan, and teacher section 9 repeats that
// link, so changing which plan unlocks messaging touches both texts.
constexpr const char *kTeacher1P[] = {
    "Vey ofrece a los profesores herramientas para gestionar clases, poner y revisar tareas con archivos adjuntos, "
    "asignar vocabulario, otorgar XP y, con el plan Platinum, enviar mensajes a estudiantes y padres. Esta política "
    "existe para proteger a estudiantes, padres, profesores y escuelas, y para que la plataforma siga siendo un "
    "lugar seguro para aprender.",
};
// Lead-in sentence for the professional-use rules in kTeacher2B. Here the bullets are full
// imperative sentences rather than fragments, because this lead-in is already complete.
constexpr const char *kTeacher2P[] = {
    "Use su cuenta de profesor solo con fines docentes legítimos y compórtese en Vey como lo haría en su aula.",
};
// Professional-use rules. Each one starts with a capital and ends with a full stop, matching a
// complete lead-in.
constexpr const char *kTeacher2B[] = {
    "Cree clases y añada estudiantes solo cuando les dé clase o cuente con la autorización de su escuela para "
    "hacerlo.",
    "Ponga tareas, comentarios y premios de XP que sean justos, adecuados a la edad y relacionados con el "
    "aprendizaje.",
    "Mantenga un tono profesional y respetuoso en todo lo que escriba.",
    "No use Vey para anunciar, vender o promocionar productos o servicios a estudiantes o padres.",
};
// Single sentence making the teacher answerable for everything done through the account; the
// concrete steps follow in kTeacher3B.
constexpr const char *kTeacher3P[] = {
    "Usted es responsable de todo lo que se haga a través de su cuenta.",
};
// Account-security steps, each an imperative sentence covering password, shared computers and
// suspected access.
constexpr const char *kTeacher3B[] = {
    "Use una contraseña segura, manténgala en privado y no comparta su cuenta con compañeros ni con estudiantes.",
    "Cierre sesión en los ordenadores compartidos.",
    "Cambie su contraseña de inmediato, e infórmenos a nosotros y a su escuela, si cree que otra persona ha accedido "
    "a su cuenta.",
};
// Data-handling lead-in naming which child data a teacher can see; the handling rules follow in
// kTeacher4B.
constexpr const char *kTeacher4P[] = {
    "A través de Vey puede ver información personal de niños, como nombres, códigos personales, tareas, notas y "
    "mensajes. Debe tratarla como confidencial.",
};
// Data-handling rules. The rule to add students only by their correct personal code matches the
// obligation the school terms place on schools.
constexpr const char *kTeacher4B[] = {
    "Use la información de los estudiantes solo para enseñar y apoyar a los estudiantes afectados.",
    "No copie, descargue, exporte ni comparta información de los estudiantes fuera de Vey, salvo en la medida en que "
    "lo permitan las políticas de su escuela y la ley.",
    "Añada a un estudiante a una clase solo con su código personal correcto, y retire a los estudiantes que dejen su "
    "clase.",
    "Cumpla las leyes de protección de datos que le sean aplicables, incluida la Ley de Protección de la Información "
    "Personal (POPIA) de Sudáfrica y, en los Estados Unidos, FERPA y COPPA, así como las políticas de privacidad de "
    "su escuela.",
    "Comunique sin demora a su escuela y a nosotros cualquier dato que crea que se ha expuesto por error.",
};
// First half of the communication section. Its rules continue in the separate entry built from
// kTeacher6P and kTeacher6B.
constexpr const char *kTeacher5P[] = {
    "La mensajería de Vey le permite comunicarse con los estudiantes, padres y compañeros vinculados a usted. Toda "
    "comunicación debe ser profesional, relacionada con la escuela y adecuada a la edad del estudiante.",
};
// Messaging limits. The last bullet repeats the guardian-visibility rule from the student and
// parent terms, so it should change along with them.
constexpr const char *kTeacher5B[] = {
    "Comuníquese con los estudiantes solo sobre el aprendizaje y asuntos escolares.",
    "Nunca pida a un estudiante que lleve una conversación a un canal privado, a las redes sociales o a un número de "
    "teléfono personal.",
    "Recuerde que el padre, la madre o el tutor vinculado de un estudiante puede leer los mensajes que recibe el "
    "estudiante.",
};
// Second half of the communication section, on message retention. It is a table entry of its own
// with a "(continuación)" title rather than extra elements of kTeacher5P.
constexpr const char *kTeacher6P[] = {
    "Los mensajes se conservan para poder revisar las conversaciones si surge alguna preocupación. No envíe nada que "
    "no le parecería bien que leyera un padre, su director o nosotros.",
};
// Further rules on message timing, sharing family information and handling disagreements with
// parents.
constexpr const char *kTeacher6B[] = {
    "No envíe mensajes a altas horas de la noche ni fuera de un horario razonable, salvo que su escuela lo espere.",
    "No comparta información personal de un estudiante o una familia con otros.",
    "Gestione los desacuerdos con los padres con calma y, cuando sea necesario, implique a su escuela.",
};
// Content-conduct lead-in making the teacher responsible for uploads, attachments and comments.
constexpr const char *kTeacher7P[] = {
    "Usted es responsable de las tareas, los archivos adjuntos, los comentarios y demás contenidos que suba o "
    "escriba.",
};
// Upload rules. The last bullet limits the publisher's own lessons and videos to use inside the
// app, matching the student rule against copying them.
constexpr const char *kTeacher7B[] = {
    "Suba solo material que tenga derecho a compartir y que sea adecuado para sus estudiantes.",
    "No suba nada violento, sexual, de odio, discriminatorio, difamatorio o ilegal.",
    "No suba archivos que contengan programas maliciosos o información personal que los estudiantes no necesiten.",
    "Respete los derechos de autor de las lecciones, los vídeos y los materiales propios de Vey; pueden usarse "
    "dentro de la aplicación, pero no copiarse ni revenderse.",
};
// Safety and reporting section: two paragraphs and no bullets. It names the feedback box and the
// support contacts as reporting routes, alongside the school's own protocol.
constexpr const char *kTeacher8P[] = {
    "La seguridad de los niños es lo primero. Si ve o recibe en Vey algo que indique que un niño puede correr "
    "peligro, siga de inmediato el protocolo de protección de su escuela y las obligaciones de denuncia de su país, "
    "e infórmenos a través del buzón de sugerencias o de nuestros contactos de asistencia para que podamos actuar en "
    "la plataforma.",
    "Informe también del acoso, los mensajes inapropiados, la suplantación de identidad o el mal uso de la "
    "plataforma. Podemos revisar el contenido afectado y suspender cuentas mientras investigamos.",
};
// Two-word lead-in. Without the kTeacher9B bullets this section would say nothing, so the two must
// stay paired in the table.
constexpr const char *kTeacher9P[] = {
    "Usted no puede:",
};
// Restrictions written as lowercase fragments that complete "Usted no puede:". Each ends in a
// semicolon and the last ends in a full stop.
constexpr const char *kTeacher9B[] = {
    "usar Vey para contactar con estudiantes con cualquier fin que no esté relacionado con su educación;",
    "crear cuentas para otras personas sin su consentimiento o el de sus padres;",
    "intentar acceder a datos, cuentas o funciones a los que no tenga derecho, ni saltarse las restricciones del "
    "nivel;",
    "copiar, extraer datos masivamente, aplicar ingeniería inversa o sobrecargar la aplicación o su servidor;",
    "usar el asistente de IA para producir contenidos que incumplan esta política.",
};
// Teacher billing in one paragraph: a free account, a paid plan that adds messaging, auto-renewal,
// cancellation, and no partial refunds unless the law requires them.
constexpr const char *kTeacher10P[] = {
    "Las cuentas de profesor son gratuitas; el plan Platinum añade la mensajería y cuesta el precio que se muestra "
    "en la aplicación (en dólares estadounidenses) al mes o al año. Los planes se renuevan automáticamente hasta que "
    "se cancelan, los pagos los gestiona Stripe, cancelar detiene la facturación futura y no se hacen reembolsos "
    "parciales por el resto de un periodo salvo que la ley lo exija.",
};
// Suspension and termination. It lists what deleting a teacher account erases: classes,
// assignments and messages.
constexpr const char *kTeacher11P[] = {
    "Podemos suspender o cerrar una cuenta de profesor que incumpla esta política, y podemos informar a la escuela "
    "afectada. Puede eliminar su cuenta en cualquier momento desde Ajustes; esto borra sus clases, tareas y mensajes "
    "y no se puede deshacer.",
};
// Teacher confirmation paragraph, the last entry of the teacher table.
constexpr const char *kTeacher12P[] = {
    "Al crear una cuenta de profesor, confirma que ha leído y entendido esta Política de uso aceptable, que la "
    "cumplirá y que protegerá la privacidad y la seguridad de sus estudiantes.",
};
// Teacher section table with 13 entries. Section 5 is split across two entries with the same
// number, so from index 7 on the index runs one ahead of the section number: index 7 holds section
// 6 and index 12 holds section 11. Inserting a section means renumbering later titles by hand.
constexpr TermsSection kTeacher[] = {
    {.title = "Política de uso aceptable para profesores — Lumivra", .paragraphs = kTeacher0P, .bullets = {}},
    {.title = "1. Finalidad", .paragraphs = kTeacher1P, .bullets = {}},
    {.title = "2. Uso profesional", .paragraphs = kTeacher2P, .bullets = kTeacher2B},
    {.title = "3. Seguridad de la cuenta", .paragraphs = kTeacher3P, .bullets = kTeacher3B},
    {.title = "4. Tratamiento de los datos de los estudiantes", .paragraphs = kTeacher4P, .bullets = kTeacher4B},
    {.title = "5. Comunicación", .paragraphs = kTeacher5P, .bullets = kTeacher5B},
    {.title = "5. Comunicación (continuación)", .paragraphs = kTeacher6P, .bullets = kTeacher6B},
    {.title = "6. Conducta respecto a los contenidos", .paragraphs = kTeacher7P, .bullets = kTeacher7B},
    {.title = "7. Seguridad y denuncias", .paragraphs = kTeacher8P, .bullets = {}},
    {.title = "8. Restricciones", .paragraphs = kTeacher9P, .bullets = kTeacher9B},
    {.title = "9. Suscripción y facturación", .paragraphs = kTeacher10P, .bullets = {}},
    {.title = "10. Suspensión y terminación", .paragraphs = kTeacher11P, .bullets = {}},
    {.title = "11. Confirmación", .paragraphs = kTeacher12P, .bullets = {}},
};

// Parent introduction. Its first element is a standalone line carrying the effective date, kept as
// a separate paragraph rather than in the title, so revised terms need that line updated by hand.
constexpr const char *kParent0P[] = {
    "Fecha de entrada en vigor: 19 de enero de 2026",
    "Estas condiciones se aplican a los padres y tutores legales que usan la aplicación Lumivra (Vey) (\"Vey\") para "
    "crear o vincular cuentas para sus hijos, seguir su aprendizaje y comprarles planes. \"Nosotros\" significa el "
    "editor de Vey; \"usted\" significa el padre, la madre o el tutor titular de la cuenta. Léalas con atención "
    "antes de continuar.",
};
// Service description from the guardian's side, including what the parent portal can see and do.
// Keep it matched with student section 1.
constexpr const char *kParent1P[] = {
    "Vey es una aplicación de aprendizaje que enseña a los estudiantes a aprender, con lecciones sobre estrategias "
    "de aprendizaje y creencias, fonética, lectura, autoevaluaciones, un Constructor de vocabulario, un Diario de "
    "creencias, una Agenda de tareas y Nilo, un asistente de estudio con inteligencia artificial. Su portal de "
    "padres le permite añadir o vincular a sus hijos, ver sus tareas y su vocabulario, otorgarles XP, leer los "
    "mensajes que reciben y gestionar sus planes. Vey apoya la educación de su hijo; no sustituye a su escuela ni al "
    "consejo de un profesional.",
};
// Lead-in ending in a colon; kParent2B completes it.
constexpr const char *kParent2P[] = {
    "Para tener una cuenta de padre o madre, usted confirma que:",
};
// Eligibility as two lowercase fragments joined by "; y". Adding a third condition would mean
// moving that joining word to the new next-to-last bullet.
constexpr const char *kParent2B[] = {
    "tiene 18 años o más; y",
    "es el padre, la madre o el tutor legal de cada niño que registra o vincula, o cuenta con la autorización de su "
    "tutor legal para actuar en su nombre.",
};
// Plan-purchase paragraph. The family plan covers between two and five children, a range stated
// only here in this file.
constexpr const char *kParent3P[] = {
    "Puede comprar un plan individual para un hijo en cualquier nivel de pago, o un Plan Familiar que pone a entre "
    "dos y cinco de sus hijos en Platinum por un solo precio. Los precios se muestran en dólares estadounidenses "
    "antes de pagar, y el pago lo gestiona nuestro proveedor de pagos, Stripe; nunca vemos ni guardamos el número "
    "completo de su tarjeta.",
};
// Parent billing rules as full sentences. The last one states the fall back to the free tier when
// a payment fails or a plan ends.
constexpr const char *kParent3B[] = {
    "Los planes se facturan mensual o anualmente, según elija al pagar, y se renuevan automáticamente al final de "
    "cada periodo hasta que se cancelan.",
    "Puede cancelar en cualquier momento; cancelar detiene toda la facturación futura, y el plan sigue activo hasta "
    "el final del periodo ya pagado.",
    "No hacemos reembolsos parciales por la parte no utilizada de un periodo, salvo cuando lo exija la ley de su "
    "país.",
    "Si un pago falla o un plan termina, la cuenta de su hijo vuelve al nivel gratuito.",
};
// Privacy consent text, given an unnumbered title in the table so that it reads as a separate
// policy between sections 3 and 4. Its second paragraph lists the categories of service providers,
// and school section 6 repeats that list.
constexpr const char *kParent4P[] = {
    "Al crear una cuenta para un hijo, o al vincularse a una, usted da su consentimiento, como padre, madre o tutor "
    "del niño, para que recojamos y usemos su información personal tal como se describe aquí. Este es el "
    "consentimiento exigido por la Ley de Protección de la Información Personal (POPIA) de Sudáfrica y por la Ley de "
    "Protección de la Privacidad Infantil en Internet (COPPA) de los Estados Unidos.",
    "Recogemos la información necesaria para que Vey funcione: nombres, direcciones de correo electrónico, idioma "
    "elegido, plan y estado de facturación, XP, resultados de lecciones y autoevaluaciones, entradas del diario, del "
    "vocabulario y de las tareas, archivos subidos y mensajes. La usamos solo para prestar, proteger y mejorar el "
    "servicio. No vendemos información personal, no mostramos publicidad a los niños y solo compartimos información "
    "con los proveedores de servicios que gestionan Vey por nosotros (alojamiento, pagos, correo electrónico y el "
    "modelo de IA que hay detrás de Nilo), sujetos a obligaciones de confidencialidad y protección de datos, o "
    "cuando la ley lo exige.",
    "Puede revisar la información de su hijo a través de su portal, pedirnos que la corrijamos y eliminar la cuenta "
    "de su hijo en cualquier momento desde su portal; la eliminación es permanente.",
};
// Data-use section covering who sees a child's data, transmission to the AI provider, aggregated
// statistics and how long data is kept.
constexpr const char *kParent5P[] = {
    "La información de su hijo es visible para usted, para los profesores de las clases a las que se une su hijo y, "
    "si la escuela de su hijo usa Vey, para esa escuela. Las preguntas y las fotos que su hijo envía a Nilo se "
    "transmiten a un proveedor de servicios de IA para obtener respuestas, y no las usamos con fines publicitarios. "
    "Usamos cifras agregadas y anónimas, como cuántas lecciones se completan, para mejorar Vey. Conservamos la "
    "información solo mientras existe la cuenta, o el tiempo que exija la ley, y la protegemos con medidas técnicas "
    "y organizativas razonables.",
};
// Confirmation paragraph. It refers to the privacy policy "anterior", which depends on the
// unnumbered privacy entry coming earlier in kParent.
constexpr const char *kParent6P[] = {
    "Al crear una cuenta de padre o madre, confirma que ha leído y acepta estos Términos y condiciones para padres y "
    "la Política de privacidad anterior, que cumple los requisitos para tener la cuenta y que da el consentimiento "
    "descrito arriba para cada niño que registra o vincula.",
};
// Parent table with seven entries. Both the privacy policy entry and the final confirmation are
// unnumbered, so the numbered titles 1 to 4 sit at indices 1, 2, 3 and 5.
constexpr TermsSection kParent[] = {
    {.title = "Lumivra (Vey) — Términos y condiciones para padres", .paragraphs = kParent0P, .bullets = {}},
    {.title = "1. Qué es Vey", .paragraphs = kParent1P, .bullets = {}},
    {.title = "2. Requisitos", .paragraphs = kParent2P, .bullets = kParent2B},
    {.title = "3. Facturación", .paragraphs = kParent3P, .bullets = kParent3B},
    {.title = "Política de privacidad", .paragraphs = kParent4P, .bullets = {}},
    {.title = "4. Uso de los datos", .paragraphs = kParent5P, .bullets = {}},
    {.title = "Confirmación", .paragraphs = kParent6P, .bullets = {}},
};

// School introduction. Its first element is the heading text for clause 1, stored as a paragraph
// because this entry's title is the document title. The following definitions entry is titled as
// clause 2.
constexpr const char *kSchool0P[] = {
    "1. INTRODUCCIÓN",
    "Estas condiciones regulan el uso que una escuela hace de la aplicación Lumivra (Vey) (\"Vey\") mediante una "
    "cuenta de escuela, incluidas las plazas que compra para sus estudiantes. Constituyen un acuerdo entre la "
    "escuela y el editor de Vey (\"nosotros\"). La persona que las acepta confirma que está autorizada para obligar "
    "a la escuela.",
};
// Defined terms that later school sections use with capitals. Renaming one means changing every
// capitalized use in those sections.
constexpr const char *kSchool1B[] = {
    "\"Escuela\" significa la institución educativa titular de la cuenta de escuela.",
    "\"Miembro\" significa un profesor, estudiante, padre o madre que la Escuela añade a su cuenta o vincula con "
    "ella.",
    "\"Plaza\" significa el derecho de un Miembro estudiante a usar Vey en virtud de la suscripción de la Escuela, "
    "con el precio del nivel Platinum.",
    "\"Datos del Estudiante\" significa cualquier información personal sobre un estudiante que se introduzca en Vey "
    "o se cree en ella.",
    "\"Periodo de Suscripción\" significa el periodo mensual o anual por el que la Escuela ha pagado Plazas.",
};
// Eligibility and access. It places on the school the duty to remove members who leave.
constexpr const char *kSchool2P[] = {
    "Solo puede abrir una cuenta de escuela una escuela registrada u otra institución educativa reconocida, que "
    "actúe por medio de un miembro autorizado de su personal. La Escuela decide qué profesores, estudiantes y padres "
    "se convierten en Miembros, y cada Miembro usa Vey según las condiciones de su propio rol. La Escuela es "
    "responsable de mantener seguros sus propios datos de acceso y de retirar a los Miembros que dejen la Escuela.",
};
// Lead-in for the school's obligations; kSchool3B completes it.
constexpr const char *kSchool3P[] = {
    "La Escuela se compromete a:",
};
// Obligations as lowercase fragments ending in semicolons, with "y" closing the next-to-last one.
// The last bullet caps the number of students using seats at the number of seats bought.
constexpr const char *kSchool3B[] = {
    "añadir solo a personas que sean realmente sus profesores, sus estudiantes o los padres de estos, usando sus "
    "códigos personales correctos;",
    "asegurarse de que sus profesores cumplan la Política de uso aceptable para profesores;",
    "usar Vey conforme a sus propias políticas y a las leyes de educación y de protección de datos que le sean "
    "aplicables;",
    "informarnos sin demora de cualquier uso indebido, incidente de seguridad o problema de protección infantil del "
    "que tenga conocimiento; y",
    "mantener el número de estudiantes que usan Plazas dentro del número de Plazas que ha comprado.",
};
// The school's duty to obtain guardian consent before a minor uses the app through it, plus the
// duty to keep records of that consent.
constexpr const char *kSchool4P[] = {
    "Antes de que un estudiante menor de 18 años use Vey a través de la Escuela, la Escuela debe haber obtenido el "
    "consentimiento del padre, la madre o el tutor legal del estudiante cuando la ley lo exija, o debe estar "
    "facultada por ley para dar ese consentimiento en nombre de los padres con fines educativos. Esto incluye el "
    "consentimiento conforme a la Ley de Protección de la Información Personal (POPIA) de Sudáfrica y, en los "
    "Estados Unidos, el consentimiento o la autorización escolar permitidos por COPPA y FERPA. La Escuela debe "
    "conservar un registro de dichos consentimientos y mostrárnoslo cuando se lo solicitemos de forma razonable.",
};
// Data roles between the school and the publisher, limits on sharing, breach notice, and deletion
// or return of data when the account closes.
constexpr const char *kSchool5P[] = {
    "En la relación entre la Escuela y nosotros, la Escuela controla los Datos del Estudiante de sus estudiantes y "
    "nosotros los tratamos en nombre de la Escuela, únicamente para prestar Vey. No vendemos los Datos del "
    "Estudiante, no los usamos para publicidad ni creamos perfiles de marketing de los estudiantes. Solo los "
    "compartimos con los proveedores de servicios que gestionan Vey por nosotros (alojamiento, pagos, correo "
    "electrónico y el modelo de IA que hay detrás de Nilo), sujetos a obligaciones escritas de confidencialidad y "
    "protección de datos.",
    "Protegemos los Datos del Estudiante con medidas técnicas y organizativas razonables, informamos a la Escuela sin "
    "demora indebida si tenemos conocimiento de una brecha que afecte a sus estudiantes, y eliminamos o devolvemos "
    "los Datos del Estudiante cuando se cierra la cuenta de la Escuela, salvo que la ley nos obligue a conservarlos. "
    "Los estudiantes, los padres y la Escuela pueden eliminar cuentas individuales desde la aplicación en cualquier "
    "momento.",
};
// Seat pricing and billing. It has the same renewal, cancellation and refund rules as the other
// roles, adds a clause on taxes, and names "Gestionar facturación" as where to cancel.
constexpr const char *kSchool6P[] = {
    "Las Plazas tienen un precio por estudiante, al mes o al año, según las tarifas que se muestran en la aplicación "
    "en dólares estadounidenses antes del pago. El pago lo gestiona Stripe, y la suscripción se renueva "
    "automáticamente al final de cada Periodo de Suscripción hasta que se cancela. La Escuela puede cancelar en "
    "cualquier momento desde Gestionar facturación; la cancelación detiene la facturación futura y las Plazas siguen "
    "activas hasta el final del periodo ya pagado. No se hacen reembolsos parciales por Plazas no utilizadas ni por "
    "partes no utilizadas de un periodo, salvo cuando lo exija la ley. Los impuestos corren a cargo de la Escuela "
    "salvo que estén incluidos en el precio mostrado.",
};
// Referral clause. Commission depends on a separate referral agreement that the school must accept
// first.
constexpr const char *kSchool7P[] = {
    "Una Escuela puede optar por activar una agencia escolar y recomendar Vey a familias y a otras escuelas con su "
    "propio código de referido. La comisión solo se paga en virtud del Acuerdo de referidos de Vey, y con sujeción "
    "a él, que la Escuela debe aceptar antes de ganar cualquier comisión. La Escuela nunca debe usar los Datos del "
    "Estudiante ni su posición de confianza para presionar a las familias para que compren un plan.",
};
// Intellectual property: the scope of the licence, and the school's rights over content its staff
// upload.
constexpr const char *kSchool8P[] = {
    "Vey, sus lecciones, vídeos, ejercicios, juegos y software nos pertenecen a nosotros y a nuestros licenciantes. "
    "Concedemos a la Escuela y a sus Miembros un derecho limitado, no exclusivo e intransferible a usarlos dentro de "
    "la aplicación durante la suscripción. La Escuela conserva los derechos sobre el contenido que sube su "
    "personal.",
};
// Term and termination. It includes a cure period of 14 days after notice, or immediate action
// when child safety requires it.
constexpr const char *kSchool9P[] = {
    "Estas condiciones se aplican desde el momento en que la Escuela las acepta hasta que se cierra su cuenta. "
    "Cualquiera de las partes puede poner fin a la suscripción al final de cualquier Periodo de Suscripción. Podemos "
    "suspender o terminar el acceso de la Escuela si incumple gravemente estas condiciones y no subsana el "
    "incumplimiento en un plazo de 14 días desde nuestro aviso, o de inmediato cuando lo exija la seguridad de los "
    "niños.",
};
// Liability clause capping liability at the fees paid in any twelve-month period.
constexpr const char *kSchool10P[] = {
    "Vey se ofrece como ayuda educativa. En la medida en que la ley lo permita, no somos responsables de las pérdidas "
    "indirectas o consecuentes, y nuestra responsabilidad total frente a la Escuela en cualquier periodo de doce "
    "meses se limita a las tarifas que la Escuela nos haya pagado en ese periodo. Nada de lo dispuesto en estas "
    "condiciones limita la responsabilidad que no pueda limitarse por ley.",
};
// Governing-law clause, with a good-faith attempt to settle a dispute before going to court.
constexpr const char *kSchool11P[] = {
    "Estas condiciones se rigen por las leyes de la República de Sudáfrica. Una Escuela de otro país conserva además "
    "la protección de cualquier ley imperativa de su propio país. Las partes intentarán primero resolver de buena fe "
    "cualquier controversia antes de acudir a los tribunales.",
};
// Acceptance paragraph, the last entry of the school table.
constexpr const char *kSchool12P[] = {
    "Al crear una cuenta de escuela, la persona que se registra confirma que ha leído estos Términos y condiciones "
    "de suscripción para escuelas, que está autorizada para aceptarlos en nombre de la Escuela y que la Escuela los "
    "acepta.",
};
// School table with 13 entries. Index 0 carries clause 1 inside its paragraphs, so from index 1
// on, index n holds clause n + 1. The definitions entry passes an empty brace for paragraphs,
// showing that either list may be empty.
constexpr TermsSection kSchool[] = {
    {.title = "Lumivra (Vey) — Términos y condiciones de suscripción para escuelas", .paragraphs = kSchool0P,
     .bullets = {}},
    {.title = "2. Definiciones", .paragraphs = {}, .bullets = kSchool1B},
    {.title = "3. Requisitos y acceso", .paragraphs = kSchool2P, .bullets = {}},
    {.title = "4. Responsabilidades de la Escuela", .paragraphs = kSchool3P, .bullets = kSchool3B},
    {.title = "5. Consentimiento de los padres o tutores", .paragraphs = kSchool4P, .bullets = {}},
    {.title = "6. Privacidad de los datos y protección de la infancia", .paragraphs = kSchool5P, .bullets = {}},
    {.title = "7. Plazas, tarifas y facturación", .paragraphs = kSchool6P, .bullets = {}},
    {.title = "8. Agencia escolar", .paragraphs = kSchool7P, .bullets = {}},
    {.title = "9. Propiedad intelectual", .paragraphs = kSchool8P, .bullets = {}},
    {.title = "10. Duración, cancelación y terminación", .paragraphs = kSchool9P, .bullets = {}},
    {.title = "11. Limitación de responsabilidad", .paragraphs = kSchool10P, .bullets = {}},
    {.title = "12. Ley aplicable", .paragraphs = kSchool11P, .bullets = {}},
    {.title = "13. Aceptación", .paragraphs = kSchool12P, .bullets = {}},
};

// Gathers the four role tables into the object that roleTerms() hands out. The designators must
// appear in the order the RoleTermsContent members are declared, and each table is passed as a
// whole array with no count.
constexpr RoleTermsContent kRoleTerms = {
    .student = kStudent,
    .teacher = kTeacher,
    .parent = kParent,
    .school = kSchool,
};

} // namespace

// Returns the Spanish terms for every role. The object has static storage and constant
// initialization, so the reference stays valid for the whole run and the call works even from
// other static initializers.
const RoleTermsContent &roleTerms()
{
    // Returns a reference, so each caller shares the same read-only object and no copy is made.
    return kRoleTerms;
}

} // namespace lumivra::content_es
