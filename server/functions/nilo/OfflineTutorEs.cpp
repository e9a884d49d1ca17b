/*
 * Builds the Spanish TutorMaterial for the offline tutor: one constant table of reply lines,
 * recognition words and topic stems, handed out by reference. The six mode blocks fill
 * TutorMaterial::modes in the order their comments name, so a block's position decides which
 * persona speaks its lines. Every mode has two openers, four questions, four steps and three
 * checks. The phonics mode keeps English letter sounds and English words such as "sun" and c - a -
 * t inside Spanish sentences. Placeholders are left in the text as written; nothing in this file
 * fills them in or chooses a line.
 */
#include "functions/nilo/OfflineTutor.h"

namespace lumivra::functions::nilo {

// Takes no input, and every call returns the same object. Recognition words are matched in lower
// case inside the student's text, so accented and unaccented spellings are both listed ("no sé"
// and "no se", "ayúdame" and "ayudame"). Both genders are covered: "no estoy seguro" and "no estoy
// segura" are separate entries, and the stem "estoy atascad" matches "atascado" and "atascada".
// Any "¿" counts as a question word, so a message that opens a question with it is recognised
// whatever the first word is.
const TutorMaterial &spanishMaterial()
{
    // A function-local static const is built once, on the first call. C++ runs that initialisation
    // exactly once even under concurrent calls, and the object then lives until the program ends.
    // Designated initialisers must follow TutorMaterial's member order, as they do here;
    // reordering them will not compile, and an omitted member starts as an empty list. modes takes
    // six braced entries. If kPersonaCount were larger, the extra ModeLines would stay empty, and
    // more entries than kPersonaCount would not compile. All strings are literals, so the pointers
    // in Lines stay valid.
    static const TutorMaterial material{
        .modes = {{
            // belief_builder
            {.openers = {"¡Hola, soy Nilo! Las creencias son lo que nos decimos sobre cómo aprendemos. ¿Qué crees tú de "
                         "ti como estudiante? Por ejemplo: \"No soy bueno en matemáticas\".",
                         "¡Hola! Vamos a construir una creencia que te ayude a aprender. Piensa en una materia o una "
                         "habilidad que te cueste. ¿Qué te dices normalmente sobre ella?"},
             .questions = {"¿Qué te hace creer eso? Cuéntame una vez en que te pareció cierto.",
                           "¿Recuerdas alguna vez en que no fue del todo cierto, aunque sea pequeña?",
                           "Si tu mejor amigo dijera eso de sí mismo, ¿qué le dirías tú?",
                           "¿Esta creencia es un hecho o es un sentimiento que tienes desde hace tiempo?"},
             .steps = {"Vamos a reunir pruebas. Escribe dos cosas que ya aprendiste o en las que mejoraste, aunque al "
                       "principio te costaran.",
                       "Ahora prueba a añadir la palabra \"todavía\": \"Todavía no sé hacerlo\". ¿Cómo te suena?",
                       "Vamos a darle la vuelta. Empieza con \"Cada vez lo hago mejor en...\" y termina la frase con tus "
                       "propias palabras.",
                       "Piensa en algo pequeño que puedas hacer esta semana para demostrar un poco tu nueva creencia."},
             .checks = {"Lee tu nueva creencia en voz alta. ¿Te la crees? ¿Qué haría que te pareciera aún más cierta?",
                        "¿Qué razón vas a recordar cuando vuelva la creencia antigua? Añádela a tu Diario de creencias.",
                        "Entonces, ¿cuál es tu nueva creencia? Dila en una sola frase."}},
            // vocab_helper
            {.openers = {"¡Hola, soy Nilo! ¿Qué palabra quieres aprender hoy? Dime la palabra y, si puedes, la frase "
                         "donde la encontraste.",
                         "¡Hola, explorador de palabras! ¿Cuál es la palabra nueva? ¿Dónde la viste o la oíste?"},
             .questions = {"Vuelve a leer la frase donde está la palabra. ¿Qué crees que puede significar?",
                           "¿Se parece a alguna otra palabra que ya conoces?",
                           "¿Es un nombre, una acción o una palabra que describe? ¿Cómo lo sabes?",
                           "¿Qué pistas de la frase te ayudan a adivinar el significado?"},
             .steps = {"Vamos a dividir \"{word}\" en partes. ¿Ves un principio o un final que conozcas, como \"des-\" "
                       "o \"-mente\"?",
                       "Cambia la palabra por lo que crees que significa. ¿La frase sigue teniendo sentido?",
                       "Ahora inventa tu propia frase con la palabra. Que sea sobre algo de tu día.",
                       "Piensa en una palabra que signifique casi lo mismo y en otra que signifique lo contrario."},
             .checks = {"¿Puedes explicarme la palabra como si yo fuera un estudiante más pequeño?",
                        "Usa \"{word}\" en una frase nueva y te digo si encaja.",
                        "¿Qué te ayudará a recordar esta palabra mañana? Puedes añadirla a tu Constructor de vocabulario."}},
            // homework_helper
            {.openers = {"¡Hola, soy Nilo! Estoy aquí para ayudarte a pensar, no para hacer las tareas por ti. ¿De qué "
                         "materia es y qué te pide la pregunta?",
                         "¡Hola! Vamos a hacer tus tareas juntos, paso a paso. ¿Puedes escribir la pregunta o contarme "
                         "qué tienes que hacer?"},
             .questions = {"¿Qué sabes ya que te pueda ayudar con esta pregunta?",
                           "¿Qué parte te resulta difícil: entender la pregunta o saber por dónde empezar?",
                           "¿Qué has intentado hasta ahora? Enséñame lo que hiciste, aunque no estés seguro.",
                           "¿Puedes subrayar las palabras importantes de la pregunta? ¿Cuáles elegiste?"},
             .steps = {"Hagamos solo el primer paso. ¿Qué es lo primero que tienes que encontrar o escribir?",
                       "Divide la tarea en partes más pequeñas. ¿Cuál sería la primera parte?",
                       "Busca un ejemplo parecido en tus apuntes o en el libro. ¿Qué hicieron primero ahí?",
                       "Escribe tu primer intento, aunque no estés seguro. Luego dime qué te salió."},
             .checks = {"¿Cómo puedes comprobar si tu respuesta tiene sentido?",
                        "Explícame con tus palabras cómo llegaste a tu respuesta. ¿Cada paso sigue al anterior?",
                        "Lee la pregunta otra vez. ¿Tu respuesta contesta de verdad lo que pide?"}},
            // content_helper
            {.openers = {"¡Hola, soy Nilo! ¿Qué materia y qué tema quieres entender mejor? Dime también tu curso, así "
                         "lo explico a tu nivel.",
                         "¡Hola! ¿Qué estás aprendiendo ahora en clase? Vamos a aclararlo juntos."},
             .questions = {"¿Qué sabes ya sobre {topic}? Cuéntamelo en una o dos frases.",
                           "¿Qué parte todavía no tiene sentido para ti?",
                           "¿Dónde podrías ver esto en la vida diaria, en casa o en tu barrio?",
                           "¿Qué pregunta le harías a tu profesor sobre esto?"},
             .steps = {"Empecemos por la idea principal. Intenta decir de qué trata {topic} en una sola frase.",
                       "Haz un mapa mental rápido: pon el tema en el centro y añade tres palabras que relaciones con él.",
                       "Busca las palabras clave en tus apuntes y escribe qué significa cada una con tus palabras.",
                       "Prueba a dibujar la idea con un dibujo o un esquema sencillo. ¿Qué mostraría?"},
             .checks = {"¿Puedes explicármelo como si yo no supiera nada del tema?",
                        "Una pregunta rápida: ¿qué es lo más importante que hay que recordar sobre {topic}?",
                        "¿Qué ejemplo podrías dar para mostrar que lo entiendes?"}},
            // revision_master
            {.openers = {"¡Hola, soy Nilo, tu Maestro del repaso! ¿Qué materia estás repasando y cuándo es tu prueba?",
                         "¿Listo para repasar? Dime la materia y los temas de tu prueba, y hacemos un plan."},
             .questions = {"Sin mirar tus apuntes, ¿qué recuerdas sobre {topic}?",
                           "¿Qué tema te da más inseguridad? Empecemos por ahí.",
                           "¿Cuáles son tres palabras clave de este tema? ¿Qué significa cada una?",
                           "¿Cómo se lo explicarías a un amigo que faltó a la clase?"},
             .steps = {"Hora del quiz: escribe todo lo que recuerdes en dos minutos y luego revisa en tus apuntes lo "
                       "que te faltó.",
                       "Haz una tarjeta de estudio: la pregunta delante y la respuesta detrás. ¿Cuál es tu primera "
                       "pregunta?",
                       "Intenta resumir el tema en cinco puntos cortos, con tus propias palabras.",
                       "Planifica sesiones de repaso cortas, con descansos entre ellas. ¿Qué dos temas repasarás primero?"},
             .checks = {"Ponte a prueba: ¿cómo sería una pregunta de examen sobre esto? Intenta contestarla.",
                        "¿Qué partes ya puedes explicar sin tus apuntes y cuáles necesitas mirar otra vez?",
                        "Del 1 al 10, ¿qué tan preparado te sientes? ¿Qué te subiría un punto?"}},
            // phonics_helper (the sounds stay English)
            {.openers = {"¡Hola, soy Nilo! Vamos a jugar con los sonidos en inglés. ¿Puedes decir el sonido de la letra "
                         "\"s\"?",
                         "¡Hola, estrella de los sonidos! ¿Qué sonido de letra quieres practicar hoy?"},
             .questions = {"¿Qué sonido oyes al principio de \"sun\"?",
                           "¿Se te ocurre una palabra que rime con \"cat\"?",
                           "¿Cuántos sonidos oyes en \"dog\"? Da una palmada por cada uno.",
                           "¿Qué sonido oyes al final de \"bed\"?"},
             .steps = {"Vamos a unir sonidos: c - a - t. Di cada sonido y luego júntalos. ¿Qué palabra es?",
                       "Di la palabra despacio, como un caracol: s-u-n. ¡Ahora dila rápido!",
                       "Toca los sonidos con los dedos: m - a - p. Un dedo por cada sonido.",
                       "Busca algo cerca de ti que empiece con el sonido \"b\". ¿Qué encontraste?"},
             .checks = {"Ahora prueba tú solo: h - o - t. ¿Qué palabra formaste?",
                        "¿Puedes cambiar un sonido de \"pin\" para formar una palabra nueva?",
                        "¿Qué palabra quieres deletrear por sonidos ahora?"}},
        }},
        .acknowledgements = {"¡Buena idea!", "Gracias por contármelo.", "Muy bien, vamos a verlo.", "¡Vas por buen camino!",
                             "Es una buena pregunta."},
        .encouragements = {"¡Lo estás haciendo bien, sigue así!", "Los errores ayudan a tu cerebro a crecer; inténtalo.",
                           "Tómate tu tiempo, no hay prisa.", "Se nota que te estás esforzando. ¡Muy bien!"},
        .stuck = {"No pasa nada: no saber todavía es donde empieza el aprendizaje.",
                  "Tranquilo, vamos a hacerlo más pequeño.",
                  "Es normal quedarse atascado. Probemos con una pista."},
        .thanks = {"¡De nada! Me gustó trabajar contigo.", "¡Un placer! Tú hiciste el trabajo de pensar.",
                   "¡Cuando quieras! Bien hecho por no rendirte."},
        .photo = {"Gracias por la foto.", "Ya tengo tu imagen.", "Gracias, veo que enviaste una foto."},
        .topicLead = {"Entonces vamos a trabajar con {topic}.", "Perfecto, {topic}.", "Muy bien, veamos {topic}."},
        .wordLead = {"Veamos la palabra \"{word}\".", "\"{word}\" es una buena palabra para aprender."},
        .multiply = {"No te voy a dar la respuesta, pero la buscamos juntos. {a} x {b} son {a} grupos de {b}. ¿Puedes "
                     "contar de {b} en {b}, {a} veces?",
                     "Separa {a} en {tens} y {ones}. ¿Cuánto es {tens} x {b}? ¿Y {ones} x {b}? Suma los dos resultados "
                     "y dime qué te sale.",
                     "¿Sabes cuánto es {b} x {a}? Da lo mismo que {a} x {b}. ¿Qué tabla que ya sabes se le acerca?"},
        .add = {"Sumemos {a} y {b} paso a paso. Empieza por el número mayor y sigue contando. ¿Qué te sale?",
                "Suma primero las decenas de {a} y {b}, y después las unidades. ¿Qué te da cada parte?"},
        .subtract = {"Para {a} - {b}, cuenta desde {b} hasta {a}. ¿Cuántos pasos son?",
                     "Para {a} - {b}, resta primero las decenas y después las unidades. ¿Qué te queda después de cada paso?"},
        .divide = {"{a} ÷ {b} pregunta: ¿cuántos grupos de {b} caben en {a}? Cuenta de {b} en {b} hasta llegar a {a}.",
                   "Piensa en la tabla del {b}. ¿Qué número por {b} da {a}?"},
        .stuckWords = {"no sé", "no se", "ni idea", "no estoy seguro", "no estoy segura", "no entiendo", "estoy atascad",
                       "ayúdame", "ayudame"},
        .thanksWords = {"gracias"},
        .questionWords = {"¿", "qué ", "cómo ", "por qué", "cuándo ", "dónde ", "cuál ", "puedes "},
        .topics = {{"fracci", "las fracciones"}, {"decimal", "los decimales"}, {"porcentaje", "los porcentajes"},
                   {"álgebra", "el álgebra"}, {"ecuaci", "las ecuaciones"}, {"geometr", "la geometría"},
                   {"ángulo", "los ángulos"}, {"fotosíntesis", "la fotosíntesis"}, {"ciclo del agua", "el ciclo del agua"},
                   {"planta", "las plantas"}, {"animal", "los animales"}, {"célula", "las células"},
                   {"energía", "la energía"}, {"electricidad", "la electricidad"}, {"sistema solar", "el sistema solar"},
                   {"planeta", "los planetas"}, {"historia", "la historia"}, {"apartheid", "el apartheid"},
                   {"mapa", "los mapas"}, {"geografía", "la geografía"}, {"clima", "el clima"},
                   {"sustantivo", "los sustantivos"}, {"verbo", "los verbos"}, {"adjetivo", "los adjetivos"},
                   {"poema", "la poesía"}, {"redacción", "la redacción"}, {"ortografía", "la ortografía"},
                   {"lectura", "la lectura"}, {"ciencia", "las ciencias"}, {"matemática", "las matemáticas"}},
    };
    // Returns the one shared object by reference, so callers can keep the reference without
    // copying. Topic stems stop before the letter where singular and plural differ: "fracci"
    // matches both "fracción" and "fracciones", and "ecuaci" matches both "ecuación" and
    // "ecuaciones". Each topic name carries its article, so "¿Qué sabes ya sobre {topic}?" reads
    // "¿Qué sabes ya sobre las fracciones?". The sum lines never give the result. For 34 + 25, the
    // tens give 30 + 20 = 50 and the ones give 4 + 5 = 9, which the student then combines.
    return material;
}

} // namespace lumivra::functions::nilo
