/*
 * Holds the Spanish text for the student self-assessments: eleven tests, each with ten slider
 * questions and a short list of result messages, plus one shared instructions string. Each test's
 * question and message arrays are tied to a string key in kTests, and kTests and the instructions
 * together form kCatalog. Everything except assessmentCatalog sits in an unnamed namespace, so
 * that accessor is the only thing other code can reach. All data is constexpr and built at compile
 * time, so nothing runs at startup and no call order is needed.
 */
#include "features/student/assessment/content/AssessmentContent.h"

namespace lumivra::content_es {

namespace {

// Ten belief items. Unlike most other lists, the first two ask how hard something is ("cuánto te
// cuesta"), and the fourth states its own 1-to-10 scale in the text. The fourth item is split over
// two adjacent literals, which the compiler joins into one string, so the trailing space in "nada
// " is what keeps the words apart; keep such spaces when rewrapping lines.
constexpr const char *kBeliefsQuestions[] = {
    "¿Cuánto te cuesta entender tus tareas del colegio, aunque sean difíciles?",
    "¿Cuánto te cuesta hacer algo bien a la primera?",
    "¿Te resulta fácil sacar un 100 % en una prueba o un examen?",
    "En una escala del 1 al 10, ¿cómo de listo te consideras en los estudios? El 10 es muy listo y el 1 es nada "
    "listo.",
    "¿Te resulta fácil seguir intentándolo cuando una asignatura se te hace difícil?",
    "¿Te resulta fácil creer que puedes mejorar en tu asignatura más floja?",
    "¿Te resulta fácil ver una mala nota como algo de lo que puedes aprender?",
    "¿Te resulta fácil responder a una pregunta en clase sin preocuparte por equivocarte?",
    "¿Te resulta fácil imaginarte haciéndolo bien en tu próximo examen?",
    "¿Te resulta fácil decirte algo amable y animado cuando cometes un error?",
};
// Four belief messages, each ending with a pointer to the beliefs lesson. They run from most
// limiting beliefs to mostly good ones, and no message here praises a top score. If consumers pick
// messages by position, inserting or reordering entries changes which text a given result shows.
constexpr const char *kBeliefsMessages[] = {
    "Tus creencias actuales te están frenando. ¡Mira la lección sobre las creencias para aprender a mejorarlas!",
    "Tienes algunas creencias buenas, pero otras te están frenando. ¡Mira la lección sobre las creencias para "
    "aprender a mejorarlas!",
    "Tienes una mezcla de creencias buenas y de creencias que te limitan. ¡Mira la lección sobre las creencias para "
    "aprender a tener más de las buenas!",
    "Tienes muchas creencias buenas, ¡pero puedes hacerlo todavía mejor! ¡Mira la lección sobre las creencias para "
    "seguir mejorando!",
};

// Ten homework items, all phrased as "is it easy for you…", so a higher slider value always means
// an easier experience.
constexpr const char *kHomeworkQuestions[] = {
    "¿Te resulta fácil empezar tus tareas a tiempo?",
    "¿Te resulta fácil recordar qué tareas te han puesto?",
    "¿Te resulta fácil encontrar un sitio tranquilo para hacer tus tareas?",
    "¿Te resulta fácil terminar tus tareas sin distraerte con el móvil o la tele?",
    "¿Te resulta fácil entender las instrucciones de tus tareas?",
    "¿Te resulta fácil planificar cuándo vas a hacer cada tarea?",
    "¿Te resulta fácil entregar tus tareas en la fecha límite?",
    "¿Te resulta fácil pedir ayuda cuando te atascas en una tarea?",
    "¿Te resulta fácil revisar tus tareas en busca de errores antes de entregarlas?",
    "¿Te resulta fácil seguir con una tarea cuando te lleva más tiempo del que esperabas?",
};
// Only two homework messages, first the struggling one and then the praising one, so any result
// maps onto one of two bands rather than the four or five used by other tests.
constexpr const char *kHomeworkMessages[] = {
    "Algunas partes de las tareas todavía te cuestan. Usa la Agenda de tareas para planificar qué tienes que "
    "entregar y cuándo, ¡y mira la lección Cómo aprender cualquier cosa para que cada tarea te resulte más fácil!",
    "¡Genial! Ahora mismo las tareas te resultan fáciles. Sigue con tus buenos hábitos y usa la Agenda de tareas "
    "para tenerlo todo bajo control.",
};

// Ten learning-style statements. Unlike the question lists, these are first-person claims
// ("prefiero…", "me resulta fácil…"). The first three carry a parenthesised sense label: visual,
// auditory, kinesthetic.
constexpr const char *kLearningStylesQuestions[] = {
    "Cuando aprendo algo nuevo, prefiero ver imágenes, diagramas o gráficos (visual).",
    "Me resulta fácil recordar lo que he oído explicar a alguien (auditivo).",
    "Aprendo mejor cuando puedo tocar, construir o probar algo con las manos (kinestésico).",
    "Me resulta fácil imaginar en mi mente una palabra o una página de apuntes.",
    "Me resulta fácil recordar la letra de una canción o una rima.",
    "Me resulta fácil recordar cómo me sentí en algo, como un experimento o una excursión.",
    "Me resulta fácil seguir un mapa, una línea del tiempo o un mapa mental.",
    "Me resulta fácil aprender hablando de un tema con otra persona.",
    "Me resulta fácil aprender representando algo o moviéndome mientras estudio.",
    "Me resulta fácil cambiar entre ver, oír y hacer cuando algo me cuesta aprenderlo.",
};
// Two learning-style messages, the uneven-use-of-senses one first and the all-senses-easy one
// second, in the same low-to-high order as the homework messages.
constexpr const char *kLearningStylesMessages[] = {
    "Usas algunos de tus sentidos interiores con más facilidad que otros. ¡Mira la lección Cerebro y mente para "
    "aprender a usar a la vez la vista, el oído y las sensaciones, y así todas las asignaturas serán más fáciles!",
    "¡Fantástico! Te resulta fácil aprender viendo, oyendo y haciendo. Sigue usando todos tus sentidos y prueba la "
    "lección Lectura virtual para que tus recuerdos sean aún más fuertes.",
};

// Ten items on listening in class, all phrased as ease questions matching the slider scale in the
// catalog instructions.
constexpr const char *kListeningQuestions[] = {
    "¿Te resulta fácil prestar atención durante toda una clase?",
    "¿Te resulta fácil entender lo que explica tu profesor?",
    "¿Te resulta fácil ignorar el ruido y las distracciones en clase?",
    "¿Te resulta fácil recordar las instrucciones que tu profesor da en voz alta?",
    "¿Te resulta fácil tomar apuntes mientras habla tu profesor?",
    "¿Te resulta fácil hacer una pregunta cuando no entiendes algo en clase?",
    "¿Te resulta fácil imaginar lo que está describiendo tu profesor?",
    "¿Te resulta fácil seguir un debate en clase?",
    "¿Te resulta fácil mantener la concentración después del almuerzo o al final del día de colegio?",
    "¿Te resulta fácil explicar a alguien en casa lo que has aprendido hoy en clase?",
};
// Four listening messages, graded from great difficulty to listening very well. As with beliefs,
// there is no separate top-score message, so the fourth entry also covers the highest results.
constexpr const char *kListeningMessages[] = {
    "Ahora mismo te cuesta mucho escuchar en clase. ¡Mira la lección Cerebro y mente para aprender a convertir lo "
    "que oyes en imágenes y recordarlo!",
    "Algunas partes de escuchar en clase te cuestan. ¡Mira las lecciones Cerebro y mente y La estrategia de "
    "comprensión para seguir las clases con más facilidad!",
    "Escuchas bien casi siempre, pero algunas cosas todavía se te escapan. ¡Mira la lección La estrategia de "
    "comprensión para que ninguna palabra de tu profesor te siga confundiendo!",
    "Sabes escuchar muy bien, ¡pero puedes hacerlo todavía mejor! ¡Mira la lección Lectura virtual para convertir "
    "lo que oyes en recuerdos que duren!",
};

// Ten memory items, all ease questions, covering recall across subjects, lists and belongings.
constexpr const char *kMemoryQuestions[] = {
    "¿Te resulta fácil recordar lo que estudiaste el día anterior?",
    "¿Te resulta fácil recordar datos en un examen?",
    "¿Te resulta fácil recordar palabras nuevas y su significado?",
    "¿Te resulta fácil recordar los pasos de un método de matemáticas?",
    "¿Te resulta fácil recordar nombres y fechas de historia?",
    "¿Te resulta fácil recordar lo que lees en un libro de texto?",
    "¿Te resulta fácil recordar una lista de cosas que tienes que hacer?",
    "¿Te resulta fácil recordar un cuento después de leerlo una vez?",
    "¿Te resulta fácil recordar lo que estudiaste a principios de curso?",
    "¿Te resulta fácil recordar dónde has dejado tus cosas del colegio?",
};
// Five memory messages, graded from great difficulty to "¡Guau!". The last entry is the only one
// pointing to the revision lesson instead of the virtual reading lesson.
constexpr const char *kMemoryMessages[] = {
    "Ahora mismo te cuesta mucho recordar las cosas. ¡Mira la lección Lectura virtual para aprender a convertir lo "
    "que lees en recuerdos que no se borran!",
    "Algunas cosas te cuesta recordarlas. ¡Mira la lección Lectura virtual para aprender a recordar lo que lees "
    "después de leerlo una sola vez!",
    "Tu memoria funciona bien para algunas cosas, pero no para otras. ¡Mira la lección Lectura virtual para tener "
    "mejor memoria en todas las asignaturas!",
    "Tienes buena memoria, ¡pero puedes hacerlo todavía mejor! ¡Mira la lección Lectura virtual para que cada "
    "recuerdo sea más nítido!",
    "¡Guau! Recordar te resulta fácil. Sigue así y usa la lección Cómo repasar para tenerlo todo fresco para tus "
    "exámenes.",
};

// Ten items on meeting parents' expectations, all phrased as ease questions.
constexpr const char *kParentsExpectationsQuestions[] = {
    "¿Te resulta fácil sacar las notas que tus padres esperan de ti?",
    "¿Te resulta fácil hablar con tus padres de una mala nota?",
    "¿Te resulta fácil decirles a tus padres que una asignatura te está costando?",
    "¿Te resulta fácil hacer las tareas de casa que tus padres esperan además de tus estudios?",
    "¿Te resulta fácil sentir que tus padres están orgullosos de tu esfuerzo?",
    "¿Te resulta fácil entender por qué tus padres quieren que te vaya bien?",
    "¿Te resulta fácil ponerte de acuerdo con tus padres sobre cuándo hacer las tareas?",
    "¿Te resulta fácil compartir tus propias metas con tus padres?",
    "¿Te resulta fácil estar tranquilo cuando tus padres te preguntan por el colegio?",
    "¿Te resulta fácil pedir ayuda a tus padres con tus estudios?",
};
// Two parent-expectation messages in reverse order to the homework and learning-style pairs: the
// praising message is first and the struggling one second. Any consumer that treats index 0 as the
// lowest band would show praise for a low result here.
constexpr const char *kParentsExpectationsMessages[] = {
    "¡Genial! Te resulta fácil estar a la altura de lo que tus padres esperan y hablar con ellos del colegio. "
    "¡Sigue compartiendo con ellos tus metas y tus logros!",
    "Algunas expectativas de tus padres te resultan difíciles ahora mismo. ¡Mira la lección sobre las creencias "
    "para aprender cómo funcionan las expectativas realistas y compártela con tus padres para fijar metas "
    "juntos!",
};

// Ten reading items, all ease questions, from reading aloud to summarising a text afterwards.
constexpr const char *kReadingQuestions[] = {
    "¿Te resulta fácil leer en voz alta delante de otras personas?",
    "¿Te resulta fácil entender lo que acabas de leer?",
    "¿Te resulta fácil leer palabras largas?",
    "¿Te resulta fácil imaginar lo que pasa en un cuento?",
    "¿Te resulta fácil leer durante mucho tiempo sin cansarte ni aburrirte?",
    "¿Te resulta fácil encontrar la idea principal de un párrafo?",
    "¿Te resulta fácil leer tú solo un capítulo de un libro de texto?",
    "¿Te resulta fácil entender una pregunta de examen la primera vez que la lees?",
    "¿Te resulta fácil disfrutar leyendo un libro por placer?",
    "¿Te resulta fácil explicar de qué trataba un texto después de leerlo?",
};
// Five reading messages, graded from great difficulty to "¡Excelente!". The first also points to
// the phonics and reading lessons before the conceptualising lesson.
constexpr const char *kReadingMessages[] = {
    "Ahora mismo leer te cuesta mucho. Empieza con las lecciones de Fonética y Lectura, ¡y después mira la lección "
    "Leer y conceptualizar para aprender a entender lo que lees!",
    "A veces leer te cuesta. ¡Mira la lección Leer y conceptualizar para aprender a convertir las palabras en "
    "imágenes en tu mente!",
    "Lees bien casi siempre, pero a veces la comprensión se te escapa. ¡Mira la lección Leer y conceptualizar "
    "para que cada página te resulte más fácil de entender!",
    "Eres un buen lector, ¡pero puedes hacerlo todavía mejor! ¡Mira la lección Lectura virtual para recordar lo que "
    "lees después de leerlo una sola vez!",
    "¡Excelente! Leer te resulta fácil. Sigue leyendo por placer y prueba la lección Lectura virtual para recordar "
    "todavía más de lo que lees.",
};

// Ten revision items, all ease questions, covering planning, self-testing, focus and calm before
// exams.
constexpr const char *kRevisionQuestions[] = {
    "¿Te resulta fácil saber qué estudiar antes de una prueba?",
    "¿Te resulta fácil empezar a repasar con tiempo en lugar de la noche anterior?",
    "¿Te resulta fácil ponerte a prueba a ti mismo sobre lo que has estudiado?",
    "¿Te resulta fácil encontrar las partes de un tema que todavía no sabes?",
    "¿Te resulta fácil hacer un horario de repaso y cumplirlo?",
    "¿Te resulta fácil mantener la concentración durante una sesión de repaso?",
    "¿Te resulta fácil repasar una asignatura que no te gusta?",
    "¿Te resulta fácil recordar en el examen lo que repasaste?",
    "¿Te resulta fácil saber cuándo has repasado un tema lo suficiente?",
    "¿Te resulta fácil mantener la calma los días antes de un examen?",
};
// Five revision messages, graded low to high. The middle and last entries also mention the
// revision-master tool by its Spanish name.
constexpr const char *kRevisionMessages[] = {
    "Ahora mismo repasar te cuesta mucho. ¡Mira la lección Cómo repasar para aprender un sistema sencillo que te "
    "muestra exactamente qué estudiar!",
    "A veces repasar te cuesta. ¡Mira la lección Cómo repasar para dedicar tu tiempo de estudio solo a lo que "
    "todavía no sabes!",
    "A veces repasas bien, pero no siempre. ¡Mira la lección Cómo repasar y prueba Maestro del repaso para ponerte "
    "a prueba de forma inteligente!",
    "Se te da bien repasar, ¡pero puedes hacerlo todavía mejor! ¡Mira la lección Cómo repasar para que cada sesión "
    "sea más corta y concentrada!",
    "¡Brillante! Repasar te resulta fácil. Sigue poniéndote a prueba y usa Maestro del repaso siempre que "
    "necesites preguntas nuevas.",
};

// Ten spelling items, all ease questions; the last two concern picturing a word and spelling it
// backwards.
constexpr const char *kSpellingQuestions[] = {
    "¿Te resulta fácil escribir bien las palabras que usas todos los días?",
    "¿Te resulta fácil escribir bien palabras largas?",
    "¿Te resulta fácil escribir bien palabras que no suenan como se escriben?",
    "¿Te resulta fácil recordar cómo se escribe una palabra después de verla una vez?",
    "¿Te resulta fácil encontrar faltas de ortografía en tus propios trabajos?",
    "¿Te resulta fácil escribir bien palabras nuevas de ciencias o de historia?",
    "¿Te resulta fácil sacar buena nota en un dictado?",
    "¿Te resulta fácil escribir rápido sin preocuparte por la ortografía?",
    "¿Te resulta fácil imaginar una palabra en tu mente?",
    "¿Te resulta fácil deletrear una palabra al revés?",
};
// Five spelling messages, graded from great difficulty to "¡Estupendo!". The first also points to
// the phonics lessons, and the last points to the vocabulary builder.
constexpr const char *kSpellingMessages[] = {
    "Ahora mismo la ortografía te cuesta mucho. Empieza con las lecciones de Fonética, ¡y después mira la lección "
    "Cerebro y mente para descubrir el secreto de ver las palabras en tu mente!",
    "A veces la ortografía te cuesta. ¡Mira la lección Cerebro y mente para aprender cómo quienes escriben bien "
    "imaginan las palabras en lugar de guiarse por cómo suenan!",
    "Escribes bien muchas palabras, pero las difíciles todavía te pillan. ¡Mira la lección Cerebro y mente para "
    "practicar cómo imaginar las palabras hacia delante y hacia atrás!",
    "Tienes buena ortografía, ¡pero puedes hacerlo todavía mejor! ¡Mira la lección Cerebro y mente para que las "
    "palabras difíciles te resulten fáciles!",
    "¡Estupendo! La ortografía te resulta fácil. Sigue imaginando las palabras nuevas en tu mente y añádelas a tu "
    "Constructor de vocabulario.",
};

// Ten items on meeting teachers' expectations, all ease questions.
constexpr const char *kTeachersExpectationsQuestions[] = {
    "¿Te resulta fácil alcanzar el nivel que tus profesores esperan en clase?",
    "¿Te resulta fácil terminar el trabajo de clase en el tiempo que te da tu profesor?",
    "¿Te resulta fácil seguir las normas y las instrucciones de tus profesores?",
    "¿Te resulta fácil entregar trabajos con los que tu profesor queda contento?",
    "¿Te resulta fácil hablar con un profesor cuando no entiendes algo?",
    "¿Te resulta fácil participar en los debates de clase?",
    "¿Te resulta fácil entender los comentarios que te hacen tus profesores?",
    "¿Te resulta fácil usar los comentarios de tus profesores para mejorar tu trabajo?",
    "¿Te resulta fácil sentir que tus profesores creen en ti?",
    "¿Te resulta fácil seguir el ritmo de tus clases?",
};
// Two teacher-expectation messages with the same praise-first, struggle-second order as the
// parent-expectation pair, which is the reverse of the homework and learning-style pairs.
constexpr const char *kTeachersExpectationsMessages[] = {
    "¡Genial! Te resulta fácil cumplir lo que tus profesores esperan de ti. ¡Sigue haciendo preguntas y usando sus "
    "comentarios para llegar todavía más alto!",
    "Algunas expectativas de tus profesores te resultan difíciles ahora mismo. ¡Mira la lección sobre las "
    "creencias para aprender a tener expectativas realistas, y la lección La estrategia de comprensión para seguir "
    "el ritmo en clase!",
};

// Ten understanding items, all ease questions, covering vocabulary, instructions, explanations and
// symbols.
constexpr const char *kUnderstandingQuestions[] = {
    "¿Te resulta fácil entender los temas nuevos en clase?",
    "¿Te resulta fácil entender las palabras que usa tu profesor?",
    "¿Te resulta fácil entender lo que pide una pregunta de examen?",
    "¿Te resulta fácil entender tus libros de texto?",
    "¿Te resulta fácil entender las instrucciones la primera vez que las oyes?",
    "¿Te resulta fácil buscar una palabra que no conoces?",
    "¿Te resulta fácil explicar una idea nueva con tus propias palabras?",
    "¿Te resulta fácil poner tu propio ejemplo de algo que has aprendido?",
    "¿Te resulta fácil darte cuenta de cuándo has dejado de entender?",
    "¿Te resulta fácil entender los símbolos de matemáticas o de ciencias?",
};
// Five understanding messages, graded from great difficulty to "¡Extraordinario!". All but the
// last point to the comprehension-strategy lesson.
constexpr const char *kUnderstandingMessages[] = {
    "Ahora mismo te cuesta mucho entender lo que estudias. ¡Mira la lección La estrategia de comprensión para "
    "aprender a dominar cualquier palabra que te esté frenando!",
    "A veces te cuesta entender. ¡Mira la lección La estrategia de comprensión para encontrar y aclarar las "
    "palabras que te confunden!",
    "Entiendes mucho, pero algunas cosas siguen sin estar claras. ¡Mira la lección La estrategia de comprensión "
    "para que cada palabra nueva quede clara!",
    "Entiendes bien lo que estudias, ¡pero puedes hacerlo todavía mejor! ¡Mira la lección La estrategia de "
    "comprensión para ampliar todavía más tu vocabulario!",
    "¡Extraordinario! Entender te resulta fácil. Sigue añadiendo palabras nuevas a tu Constructor de vocabulario y "
    "prueba después la lección Cómo aprender cualquier cosa.",
};

// Maps each test's key string to its Spanish title and its question and message arrays. The
// entries are in ascending alphabetical order by key. Each array is named directly rather than
// through a pointer and count, so the element counts travel with the array type, and adding a
// question or message needs no count to be kept in step. The designated initializers must follow
// the declaration order of the fields, and any field left out is value-initialized.
constexpr AssessmentTestContentEntry kTests[] = {
    {.key = "beliefs",
     .content = {.title = "Creencias", .questions = kBeliefsQuestions, .messages = kBeliefsMessages}},
    {.key = "homework",
     .content = {.title = "Evaluación de las tareas", .questions = kHomeworkQuestions, .messages = kHomeworkMessages}},
    {.key = "learning_styles",
     .content = {.title = "Test de estilos de aprendizaje", .questions = kLearningStylesQuestions,
                 .messages = kLearningStylesMessages}},
    {.key = "listening",
     .content = {.title = "Test de escucha en clase", .questions = kListeningQuestions, .messages = kListeningMessages}},
    {.key = "memory",
     .content = {.title = "Test de memoria", .questions = kMemoryQuestions, .messages = kMemoryMessages}},
    {.key = "parents_expectations",
     .content = {.title = "Test de las expectativas de tus padres", .questions = kParentsExpectationsQuestions,
                 .messages = kParentsExpectationsMessages}},
    {.key = "reading",
     .content = {.title = "Test de lectura", .questions = kReadingQuestions, .messages = kReadingMessages}},
    {.key = "revision",
     .content = {.title = "Test de repaso", .questions = kRevisionQuestions, .messages = kRevisionMessages}},
    {.key = "spelling",
     .content = {.title = "Test de ortografía", .questions = kSpellingQuestions, .messages = kSpellingMessages}},
    {.key = "teachers_expectations",
     .content = {.title = "Test de las expectativas de tus profesores", .questions = kTeachersExpectationsQuestions,
                 .messages = kTeachersExpectationsMessages}},
    {.key = "understanding",
     .content = {.title = "Test de capacidad de comprensión", .questions = kUnderstandingQuestions,
                 .messages = kUnderstandingMessages}},
};

// Pairs the shared slider instructions with the test table. The text tells the student that 1 is
// very hard, 5 is neither hard nor easy and 10 is very easy, which matches the "is it easy"
// wording used by most questions. The two instruction literals are joined at compile time; the
// trailing space in "el " keeps the words apart.
constexpr AssessmentCatalogContent kCatalog = {
    .instructions = "En cada una de las preguntas de abajo, indica lo fácil que te resulta cada cosa moviendo el "
                    "control deslizante. El 1 es muy difícil, el 5 no es ni difícil ni fácil y el 10 es muy fácil.",
    .tests = kTests,
};

} // namespace

// Sole accessor for this catalog. The returned reference is valid for the whole program because
// kCatalog has static storage duration, so callers may keep it indefinitely.
const AssessmentCatalogContent &assessmentCatalog()
{
    // Returns the same object on every call. It is never copied or rebuilt here, so repeated calls
    // cost nothing and always see the same addresses.
    return kCatalog;
}

} // namespace lumivra::content_es
