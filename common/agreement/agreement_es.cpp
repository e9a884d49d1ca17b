/*
 * Supplies the Spanish agent referral agreement as constant text through
 * content_es::agentContract(). Clauses are strings in paragraph and bullet arrays, ContractSection
 * entries join a numbered heading to them, kStepN_ arrays group sections, and kSteps orders six
 * steps covering sections 1 to 18. The layout matches the English file section for section, with
 * the same array names kept private by an anonymous namespace. Nothing runs at start-up or later
 * beyond returning kSteps, so changes are pure edits to these tables.
 */
#include "agreement/AgentAgreement.h"

namespace lumivra::content_es {

namespace {

// Step 1, section index 0, paragraphs, feeding heading 1 in kStep1_, the same position as in the
// English file. Each element is adjacent literals joined by the compiler into one paragraph; the
// comma after it is what ends the paragraph, so a dropped comma merges two paragraphs without any
// error.
constexpr const char *kStep1_0P[] = {
    "El presente Acuerdo de referidos (el \"Acuerdo\") se celebra entre el editor de la aplicación Lumivra (Vey) "
    "(la \"Empresa\") y la persona cuyo nombre legal, datos de contacto y Territorio se indican en este Acuerdo y que "
    "lo firma electrónicamente (el \"Agente\"). La Empresa y el Agente son cada uno una \"Parte\" y, conjuntamente, "
    "las \"Partes\".",
    "La Empresa publica la Aplicación, una aplicación de aprendizaje para estudiantes con portales para profesores, "
    "padres y escuelas. El Agente desea presentar la Aplicación a posibles Suscriptores a cambio de una Comisión, y la "
    "Empresa está dispuesta a designar al Agente en los términos de este Acuerdo.",
    "Este Acuerdo entra en vigor en la fecha en que el Agente lo firma en la Aplicación (la \"Fecha de entrada en "
    "vigor\"). La firma electrónica del Agente tiene el mismo efecto que una firma manuscrita.",
};
// Definition bullets for section 2, with each defined term inside escaped quotes. Plan names
// Silver, Gold and Platinum appear in the same form as in the English text. The Commission entry
// cites "sección 6" as literal text, so renumbering sections means editing it here.
constexpr const char *kStep1_1B[] = {
    "\"Referido\" significa una persona o escuela que crea una cuenta de Vey usando el Código de Agente del Agente, "
    "o que los registros de la Empresa atribuyen de otro modo al Agente.",
    "\"Suscriptor\" significa un Referido que paga una Suscripción.",
    "\"Suscripción\" significa una suscripción de pago Silver, Gold o Platinum a la Aplicación, incluida una "
    "suscripción comprada por un padre o una madre para un hijo, un Plan Familiar y las plazas compradas por una "
    "escuela.",
    "\"Comisión\" significa el importe pagadero al Agente conforme a la sección 6 de este Acuerdo.",
    "\"la Aplicación\" significa la aplicación Lumivra (Vey), sus sitios web y los servicios relacionados, tal como "
    "se actualicen en cada momento.",
    "\"Territorio\" significa el país o territorio que el Agente ha declarado como el lugar desde el que opera.",
    "\"Código de Agente\" significa el código único asignado al Agente, que los Referidos introducen al registrarse "
    "para que se les atribuya al Agente.",
};
// Step 1 sections. Definitions has bullets only, so paragraphs is {}. Designators have to follow
// member declaration order, so entries keep title, paragraphs, bullets in this order. Title
// numbers are literal text matching the English headings, not derived from position.
constexpr ContractSection kStep1_[] = {
    {.title = "1. PARTES Y EXPOSICIÓN", .paragraphs = kStep1_0P, .bullets = {}},
    {.title = "2. DEFINICIONES", .paragraphs = {}, .bullets = kStep1_1B},
};

// Section 3 text; section 11 cites the limited authority defined here by number.
constexpr const char *kStep2_0P[] = {
    "La Empresa designa al Agente, con carácter no exclusivo, para promocionar la Aplicación y presentar Referidos en "
    "el Territorio. El Agente también puede presentar Referidos de otros lugares, siempre que cumpla las leyes del "
    "lugar donde vivan esos Referidos.",
    "La facultad del Agente se limita a compartir información sobre la Aplicación y el Código de Agente. El Agente no "
    "puede aceptar pagos, firmar contratos, conceder descuentos, hacer promesas sobre la Aplicación o sus resultados "
    "ni obligar de ningún otro modo a la Empresa, y no debe presentarse como empleado, socio o directivo de la "
    "Empresa.",
};
// Lead-in ending in a colon; kStep2_1B supplies the list that completes it, and the two are tied
// only by sharing one section entry.
constexpr const char *kStep2_1P[] = {
    "En el cumplimiento de este Acuerdo, el Agente deberá:",
};
// Duty bullets for section 4, written as one sentence continuing the lead-in: semicolons close
// each bullet and "y" closes the second-to-last, so adding or removing a bullet means moving that
// word. Section 14 names section 4 as grounds for immediate termination.
constexpr const char *kStep2_1B[] = {
    "describir la Aplicación, sus planes y sus precios con honestidad y exactitud, utilizando la información vigente "
    "de la Empresa;",
    "promocionar la Aplicación solo a padres, tutores, profesores, escuelas y otros adultos, y nunca recoger "
    "información personal de niños ni dirigir publicidad directamente a niños;",
    "respetar la decisión de cada persona de no suscribirse y no utilizar nunca presiones, afirmaciones engañosas "
    "ni falsas urgencias;",
    "cumplir todas las leyes aplicables a su actividad de marketing, incluidas las leyes de protección del "
    "consumidor, contra el correo no deseado y de privacidad, así como cualquier norma sobre marketing directo en el "
    "Territorio;",
    "mantener completos y actualizados en la Aplicación sus datos de perfil, de pago y fiscales; y",
    "informar sin demora a la Empresa de cualquier queja o inquietud planteada por un Referido.",
};
// Step 2: sections 3 and 4; section 4 fills both paragraphs and bullets, as section 10 does later.
constexpr ContractSection kStep2_[] = {
    {.title = "3. DESIGNACIÓN Y ALCANCE DE LAS FACULTADES", .paragraphs = kStep2_0P, .bullets = {}},
    {.title = "4. OBLIGACIONES DEL AGENTE", .paragraphs = kStep2_1P, .bullets = kStep2_1B},
};

// Section 5 cites sections 7 and 6 by number for attribution and payment, so those headings must
// keep their numbers in this table too.
constexpr const char *kStep3_0P[] = {
    "La Empresa proporcionará al Agente un Código de Agente, acceso al portal de agente, a su registro de comisiones "
    "y a la clasificación según el nivel del Agente, y los recursos de marketing disponibles en la Aplicación. "
    "Atribuirá los Referidos al Agente conforme a la sección 7, calculará la Comisión con exactitud y pagará la "
    "Comisión debida de acuerdo con la sección 6.",
    "La Empresa decide sus productos, planes y precios y puede cambiarlos en cualquier momento. Avisará al Agente con "
    "una antelación razonable de los cambios que afecten de forma importante a la Comisión.",
};
// Commission terms for section 6. From its own wording: a Subscriber paying 50 gross for a month
// earns the Agent 5; a later refund of that 50 lets the 5 be deducted from later Commission. Free
// and Bronze plans, taxes and payment fees give no Commission. The rate is written "10 %", with a
// space before the sign.
constexpr const char *kStep3_1P[] = {
    "Por cada Suscriptor, el Agente gana una Comisión del diez por ciento (10 %) del precio bruto de la suscripción "
    "efectivamente recibido por la Empresa por la Suscripción de ese Suscriptor, por cada mes o año que pague el "
    "Suscriptor, renovaciones incluidas, mientras la Suscripción siga activa y este Acuerdo siga en vigor.",
    "No se genera Comisión por los planes gratuitos o Bronze, por los importes que se reembolsen, sean objeto de "
    "devolución de cargo o no se cobren, ni por los impuestos y las comisiones de pago añadidos al precio. La "
    "Comisión ya pagada sobre un importe que después se reembolse o sea objeto de devolución de cargo podrá "
    "descontarse de Comisiones futuras.",
    "La Comisión se calcula por mes natural y se muestra en el registro de comisiones del Agente. Se paga dentro de "
    "los treinta (30) días siguientes al final del mes en que se generó, en dólares estadounidenses o su equivalente "
    "en la moneda local del Agente, en la cuenta bancaria registrada, una vez que los datos de pago y fiscales del "
    "Agente estén completos. Cuando un Agente haya presentado a otros agentes, cualquier bonificación por "
    "subagentes se paga según se muestre en el registro conforme a las normas del programa de la Empresa vigentes "
    "en ese momento.",
};
// Step 3: sections 5 and 6, both paragraphs only, as in the English table.
constexpr ContractSection kStep3_[] = {
    {.title = "5. OBLIGACIONES DE LA EMPRESA", .paragraphs = kStep3_0P, .bullets = {}},
    {.title = "6. CONDICIONES DE LA COMISIÓN", .paragraphs = kStep3_1P, .bullets = {}},
};

// Section 7 text. The 60-day window for disputing a ledger entry runs from the end of the month,
// longer than the 30-day payment period in section 6, so a paid entry can still be disputed.
constexpr const char *kStep4_0P[] = {
    "Un Referido se atribuye al Agente cuando el Referido introduce el Código de Agente del Agente al registrarse, o "
    "cuando los registros de la Empresa indican de otro modo que el Agente es el agente que lo refirió. Los registros "
    "de la Empresa son definitivos en cuanto a la atribución, salvo que contengan un error evidente. Un Referido no "
    "puede atribuirse a más de un agente, y un código introducido después del registro solo se atribuye a criterio "
    "de la Empresa.",
    "El Agente puede consultar en cualquier momento su Comisión y su estado (pendiente o pagada) en el registro de "
    "comisiones de la Aplicación. El Agente debe plantear cualquier desacuerdo sobre una entrada del registro dentro "
    "de los sesenta (60) días siguientes al final del mes de que se trate.",
};
// Section 8 is one of the sections that section 14 keeps in force after the Agreement ends.
constexpr const char *kStep4_1P[] = {
    "La Aplicación, los nombres Lumivra y Vey, sus logotipos, lecciones, vídeos, recursos de marketing y toda la "
    "propiedad intelectual relacionada pertenecen a la Empresa o a sus licenciantes. La Empresa concede al Agente una "
    "licencia limitada, revocable, no exclusiva e intransferible para usar los recursos de marketing y el nombre y "
    "el logotipo de la Empresa durante la vigencia de este Acuerdo, únicamente para promocionar la Aplicación y sin "
    "alterarlos de forma engañosa.",
    "El Agente no puede registrar nombres de dominio, cuentas en redes sociales, marcas ni palabras clave de búsqueda "
    "de pago que contengan los nombres de la Empresa o se parezcan a ellos, y debe dejar de usar todos los materiales "
    "de la Empresa cuando finalice este Acuerdo.",
};
// Section 9 both survives the end of the Agreement and is one of the three sections whose serious
// breach allows immediate termination under section 14, so its wording affects how section 14
// applies.
constexpr const char *kStep4_2P[] = {
    "El Agente mantendrá la confidencialidad de toda la información no pública sobre la Empresa, sus Suscriptores, "
    "precios, planes y negocio que conozca en virtud de este Acuerdo, y la usará solo para cumplir este Acuerdo. "
    "Esta obligación continúa después de que finalice el Acuerdo.",
    "El Agente solo verá información limitada sobre los Suscriptores, como sus nombres visibles en el registro de "
    "comisiones. El Agente tratará cualquier información personal que maneje en relación con la Aplicación conforme "
    "a las leyes de protección de datos aplicables, incluida la Ley de Protección de la Información Personal (POPIA) "
    "de Sudáfrica y las leyes de privacidad federales y estatales de los Estados Unidos, nunca recogerá ni usará "
    "información sobre niños y no utilizará la información de los Suscriptores para ningún fin distinto de este "
    "Acuerdo. La Empresa trata los datos personales, de pago y fiscales del propio Agente para administrar este "
    "Acuerdo y pagar la Comisión.",
};
// Step 4 carries three sections, 7 to 9; the number of sections per step differs from step to
// step.
constexpr ContractSection kStep4_[] = {
    {.title = "7. SEGUIMIENTO E INFORMES", .paragraphs = kStep4_0P, .bullets = {}},
    {.title = "8. PROPIEDAD INTELECTUAL", .paragraphs = kStep4_1P, .bullets = {}},
    {.title = "9. CONFIDENCIALIDAD Y PROTECCIÓN DE DATOS", .paragraphs = kStep4_2P, .bullets = {}},
};

// Section 10 lead-in ending in "que:", completed by the bullets in kStep5_0B; both use index 0
// because they form the first section of step 5.
constexpr const char *kStep5_0P[] = {
    "Cada Parte garantiza que tiene el derecho y la capacidad para celebrar este Acuerdo. El Agente garantiza "
    "además que:",
};
// Warranty bullets; the third ends with "y", so the list closes on the fourth, and a new bullet
// would need that word moved.
constexpr const char *kStep5_0B[] = {
    "tiene al menos 18 años y los datos que ha facilitado son verdaderos y completos;",
    "celebrar y cumplir este Acuerdo no incumple ningún otro acuerdo u obligación que le vincule, incluida cualquier "
    "obligación con un empleador o una escuela;",
    "no promocionará la Aplicación de ninguna forma que sea falsa, engañosa, ilícita o perjudicial para los niños; y",
    "cuenta con cualquier registro o permiso que sus actividades requieran en el Territorio.",
};
// Section 11 refers back to section 3 as the only authority the Agent holds.
constexpr const char *kStep5_1P[] = {
    "El Agente es un contratista independiente. Nada de lo dispuesto en este Acuerdo crea una relación laboral, de "
    "sociedad, de empresa conjunta o de representación más allá de la facultad limitada de la sección 3. El Agente "
    "decide su propio horario y sus métodos de trabajo, asume sus propios costes y gastos y no tiene derecho a "
    "salario, prestaciones, vacaciones ni ningún pago distinto de la Comisión.",
};
// Section 12 indemnity; section 14 lists it among the sections that keep applying after the
// Agreement ends.
constexpr const char *kStep5_2P[] = {
    "El Agente indemnizará a la Empresa frente a las reclamaciones, pérdidas, multas y costes razonables que un "
    "tercero o una autoridad presente o imponga porque el Agente incumplió este Acuerdo, hizo declaraciones falsas o "
    "engañosas sobre la Aplicación o infringió la ley al promocionarla. La Empresa notificará sin demora al Agente "
    "cualquier reclamación de este tipo y le prestará una colaboración razonable en su defensa.",
};
// Section 13 caps the Company's liability per twelve-month period at the Commission paid or
// payable in it: Commission of 300 in those months caps liability at 300. Liability for fraud and
// for death or injury caused by negligence is left uncapped.
constexpr const char *kStep5_3P[] = {
    "En la máxima medida permitida por la ley, ninguna de las Partes será responsable ante la otra por pérdidas "
    "indirectas, especiales o consecuentes, ni por lucro cesante, pérdida de ingresos o de fondo de comercio. La "
    "responsabilidad total de la Empresa en virtud de este Acuerdo en cualquier periodo de doce meses se limita a la "
    "Comisión pagada o pagadera al Agente en ese periodo. Nada de lo dispuesto en este Acuerdo limita la "
    "responsabilidad por fraude, por muerte o lesiones personales causadas por negligencia, ni por cualquier otra "
    "cosa que no pueda limitarse por ley.",
};
// Step 5 holds four sections, 10 to 13, and only section 10 uses bullets.
constexpr ContractSection kStep5_[] = {
    {.title = "10. DECLARACIONES Y GARANTÍAS", .paragraphs = kStep5_0P, .bullets = kStep5_0B},
    {.title = "11. CONDICIÓN DE CONTRATISTA INDEPENDIENTE", .paragraphs = kStep5_1P, .bullets = {}},
    {.title = "12. INDEMNIZACIÓN", .paragraphs = kStep5_2P, .bullets = {}},
    {.title = "13. LIMITACIÓN DE RESPONSABILIDAD", .paragraphs = kStep5_3P, .bullets = {}},
};

// Section 14 cites sections 4, 9 and 16 as breach grounds and 8, 9, 12, 13, 15 and 17 as
// surviving, all as literal numbers; section 18 sends an Agent who rejects an update back to this
// section.
constexpr const char *kStep6_0P[] = {
    "Cualquiera de las Partes puede poner fin a este Acuerdo en cualquier momento mediante un preaviso por escrito de "
    "treinta (30) días a la otra Parte, que puede enviarse por correo electrónico. La Empresa puede ponerle fin de "
    "inmediato mediante notificación si el Agente lo incumple gravemente, en particular las secciones 4, 9 o 16, o "
    "actúa de un modo que pueda perjudicar a los niños, a los Suscriptores o a la reputación de la Empresa.",
    "Cuando finaliza el Acuerdo, el Agente deja de promocionar la Aplicación y de usar el Código de Agente. La "
    "Comisión generada antes de la fecha de finalización se paga de la forma habitual, salvo que el Acuerdo se haya "
    "terminado por un incumplimiento grave del Agente, en cuyo caso la Empresa puede retener la Comisión relacionada "
    "con ese incumplimiento. No se genera Comisión por los pagos recibidos después de la fecha de finalización. Las "
    "secciones 8, 9, 12, 13, 15 y 17 siguen aplicándose.",
};
// Section 15 chooses the tax form by citizenship: a United States citizen gives 1099-NEC details,
// plus W-9 if asked, and anyone else gives W-8BEN. Payment may wait until this is on file, in line
// with the condition on complete tax details in section 6.
constexpr const char *kStep6_1P[] = {
    "El Agente es el único responsable de declarar y pagar todo el impuesto sobre la renta, las cotizaciones "
    "sociales, el impuesto sobre el valor añadido o el impuesto sobre las ventas que se adeuden por su Comisión en el "
    "Territorio, y de darse de alta ante la autoridad tributaria cuando sea necesario, como el Servicio de Ingresos "
    "de Sudáfrica (SARS) o el Servicio de Impuestos Internos de los Estados Unidos (IRS).",
    "Antes de que se pague la Comisión, el Agente debe facilitar a través de la Aplicación un número fiscal válido y "
    "el formulario fiscal que le corresponda: un ciudadano de los Estados Unidos facilita los datos del formulario "
    "1099-NEC del IRS que la Empresa necesita para declarar la Comisión (y un formulario W-9 si la Empresa se lo "
    "pide), y cualquier otra persona facilita el formulario W-8BEN del IRS. La Empresa puede practicar retenciones "
    "cuando la ley lo exija y puede retrasar el pago hasta disponer de la información fiscal necesaria.",
};
// Section 16, in two paragraphs; a serious breach of it is one of the grounds for immediate
// termination in section 14.
constexpr const char *kStep6_2P[] = {
    "El Agente no ofrecerá, prometerá, dará, solicitará ni aceptará ningún soborno, comisión ilícita u otra ventaja "
    "indebida a ninguna persona ni de ninguna persona, incluidos responsables escolares o funcionarios públicos, para "
    "obtener Referidos, y cumplirá todas las leyes contra el soborno y la corrupción aplicables, incluida la Ley de "
    "Prevención y Lucha contra las Actividades Corruptas de Sudáfrica y la Ley de Prácticas Corruptas en el "
    "Extranjero de los Estados Unidos. El Agente debe declarar cualquier interés personal, como trabajar para una "
    "escuela a la que refiere, y debe seguir las normas propias de esa escuela sobre dichos intereses.",
    "El Agente cumplirá también las leyes sobre sanciones, contra el blanqueo de capitales y de protección del "
    "consumidor, y no utilizará correo no deseado, reseñas falsas, publicidad engañosa ni incentivos que la Empresa "
    "no haya aprobado.",
};
// Section 17 requires at least 30 days of good-faith negotiation before arbitration, or the courts
// of the Territory where arbitration is not allowed there.
constexpr const char *kStep6_3P[] = {
    "Este Acuerdo se rige por las leyes de la República de Sudáfrica, sin perjuicio de cualquier protección "
    "imperativa que la ley del Territorio del Agente conceda al Agente. Las Partes intentarán primero resolver de "
    "buena fe cualquier controversia mediante negociación durante al menos treinta (30) días. Una controversia que "
    "no se resuelva en ese plazo podrá someterse a arbitraje en Johannesburgo conforme a las normas de la Arbitration "
    "Foundation of Southern Africa o, cuando la ley del Territorio del Agente no lo permita, a los tribunales "
    "competentes de ese Territorio.",
};
// Section 18 states that the English version prevails where the agreement is provided in more than
// one language, so the English table governs wherever the two texts differ.
constexpr const char *kStep6_4P[] = {
    "Este Acuerdo constituye el acuerdo íntegro entre las Partes sobre su objeto y sustituye todas las conversaciones "
    "anteriores. La Empresa puede actualizar este Acuerdo avisando al Agente con al menos treinta (30) días de "
    "antelación en la Aplicación o por correo electrónico; el Agente que no acepte la actualización puede poner fin "
    "al Acuerdo conforme a la sección 14. El Agente no puede ceder ni transmitir este Acuerdo sin el consentimiento "
    "por escrito de la Empresa.",
    "Si alguna disposición se declara inválida, el resto del Acuerdo sigue en vigor. No ejercer un derecho, o "
    "retrasar su ejercicio, no supone renunciar a él. Las notificaciones al Agente pueden enviarse a la dirección de "
    "correo electrónico de la cuenta del Agente. Cuando este Acuerdo se facilite en más de un idioma, prevalecerá la "
    "versión en inglés.",
};
// Step 6 is the largest step, with five sections, 14 to 18.
constexpr ContractSection kStep6_[] = {
    {.title = "14. TERMINACIÓN", .paragraphs = kStep6_0P, .bullets = {}},
    {.title = "15. CUESTIONES FISCALES", .paragraphs = kStep6_1P, .bullets = {}},
    {.title = "16. ANTISOBORNO Y CUMPLIMIENTO NORMATIVO", .paragraphs = kStep6_2P, .bullets = {}},
    {.title = "17. LEY APLICABLE Y RESOLUCIÓN DE CONTROVERSIAS", .paragraphs = kStep6_3P, .bullets = {}},
    {.title = "18. DISPOSICIONES VARIAS", .paragraphs = kStep6_4P, .bullets = {}},
};

// Six steps holding 2, 2, 2, 3, 4 and 5 sections, so walking them front to back gives headings 1
// to 18 in order, just as the English kSteps does. Step titles are translated separately and carry
// no numbers.
constexpr ContractStep kSteps[] = {
    {.title = "Partes y definiciones", .sections = kStep1_},
    {.title = "Designación y obligaciones", .sections = kStep2_},
    {.title = "Obligaciones de la Empresa y Comisión", .sections = kStep3_},
    {.title = "Seguimiento, propiedad intelectual y confidencialidad", .sections = kStep4_},
    {.title = "Garantías, condición de contratista y responsabilidad", .sections = kStep5_},
    {.title = "Terminación, impuestos, cumplimiento y ley aplicable", .sections = kStep6_},
};

} // namespace

// Same signature as the English agentContract(); the namespace, content_es or content_en, decides
// which language is returned. It takes no input and always yields these six steps. kSteps has
// static storage duration, so whatever AgentContract refers to stays valid for the whole program.
AgentContract agentContract()
{
    // No size is named here, so adding or removing a step only needs an edit to kSteps.
    return kSteps;
}

} // namespace lumivra::content_es
