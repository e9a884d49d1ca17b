/*
 * Supplies the Spanish wording of the same seven lessons, laid out exactly like the English data.
 * There is one LessonTextSection array per lesson, a kLessonTexts table that binds each array to a
 * lessonId, and a lessonTexts accessor that returns the table. The unnamed namespace keeps every
 * array local to this translation unit, so reusing the English names causes no clash. The
 * enclosing lumivra::content_es namespace is what tells this lessonTexts apart from the English
 * one. Section counts and order match the English arrays one for one.
 */
#include "features/student/lessons/content/LessonTextContent.h"

namespace lumivra::content_es {

namespace {

// Beliefs lesson in Spanish: eight sections, matching the English array section for section,
// including the 1. to 3. numbers typed into the headings. Quotations use « and » instead of
// escaped double quotes, so the bodies contain no backslash escapes. Bodies are split across
// adjacent literals that the compiler joins; each piece but the last ends with a space, and
// without it the boundary words merge. The 1095 here has no thousands separator but is still 3
// wins a day times 365 days. Accented letters are written directly in ordinary literals, so their
// stored bytes follow the build's source and literal encodings.
constexpr LessonTextSection kBeliefs[] = {
    {.heading = "Objetivo",
     .body = "Entender qué es una creencia y conocer las tres partes clave que construyen las creencias que "
             "tenemos sobre nosotros mismos."},
    {.heading = "¿Qué es una creencia sobre ti mismo?",
     .body = "Una creencia sobre ti mismo es algo que aceptas como cierto sobre quién eres y lo que puedes hacer, "
             "como «Se me da bien dibujar» o «Soy malo en matemáticas». Las creencias parecen hechos, pero en "
             "realidad son ideas que te has repetido tantas veces que ya no las cuestionas. Son importantes "
             "porque deciden cuánto te esfuerzas: si crees que no puedes hacer algo, te rindes antes, obtienes "
             "peores resultados y parece que la creencia tenía razón. La buena noticia es que las creencias se "
             "construyen, no se nace con ellas, así que puedes construir otras nuevas."},
    {.heading = "Construir tu mente",
     .body = "Imagina que la confianza en ti mismo es una casa que estás construyendo dentro de tu mente. Toda "
             "casa necesita tres partes principales para mantenerse en pie: unos cimientos debajo, unas paredes "
             "que lo sostienen todo y un tejado encima. Tus creencias se construyen igual. Los cimientos son tus "
             "experiencias pasadas, las paredes son lo que te dices a ti mismo cada día (tus afirmaciones) y el "
             "tejado son tus expectativas. Si una parte es débil, toda la casa se tambalea, así que en esta "
             "lección veremos cada parte y cómo hacerla fuerte."},
    {.heading = "1. Experiencias pasadas: los cimientos",
     .body = "Tus cimientos están hechos de todo lo que ya te ha pasado: exámenes que aprobaste o suspendiste, "
             "cosas que te dijeron y ocasiones en que lo intentaste y te salió bien o no. Lo que más importa no "
             "es lo que pasó, sino cómo te lo explicas. Si suspendes un examen y piensas «Las matemáticas no son "
             "lo mío», echas unos cimientos débiles. Si piensas «Ese método todavía no me ha funcionado, así que "
             "probaré otra estrategia», conviertes el fracaso en información útil. Cada experiencia puede ser un "
             "ladrillo fuerte cuando la tratas como una lección y no como una sentencia."},
    {.heading = "2. Afirmaciones: las paredes",
     .body = "Las afirmaciones son las frases que te dices una y otra vez, en voz alta o en tu cabeza. La mayoría "
             "de la gente no se da cuenta, pero siempre están levantando paredes, buenas o malas. «Siempre se me "
             "olvida todo» levanta una pared que te encierra; «Puedo recordar las cosas cuando uso la estrategia "
             "adecuada» levanta una pared que te protege. Las buenas afirmaciones son cortas, positivas y "
             "creíbles, y funcionan mejor cuando las respaldas con pequeños logros. Cada vez que dices una y luego "
             "la demuestras un poco, la pared gana otro ladrillo sólido."},
    {.heading = "3. Expectativas: el tejado",
     .body = "Tus expectativas son lo que crees que va a pasar y lo rápido que pasará. Un tejado protege de la "
             "lluvia, pero solo si está construido a la altura correcta. Si plantas una semilla de naranja, no "
             "puedes esperar naranjas la semana que viene; un árbol que crece de una semilla puede tardar seis "
             "años o más en dar fruto. Aprender es igual. Si esperas hacerlo perfecto desde el principio, cada "
             "pequeño error parece una prueba de que no puedes. Las expectativas realistas, un progreso constante "
             "con el tiempo, te mantienen en marcha hasta que llega la cosecha."},
    {.heading = "La casa de tus sueños",
     .body = "Ahora imagina la casa en la que quieres vivir: la persona que quieres llegar a ser como estudiante. "
             "Quizá alguien que lee con facilidad, que se atreve a hablar en clase o que disfruta de las "
             "ciencias. No la construirás en un día. La construyes ladrillo a ladrillo, con pequeños logros: "
             "terminar las tareas, aprender tres palabras nuevas, volver a intentarlo después de un error. Tres "
             "pequeños logros al día suman 1095 en un año, y 1095 pequeños logros levantan una casa enorme. "
             "Decide cómo es la casa de tus sueños y empieza a poner ladrillos hoy mismo."},
    {.heading = "El diario para construir creencias",
     .body = "El Diario de creencias de esta aplicación es tu obra. Cada vez que escribes una creencia que quieres "
             "construir, le añades razones: una experiencia pasada que la demuestra, una afirmación que vas a "
             "repetir y una expectativa realista de cómo crecerá. Leer tus razones en un día difícil te recuerda "
             "todo lo que has avanzado, y cada razón que añades también te da XP. Al final del ejercicio de esta "
             "lección construirás tu primera creencia, que se guardará directamente en tu diario."},
};

// Brain-and-mind lesson in Spanish: eight sections in the English order. The spelling example
// keeps the English word BOUGHT and says outright that the word is English, because the trick is
// about English spelling not matching its sound. Only the sound-out rendering is adapted for a
// Spanish reader. Large numbers use a space as the thousands separator, as in 86 000 millones and
// 10 000. The last section promises the following lessons. That holds because the reading and
// understanding lessons come right after brain_and_mind in this file's kLessonTexts, just as in
// the English table.
constexpr LessonTextSection kBrainAndMind[] = {
    {.heading = "Objetivo",
     .body = "Descubrir cómo trabajan juntos tu cerebro y tu mente, y cómo usar a propósito tus sentidos "
             "interiores de ver, oír y sentir te ayuda a aprender más rápido y a recordar más de lo que estudias."},
    {.heading = "El hardware del superordenador",
     .body = "Tu cerebro es el ordenador más potente del planeta. Tiene unos 86 000 millones de células nerviosas "
             "llamadas neuronas, y cada una puede formar hasta 10 000 conexiones con otras neuronas. Cada vez que "
             "aprendes algo, algunas de esas conexiones se hacen más fuertes, un poco como un sendero en la hierba "
             "que se marca más cuanto más lo recorres. Este es el hardware: la parte física que llevas dentro de "
             "la cabeza, con la que naciste y que sigue creciendo a medida que la usas."},
    {.heading = "El software que lo procesa todo",
     .body = "Un ordenador no sirve de nada sin software, y a tu cerebro le pasa lo mismo. Tu mente es el "
             "software: la forma en que usas tu cerebro para pensar, imaginar y recordar. Como dice el refrán: "
             "«Tu cerebro es el hardware y tu mente es el software». Tu mente trabaja con tres sentidos interiores "
             "principales: puedes ver imágenes en tu cabeza (visual), oír sonidos y voces en tu cabeza (auditivo) "
             "y sentir cosas en el cuerpo y en las emociones (kinestésico). Lo bien que aprendes depende mucho de "
             "lo bien que los usas."},
    {.heading = "Descubre tus sentidos",
     .body = "Prueba esto: piensa en tu habitación. Seguramente has visto una imagen de tu cama, el color de las "
             "paredes y dónde está tu armario. Quizá has oído un sonido conocido, como una puerta que chirría, o "
             "has sentido lo suave que es tu manta. No necesitabas estar en la habitación para hacerlo; tu mente "
             "la ha reconstruido con tus sentidos interiores. Todo el mundo tiene los tres, pero la mayoría de "
             "las personas se apoya en uno más que en los otros. Darte cuenta de cuáles usas es el primer paso "
             "para usarlos todos mejor."},
    {.heading = "El reto",
     .body = "Ahora intenta pensar en tu habitación SIN ninguna imagen, sonido ni sensación. Casi imposible, "
             "¿verdad? Eso es porque pensar está hecho de imágenes, sonidos y sensaciones interiores. Para pensar "
             "en cualquier cosa, ya sea una palabra, una suma o un momento de la historia, tu mente tiene que usar "
             "sus sentidos interiores. Así que, cuando algo cuesta aprenderlo, muchas veces es porque tu mente "
             "todavía no tiene una imagen, un sonido o una sensación clara a la que agarrarse. El reto es dársela "
             "a propósito."},
    {.heading = "Usar bien los sentidos: el ejemplo de la ortografía",
     .body = "Mucha gente intenta escribir las palabras guiándose por cómo suenan, pero en inglés muchas palabras "
             "no se escriben como se pronuncian. La palabra inglesa «BOUGHT» suena como B-O-T, y por eso la gente "
             "se equivoca. Quienes escriben bien, en cambio, ven la palabra. Imagina «BOUGHT» en tu mente en tu "
             "color favorito, grande y clara, como si estuviera escrita en una pared. Luego lee las letras de tu "
             "imagen hacia delante y después hacia atrás. Si puedes deletrearla al revés, es que de verdad la "
             "estás viendo, y la próxima vez la escribirás bien."},
    {.heading = "La clave para aprender",
     .body = "La clave es elegir el sentido adecuado para cada tarea. La ortografía funciona mejor con imágenes. "
             "Aprender un idioma nuevo funciona mejor con sonidos. Recordar cómo salió un experimento de ciencias "
             "funciona mejor con sensaciones y acciones. Cuando estudies, pregúntate: «¿Puedo verlo, puedo oírlo "
             "y puedo sentirlo?». Cuantos más sentidos conectes con algo, más caminos construye tu cerebro hacia "
             "ello y más fácil te resultará encontrarlo de nuevo en un examen."},
    {.heading = "Tus próximos pasos",
     .body = "Empieza poco a poco. Esta noche, elige tres palabras que te cueste escribir e imagina cada una en "
             "color; después deletréala hacia delante y hacia atrás. Cuando leas, intenta formar imágenes en tu "
             "cabeza, y cuando escuches en clase, vuelve a reproducir en tu mente la voz del profesor. En el "
             "ejercicio interactivo probarás tú mismo el truco de la ortografía, y las próximas lecciones te "
             "enseñarán a usar tus sentidos interiores para leer comprendiendo y para entender palabras nuevas."},
};

// Reading-and-conceptualizing lesson in Spanish: six sections and, as in English, no Objetivo
// section at the start. Its headings Paso 1 to Paso 3 repeat the three-step count from the first
// body. The example sentence is translated, so the cat questions in Paso 3 refer back to El gato
// saltó por la ventana in Paso 2, and the two must stay in step. The last body points to the
// Estrategia de comprensión in the next lesson. That is true only while understanding_strategy
// directly follows reading_and_conceptualizing in kLessonTexts.
constexpr LessonTextSection kReadingAndConceptualizing[] = {
    {.heading = "¿Qué es conceptualizar?",
     .body = "Conceptualizar significa convertir las palabras en una idea clara en tu mente. Cuando lees bien, "
             "las palabras no solo pasan por delante de tus ojos; se convierten en imágenes, sonidos y "
             "sensaciones, como una película que se proyecta dentro de tu cabeza. Esa película es lo que te "
             "permite entender y recordar lo que lees. Muchos estudiantes pueden leer cada palabra en voz alta y "
             "aun así no tener ni idea de lo que decía la página, porque se detuvieron antes de que empezara la "
             "película. Esta lección te muestra los tres pasos que te llevan hasta el final."},
    {.heading = "Paso 1: Ver las palabras",
     .body = "El primer paso parece evidente: tienes que ver las palabras con claridad. Si las letras se ven "
             "borrosas, si tienes que entrecerrar los ojos o si te duele la cabeza al leer, díselo a tu padre, "
             "a tu madre o a tu profesor; quizá necesites gafas, y eso tiene fácil solución. No puedes entender "
             "lo que no puedes ver. Siéntate donde haya buena luz, sujeta la página a una distancia cómoda y "
             "tómate un momento para mirar bien cada frase antes de seguir corriendo."},
    {.heading = "Paso 2: La voz interior",
     .body = "La mayoría leemos con una voz interior que pronuncia las letras dentro de nuestra cabeza. Eso es la "
             "fonética, y es una habilidad importante: convierte las letras en palabras que reconoces. Prueba a "
             "decirte en silencio «El gato saltó por la ventana». Seguramente lo oyes. Pero mucha gente se queda "
             "justo aquí. Oyen las palabras y creen que las han leído, pero se han perdido la parte más "
             "importante: el significado."},
    {.heading = "Paso 3: Crea un vídeo mental",
     .body = "Las palabras son como pintura: deberían pintar una imagen, o incluso un vídeo, en tu mente. Vuelve "
             "a pensar en ese gato. ¿Es un gato doméstico o un tigre? ¿Es la ventana de tu habitación o el "
             "escaparate de una tienda? ¿Salta hacia dentro o hacia fuera? ¿Se mueve rápido o despacio? A medida "
             "que respondes, la frase cobra vida. Cuantos más detalles añadas (colores, sonidos, movimiento, "
             "incluso sensaciones), mejor entenderás el texto y más tiempo lo recordarás."},
    {.heading = "Todo junto",
     .body = "Leer bien es usar los tres pasos a la vez: tus ojos ven las palabras, tu voz interior las dice y tu "
             "mente las convierte en un vídeo. Al principio quizá tengas que ir más despacio y hacerlo frase a "
             "frase. No pasa nada; la velocidad llega con la práctica. Pruébalo con un cuento y luego con un libro "
             "de texto. Después de cada párrafo, haz una pausa y vuelve a ver tu vídeo mental. Si puedes "
             "describir lo que has visto, has entendido lo que has leído."},
    {.heading = "Cuando el vídeo se detiene",
     .body = "A veces el vídeo de tu cabeza se congela o se queda en blanco. Es una señal, no un fracaso. Suele "
             "significar que hay una palabra que no entiendes bien, o una frase que has leído sin verla. Vuelve "
             "al punto en que el vídeo todavía se veía y lee hacia delante despacio hasta encontrar la palabra "
             "que lo detuvo. Búscala en el diccionario, o usa la Estrategia de comprensión de la próxima lección, "
             "y luego vuelve a leer esa parte. Notarás que el vídeo empieza a verse otra vez."},
};

// Understanding-strategy lesson in Spanish: seven sections, matching the English layout. There is
// an Objetivo, then four pair sections covering steps 1 to 8, then two closing sections. The
// running example word is translated as acuática and acuático. The label in step 7 and the
// syllables in step 8 are rebuilt for that Spanish word rather than copied from English. The 8
// pasos in the Objetivo and the ocho pasos in the last body both depend on those four pairs. The
// final body names the in-app Constructor de vocabulario and its XP reward.
constexpr LessonTextSection kUnderstandingStrategy[] = {
    {.heading = "Objetivo",
     .body = "Aprender un método de 8 pasos para dominar cualquier palabra, término o símbolo que te esté "
             "frenando, para que nada de lo que leas u oigas te confunda durante mucho tiempo."},
    {.heading = "Pasos 1 y 2: Identificar y definir",
     .body = "El paso 1 es identificar la palabra que te está dando problemas. Lee la frase y comprueba si ves "
             "una imagen clara. En «La criatura acuática nadó a gran profundidad», si «acuática» te resulta "
             "borrosa, esa es tu palabra. El paso 2 es definirla: búscala en un diccionario o pregunta a alguien "
             "que la sepa. Acuático significa que vive o tiene lugar en el agua o sobre ella. No te saltes una "
             "palabra solo porque puedas adivinar el resto de la frase; los pequeños huecos se convierten "
             "enseguida en huecos grandes."},
    {.heading = "Pasos 3 y 4: Haz tuyo el significado",
     .body = "El paso 3 es revisar la propia definición. ¿Hay alguna palabra en ella que no conozcas? Si la hay, "
             "búscala primero; si no, solo estarás cambiando una palabra confusa por otra. El paso 4 es hacer "
             "tuyo el significado pensando en un ejemplo propio. Para «acuático» podrías imaginar un tiburón "
             "deslizándose por el océano o una rana en un estanque. Si puedes dar un ejemplo con tus propias "
             "palabras, lo entiendes de verdad."},
    {.heading = "Pasos 5 y 6: Añade los sentidos",
     .body = "El paso 5 es convertir tu ejemplo en una imagen con sonido. Cierra los ojos, ve tu ejemplo con "
             "claridad y añade los sonidos que lo acompañan, como el agua que salpica o las burbujas que "
             "explotan. El paso 6 es unir una emoción a la escena. ¿Estás emocionado, con curiosidad o un poco "
             "asustado mientras pasa el tiburón? Los sentimientos son como pegamento para los recuerdos: cuanto "
             "más fuerte es el sentimiento, más firme se queda la palabra en tu mente."},
    {.heading = "Pasos 7 y 8: Etiqueta y escucha",
     .body = "El paso 7 es ver la palabra escrita sobre tu imagen, como una etiqueta: imagina «ACUÁTICO» impreso "
             "con claridad sobre tu escena. Así unes la ortografía con el significado. El paso 8 es oír la "
             "palabra en voz alta dentro de tu cabeza, o dicha por alguien de tu escena, bien pronunciada: "
             "«¡A-CUÁ-ti-co!». Ahora sabes qué significa la palabra, cómo se escribe y cómo suena, así que la "
             "reconocerás tanto si la lees como si la oyes."},
    {.heading = "Por qué es tan eficaz",
     .body = "Una palabra que no entiendes es como una pieza que falta en un rompecabezas: todo lo que viene "
             "después deja de tener sentido, y puedes empezar a sentirte aburrido, confundido o incluso convencido "
             "de que «no eres lo bastante listo». Normalmente el problema es solo una palabra mal entendida. La "
             "Estrategia de comprensión arregla esa pieza como es debido al conectar la palabra con un "
             "significado, un ejemplo, imágenes, sonidos y sensaciones. Cuando una palabra es tuya de esta "
             "manera, se convierte en una herramienta que puedes usar en todas las asignaturas."},
    {.heading = "Ponlo en práctica",
     .body = "Siempre que estés leyendo o escuchando y algo deje de tener sentido, busca la palabra que lo ha "
             "causado y aplícale los ocho pasos. Al principio te llevará uno o dos minutos, y con la práctica irá "
             "más rápido. Guarda las palabras que domines en el Constructor de vocabulario de esta aplicación, "
             "donde puedes escribir el significado, tu ejemplo y la imagen que creaste, y ganar XP por cada "
             "palabra que añadas. Después del ejercicio puedes probarlo con una palabra que elijas tú."},
};

constexpr LessonTextSection kVirtualReading[] = {
    {.heading = "Objetivo",
     .body = "Aprender un método de 4 pasos para leer algo una sola vez y recordarlo, convirtiendo las palabras "
             "en imágenes mentales llenas de vida que puedes ver, oír y sentir."},
    {.heading = "Pasos 1 y 2: Vista y acción",
     .body = "El paso 1 es la vista: mientras lees, construye una imagen clara de lo que describen las palabras, "
             "con colores, formas y tamaños. El paso 2 es la acción: haz que la imagen se mueva. En lugar de una "
             "foto fija de un volcán, ve el humo que sube y la lava que cae por la ladera. Tu mente recuerda las "
             "películas mucho mejor que las listas de palabras, así que cada frase que leas debería añadir una "
             "escena o un movimiento nuevo a tu vídeo mental."},
    {.heading = "Pasos 3 y 4: Sonido y emoción",
     .body = "El paso 3 es el sonido: añade lo que se oye. ¿Qué oirías si estuvieras dentro de la escena? ¿Un "
             "estruendo, un golpe, gente gritando, el viento aullando? El paso 4 es la emoción: decide cómo te "
             "hace sentir la escena. ¿Asombrado? ¿Nervioso? ¿Con curiosidad? Las emociones le dicen a tu cerebro "
             "que algo es importante, así que lo guarda con más cuidado. Una escena que puedes ver, ver moverse, "
             "oír y sentir se convierte en un recuerdo difícil de olvidar."},
    {.heading = "Todo junto",
     .body = "Lee un párrafo, haz una pausa y vuelve a reproducirlo: velo, hazlo moverse, óyelo y siéntelo. Por "
             "ejemplo, al leer que los terremotos se producen cuando las placas de la corteza terrestre se "
             "desplazan de repente, podrías ver dos enormes bloques de roca rozando uno contra otro, oír un "
             "crujido profundo y sentir cómo tiembla el suelo bajo tus pies. Después lee el siguiente párrafo y "
             "añádelo a tu vídeo. Al final del texto tendrás una película entera que te cuenta lo que decía el "
             "texto."},
    {.heading = "Por qué funciona",
     .body = "Tu memoria está hecha para guardar experiencias, no listas de palabras. Cuando solo lees palabras, "
             "tu cerebro las guarda de forma débil y se borran en pocos días. Cuando las conviertes en una "
             "experiencia virtual con imágenes, movimiento, sonidos y sensaciones, creas muchas conexiones con la "
             "misma idea. En un examen puedes «rebobinar» el vídeo y encontrar la respuesta, porque recuerdas lo "
             "que viste y sentiste, no solo lo que leíste."},
    {.heading = "Practícalo ahora",
     .body = "Elige un párrafo corto de cualquier libro del colegio y léelo con los cuatro pasos. Después cierra "
             "el libro y describe tu vídeo a alguien de casa, o escribe lo que viste, oíste y sentiste. Mira el "
             "libro para ver qué se te escapó y añádelo a tu vídeo. El ejercicio interactivo te da un texto sobre "
             "los terremotos para practicar, con ejemplos de visualizaciones por si necesitas ideas."},
};

// How-to-revise lesson in Spanish: six sections. Percentages are written with a space before the
// sign, as in 70 % and 90 %, and the 70 and 30 split still adds to 100. The exit rule is a score
// of at least 90 %. For example, 9 of 10 correct is 90 % and ends at step 4, while 8 of 10 is 80 %
// and goes back to step 2 with the questions still missed. The how_to_learn_anything lesson below
// restates 90 % o más, so the threshold must change in both. The in-app revision feature is named
// Maestro del repaso in two sections.
constexpr LessonTextSection kHowToRevise[] = {
    {.heading = "Objetivo",
     .body = "Aprender una forma de repasar centrada justo en lo que todavía no sabes, para que tu tiempo de "
             "estudio rinda más y tus notas mejoren."},
    {.heading = "¿De qué se trata realmente el repaso?",
     .body = "Muchos estudiantes repasan leyendo sus apuntes una y otra vez de la primera página a la última. "
             "Parece trabajo, pero casi todo ese tiempo se va en cosas que ya saben. Repasar consiste en realidad "
             "en encontrar los huecos (los datos, las palabras y los pasos que todavía no recuerdas o no sabes "
             "usar) y rellenarlos. Si sabes el 70 % de un tema, ese 70 % no necesita tu tiempo; el otro 30 % sí."},
    {.heading = "Paso 1: Ponte a prueba",
     .body = "Empieza poniéndote a prueba antes de abrir los apuntes. Usa preguntas de tu libro de texto o de un "
             "examen antiguo, tarjetas de repaso, o pide a alguien que te pregunte. También puedes pedirle a Nilo "
             "en Maestro del repaso que te prepare preguntas. Corrige tus respuestas con sinceridad. El objetivo "
             "de esta primera prueba no es sacar buena nota, sino descubrir exactamente lo que todavía no sabes o "
             "no recuerdas."},
    {.heading = "Paso 2: Aplica estrategias",
     .body = "Ahora estudia solo las preguntas que fallaste. Para cada hueco, usa las estrategias de tus otras "
             "lecciones: vuelve a leer la parte con la Lectura virtual para crear un vídeo mental, usa la "
             "Estrategia de comprensión con cualquier palabra que te confunda y sigue los pasos para resolver "
             "problemas de matemáticas y ciencias. Como solo trabajas con tus errores, esta parte es corta y muy "
             "eficaz."},
    {.heading = "Pasos 3 y 4: Ponte a prueba y termina",
     .body = "El paso 3 es volver a ponerte a prueba, con preguntas nuevas sobre lo mismo si puedes. Luego mira tu "
             "resultado. Si aciertas al menos el 90 %, pasa al paso 4 y termina: has repasado bien ese tema, así "
             "que descansa o pasa al siguiente. Si aciertas menos del 90 %, vuelve al paso 2 con las preguntas que "
             "todavía fallaste. No necesitas el 100 % para terminar; perseguir la perfección te quita tiempo que "
             "podrías dedicar a otros temas."},
    {.heading = "Lo más importante",
     .body = "Recuerda el sistema: ponte a prueba, aprende solo los errores, vuelve a ponerte a prueba y termina. "
             "Así el repaso deja de ser horas de releer y pasa a ser sesiones cortas y concentradas que te "
             "muestran con claridad lo que has aprendido. Úsalo para cada prueba y cada examen, y usa Maestro del "
             "repaso con Nilo para preguntarte a ti mismo siempre que necesites preguntas nuevas."},
};

// How-to-learn-anything lesson in Spanish: seven sections. Los 7 pasos lists all seven steps,
// which are then split across Pasos 1 a 3, Paso 4 and Pasos 5 a 7. The worked column sum is the
// same as in English: units 4 + 7 = 11, write 1 and carry 1; tens 2 + 3 = 5 plus the carried 1
// gives 6; result 61. Step 7 restates the 90 % exit from how_to_revise. The closing toolkit lists
// the earlier lessons in kLessonTexts order. Its final quote renders the English saying rather
// than copying it word for word.
constexpr LessonTextSection kHowToLearnAnything[] = {
    {.heading = "Objetivo",
     .body = "Aprender un método universal de 7 pasos que puedes aplicar a cualquier asignatura (matemáticas, "
             "ciencias, idiomas o historia) para aprenderla más rápido y recordarla durante más tiempo."},
    {.heading = "Los 7 pasos",
     .body = "Estos son los siete pasos: 1. Identifica lo que tienes que aprender. 2. Haz una lectura virtual de "
             "todo. 3. Aplica la Estrategia de comprensión. 4. Identifica los pasos para resolver los problemas. "
             "5. Observa los pasos en distintos ejemplos. 6. Practica con muchos ejercicios. 7. Repasa el "
             "contenido y los pasos. Reúnen en un solo método todo lo de tus otras lecciones. Cuando lo conozcas, "
             "nunca más tendrás que preguntarte cómo empezar a aprender algo nuevo."},
    {.heading = "Pasos 1 a 3: Preparación",
     .body = "Los tres primeros pasos te preparan. Paso 1: averigua exactamente qué tienes que aprender, por "
             "ejemplo preguntando a tu profesor o mirando el programa o los títulos del capítulo. Paso 2: haz una "
             "lectura virtual de todo, convirtiendo las palabras en vídeos mentales para entender la idea general. "
             "Paso 3: usa la Estrategia de comprensión con cada palabra, término o símbolo que no entiendas del "
             "todo. Saltarse estos pasos es la razón principal por la que la gente se atasca más adelante."},
    {.heading = "Paso 4: Los pasos (ejemplo resuelto)",
     .body = "Casi todas las habilidades siguen una serie de pasos. El paso 4 consiste en encontrarlos y "
             "escribirlos. Por ejemplo, para sumar 24 + 37 en columnas: primero coloca las columnas, alineando "
             "las decenas y las unidades; después suma las unidades (4 + 7 = 11), escribe 1 y lleva 1; luego suma "
             "las decenas (2 + 3 = 5) más el 1 que llevabas para obtener 6. El resultado es 61. Cuando conoces "
             "los pasos, puedes resolver cualquier suma parecida."},
    {.heading = "Pasos 5 a 7: Dominio",
     .body = "Paso 5: observa los mismos pasos funcionando en distintos ejemplos, para descubrir el patrón y no "
             "solo una respuesta. Paso 6: practica con muchos ejercicios hasta que los pasos te resulten fáciles "
             "y automáticos. Paso 7: repasa el contenido y los pasos con el método de repaso: ponte a prueba, "
             "aprende solo tus errores, vuelve a ponerte a prueba y termina con un 90 % o más. Así es como lo "
             "aprendido se convierte en una habilidad duradera."},
    {.heading = "Otras asignaturas",
     .body = "El lenguaje cambia de una asignatura a otra, pero el método no. En los idiomas, los «pasos» son "
             "reglas gramaticales, como la forma de construir el pasado. En ciencias, los pasos pueden ser un "
             "método experimental: hacer una pregunta, predecir, comprobar, observar y sacar conclusiones. En "
             "historia, los pasos pueden ser causas y consecuencias: qué pasó, por qué pasó y a qué condujo. "
             "Busca los pasos en todas las asignaturas."},
    {.heading = "Tu caja de herramientas para aprender",
     .body = "Ya tienes una caja de herramientas completa: creencias firmes sobre ti mismo, tus sentidos "
             "interiores, leer comprendiendo, la Estrategia de comprensión, la Lectura virtual, una forma "
             "inteligente de repasar y un método de 7 pasos que lo une todo. Úsalas a menudo y se convertirán en "
             "hábitos. Recuerda: «Llegarás tan lejos como creas que puedes llegar»."},
};

// Spanish lessonId table. The ids are the same seven strings, in the same order, as in the English
// kLessonTexts, and they are not translated, so one id names the same lesson in both languages.
// Only the section arrays differ. Nothing here rejects a duplicate id. The order carries meaning
// for the prose, since the reading lesson names the next lesson and the toolkit lists lessons in
// this sequence. Each .sections is initialised from a named array with no count written beside it,
// so editing sections needs no change here.
constexpr LessonText kLessonTexts[] = {
    {.lessonId = "beliefs", .sections = kBeliefs},
    {.lessonId = "brain_and_mind", .sections = kBrainAndMind},
    {.lessonId = "reading_and_conceptualizing", .sections = kReadingAndConceptualizing},
    {.lessonId = "understanding_strategy", .sections = kUnderstandingStrategy},
    {.lessonId = "virtual_reading", .sections = kVirtualReading},
    {.lessonId = "how_to_revise", .sections = kHowToRevise},
    {.lessonId = "how_to_learn_anything", .sections = kHowToLearnAnything},
};

} // namespace

// Spanish counterpart of lumivra::content_en::lessonTexts, with the same name and return type.
// Only the enclosing namespace tells them apart, so the caller's choice of namespace picks the
// language. It takes no input and has no failure path.
LessonTextTable lessonTexts()
{
    // Returns the constant table. The array has static storage duration, so a LessonTextTable that
    // refers to it stays valid after the call, and the implicit conversion from the array is what
    // lets this return compile. Repeated calls give the same seven lessons.
    return kLessonTexts;
}

} // namespace lumivra::content_es
