/*
 * Defines the Spanish text of the become-an-agent page as constexpr data and exposes it through
 * becomeAgent() in its own namespace. The layout matches the en file field for field: string
 * arrays and table rows first, then the tables and steps that point at them, then kContent
 * pointing at the steps and benefit groups. An initializer can only name arrays declared above it,
 * which is why the file keeps this order. Only the wording and number formatting differ; the
 * steps, tables, row counts and dollar amounts are the same.
 */
#include "features/shared/become_agent/content/BecomeAgentContent.h"

namespace lumivra::content_es {

namespace {

// These are the bullets for step 3 only; the other steps pass {} for .bullets. There are five
// lines, the same count as the en list.
constexpr const char *kSharingChannels[] = {
    "Padres a la puerta del colegio, en el club deportivo, la iglesia o tu grupo de la comunidad",
    "Profesores y directores de escuelas que conoces",
    "Grupos de WhatsApp y chats familiares, con el permiso de las personas",
    "Tus redes sociales, con los carteles y las tarjetas de presentación de Recursos adicionales",
    "Reuniones de padres, ferias escolares y centros de clases particulares",
};

// Rows are fixed three-cell std::array values matching the three header cells below. Amounts use a
// decimal comma as plain text, such as "$0,30", but the values equal the en table: the third cell
// is 10% of the second, so $6 gives $0,60 and $130 a year gives $13,00. The figures are typed in,
// not computed, so a price change needs both cells edited in this file too.
constexpr std::array<const char *, 3> kCommissionRows[] = {
    {"Silver (estudiante)", "$3 / mes", "$0,30 / mes"},
    {"Gold (estudiante)", "$6 / mes", "$0,60 / mes"},
    {"Platinum (estudiante, profesor o agente)", "$13 / mes", "$1,30 / mes"},
    {"Platinum, pago anual", "$130 / año", "$13,00 / año"},
    {"Plaza escolar", "$13 por plaza / mes", "$1,30 por plaza / mes"},
};
// The header order must match the cell order of each commission row: plan, price, commission. The
// "10 %" spacing is only text.
constexpr BecomeAgentDataTableContent kCommissionTable = {
    .header = {"Plan", "El suscriptor paga", "Tú ganas (10 %)"},
    .rows = kCommissionRows,
};

// Payout requirements in the same three-cell shape, with item, details and the screen where it is
// entered. Step 5 is the only step that points at this table.
constexpr std::array<const char *, 3> kPayoutRows[] = {
    {"Acuerdo de referidos firmado", "Léelo y fírmalo en la aplicación", "Ajustes"},
    {"Datos bancarios", "Número de cuenta y código de ruta, datos ACH o SWIFT", "Gestionar cuenta"},
    {"Formulario fiscal", "IRS 1099-NEC (ciudadanos de EE. UU.) o W-8BEN (todos los demás)", "Gestionar cuenta"},
};
constexpr BecomeAgentDataTableContent kPayoutTable = {
    .header = {"Lo que necesitamos", "Datos", "Dónde en la aplicación"},
    .rows = kPayoutRows,
};

// Step numbers are written out by hand and must stay in step with array order when steps are added
// or moved. Fields left out of a designated initializer are value-initialized, so steps without
// .table or .closingLine get null there. Step 3's closing line quotes with « » instead of the
// escaped double quotes the en file needs. Step 4's example follows from the table: 200 seats at
// $1,30 each is $260 a month.
constexpr BecomeAgentStepContent kSteps[] = {
    {.number = 1,
     .title = "Recorre toda la aplicación",
     .body = "Conoce Vey por dentro antes de recomendarla. Abre los portales de demostración y explora lo que ven "
             "los estudiantes, los padres, los profesores y las escuelas: las lecciones, la fonética, la lectura, "
             "Nilo y las herramientas para las tareas. Las familias confían en los agentes que pueden responder a "
             "sus preguntas con sinceridad.",
     .bullets = {}},
    {.number = 2,
     .title = "Normas sobre menores y condiciones",
     .body = "Vey la usan niños, así que lee con atención las condiciones para estudiantes, padres y escuelas y el "
             "Acuerdo de referidos. Promociona Vey solo a padres, profesores y escuelas, nunca directamente a los "
             "niños, y nunca recojas datos personales de un niño. Sé sincero sobre los precios y sobre lo que "
             "incluye cada plan.",
     .bullets = {}},
    {.number = 3,
     .title = "Empieza a compartir tu enlace",
     .body = "Cuando hayas firmado el acuerdo, recibirás tu propio código de agente. Compártelo junto con el enlace "
             "de descarga para que cada familia o escuela que se registre con tu código quede vinculada a ti. "
             "Buenos sitios para compartirlo:",
     .bullets = kSharingChannels,
     .closingLine = "Pregunta siempre antes de añadir a alguien a un grupo o una lista, y respeta un «no, gracias»."},
    {.number = 4,
     .title = "Gana un 10 % cada mes",
     .body = "Ganas el 10 % del precio bruto de la suscripción de cada suscriptor Silver, Gold o Platinum que se "
             "registró con tu código, cada mes, mientras siga suscrito, renovaciones incluidas.",
     .bullets = {},
     .closingLine = nullptr,
     .table = &kCommissionTable,
     .footnote = "Importes en dólares estadounidenses. Los planes Free y Bronze, los reembolsos y los impuestos no "
                 "generan comisión.",
     .noteLead = "Ejemplo:",
     .noteText = "una escuela con 200 plazas de estudiante con la tarifa mensual te hace ganar $260 cada mes."},
    {.number = 5,
     .title = "Cobra",
     .body = "La comisión se suma mes a mes en tu registro de comisiones y se paga después de que termine cada mes, "
             "una vez que tengamos estos datos:",
     .bullets = {},
     .closingLine = nullptr,
     .table = &kPayoutTable},
    {.number = 6,
     .title = "Usa tus recursos",
     .body = "Crea una tarjeta de presentación o un cartel personalizado con tu nombre, tu código y tus datos de "
             "contacto en Recursos adicionales, lee los consejos de Vey Ambassador Daily y usa los portales de "
             "demostración para enseñar la aplicación a una familia o una escuela en pocos minutos.",
     .bullets = {}},
    {.number = 7,
     .title = "Crece y sube en la clasificación",
     .body = "Sigue ayudando a familias y escuelas, haz un seguimiento amable y verás crecer tus ventas. Los agentes "
             "Platinum pueden ver la clasificación, seguir su posición frente a otros agentes y personalizar su "
             "código de agente.",
     .bullets = {}},
};

// These lines sit under the first benefit heading, Ingresos, through kBenefitGroups.
constexpr const char *kIncomeLines[] = {
    "Un 10 % de comisión cada mes por cada suscriptor de pago que recomiendes",
    "Ingresos recurrentes mientras tus suscriptores sigan suscritos",
    "Un registro de comisiones claro, mes a mes",
};
constexpr const char *kFreedomLines[] = {
    "Trabaja cuando y donde quieras, junto con tu empleo o tus estudios",
    "Sin existencias que comprar ni objetivos que cumplir",
    "Empezar como agente es gratis",
};
constexpr const char *kSupportLines[] = {
    "Tarjetas de presentación y carteles listos para usar con tus propios datos",
    "Portales de demostración para enseñar cada parte de la aplicación",
    "Consejos diarios sobre cómo vender de forma ética a escuelas y familias",
};
constexpr const char *kImpactLines[] = {
    "Ayuda a los niños a aprender a aprender",
    "Da a padres y profesores mejores herramientas para apoyarlos",
    "Lleva buenas estrategias de aprendizaje a las escuelas de tu comunidad",
};
// The four groups keep the en order. Each .lines names one of the three-line arrays declared just
// above, which must therefore come first in the file.
constexpr BecomeAgentBenefitGroupContent kBenefitGroups[] = {
    {.name = "Ingresos", .lines = kIncomeLines},
    {.name = "Libertad", .lines = kFreedomLines},
    {.name = "Apoyo", .lines = kSupportLines},
    {.name = "Impacto", .lines = kImpactLines},
};

// This is the top-level object returned by becomeAgent(). Two bodies contain the literal {role}
// token; here it follows "de" in the sentence. The token itself is spelled exactly as in the en
// file, while only the words around it are translated.
constexpr BecomeAgentContent kContent = {
    .title = "Cómo ser agente de Vey",
    .subtitle = "Comparte una aplicación que ayuda a los niños a aprender a aprender y gana una comisión mensual por "
                "cada familia y escuela que traigas a Vey.",
    .introBody = "Todos los padres quieren que a su hijo le vaya bien en el colegio, y todas las escuelas quieren "
                 "mejores resultados. Como agente de Vey, les presentas una aplicación que enseña a los estudiantes "
                 "a aprender, y mientras tanto te creas unos ingresos recurrentes.",
    .whatAgentDoesHeading = "Qué hace un agente de Vey",
    .whatAgentDoesBody = "Un agente de Vey es un colaborador independiente que recomienda la aplicación. Compartes la "
                         "aplicación con padres, profesores y escuelas usando tu código de agente personal, y ganas "
                         "el 10 % del precio bruto de la suscripción cada mes mientras cada suscriptor que "
                         "recomendaste siga suscrito.",
    .stepsHeading = "Pasos para ser agente de Vey",
    .steps = kSteps,
    .benefitsTitle = "Ventajas de ser agente de Vey",
    .benefitGroups = kBenefitGroups,
    .alreadyAgentTitle = "¡Ya eres agente!",
    .alreadyAgentAgentBody = "Ve al portal de agente para ver tu código, tu posición en la clasificación y tu "
                             "comisión.",
    .alreadyAgentOtherBody = "Tu cuenta de {role} también tiene acceso de agente. Cambia cuando quieras.",
    .goToAgentPortal = "Ir al portal de agente",
    .sameAccountTitle = "Usa tu cuenta actual",
    .sameAccountBody = "Esto añade acceso de agente a tu cuenta actual de {role}; no necesitas registrarte aparte ni "
                       "usar otro correo electrónico.",
    .sameAccountButton = "Añadir acceso de agente",
    .signUpLabel = "Registrarse como agente",
    .footer = "Los agentes son contratistas independientes. La comisión se paga según el Acuerdo de referidos de "
              "Vey.",
};

} // namespace

// Returns a reference to this file's kContent, which has static storage, so the reference stays
// valid for the whole run. The function has the same name and signature as in the en, st and zu
// files; only its namespace tells them apart.
const BecomeAgentContent &becomeAgent()
{
    return kContent;
}

} // namespace lumivra::content_es
