#include "features/shared/xp/content/RewardCatalog.h"

namespace lumivra::content_es {

namespace {

constexpr const char *kTeacher[] = {
    // Learning Skills: the category, then its options
    "Habilidades de aprendizaje", "Diario de creencias", "Tarea hecha", "Constructor de vocabulario",
    "Maestro del repaso", "Resultados de exámenes",
    // Classwork: the category, then its options
    "Trabajo en clase", "Completar el trabajo en clase", "Terminar tareas adicionales", "Trabajo ordenado",
    "Mejorar la letra", "Seguir instrucciones escritas",
    // Homework: the category, then its options
    "Tarea", "Esfuerzo extra", "Tarea ordenada",
    // Classroom Behaviour: the category, then its options
    "Comportamiento en el aula", "Actitud respetuosa", "Amabilidad con los compañeros",
    "Respetar la propiedad de la escuela", "Ayudar a limpiar el aula", "Seguir las normas de la clase",
    "Calmarse después del recreo", "Mantener la concentración", "Permanecer sentado", "Escuchar con atención",
    "Entrar y salir en silencio", "Esperar su turno para hablar",
    // Self-management: the category, then its options
    "Autogestión", "Organizar la mochila", "Traer los libros correctos", "Mantener su pupitre ordenado",
    "Seguir la rutina diaria", "Mostrar control emocional", "Ser responsable con una tarea", "Tener paciencia",
    // Participation In Class: the category, then its options
    "Participación en clase", "Participar en los debates de clase", "Hacer preguntas con sentido",
    "Dar respuestas útiles", "Gran esfuerzo con el trabajo difícil", "Hacerse responsable de su aprendizaje",
    // Group Work: the category, then its options
    "Trabajo en grupo", "Cooperación en equipo", "Compartir materiales", "Apoyar a los demás",
    "Liderazgo en tareas de grupo", "Resolver conflictos de forma positiva",
    // Reading & Literacy Behaviours: the category, then its options
    "Lectura y alfabetización", "Leer en voz alta con seguridad", "Usar Vey Reading & Conceptualising",
    "Comprensión lectora precisa", "Mejorar la fluidez lectora", "Usar vocabulario nuevo",
    "Retos del Constructor de vocabulario", "Traer el libro de lectura cada día",
    // Attendance & Punctuality: the category, then its options
    "Asistencia y puntualidad", "Llegar a tiempo a la escuela", "Ser puntual en cada clase",
    "Asistencia completa en la semana", "Estar preparado al empezar la clase",
    // Classroom Responsibilities: the category, then its options
    "Responsabilidades en el aula", "Dirigir la rutina de la mañana", "Repartir los libros", "Recoger los libros",
    "Mantener el aula ordenada", "Encargarse de la pizarra", "Ayudante de tecnología",
    // School Citizenship: the category, then its options
    "Ciudadanía escolar", "Buenos modales", "Ayudar a estudiantes nuevos", "Ofrecerse para tareas",
    "Representar a la escuela", "Comportamiento ecológico", "Cuidar los jardines de la escuela",
    // Behaviour During Tests: the category, then its options
    "Comportamiento en los exámenes", "Mantener la calma", "Seguir las instrucciones del examen",
    "Trabajar durante todo el examen", "Esforzarse durante todo el examen", "Usar la estrategia de repaso Vey",
    "Entregar exámenes ordenados y completos",
    // Social & Emotional Skills: the category, then its options
    "Habilidades sociales y emocionales", "Manejar los conflictos con respeto", "Incluir a otros en las actividades",
    "Mostrar empatía", "Pedir perdón cuando hace falta", "Regular las emociones", "Usar un lenguaje cortés",
    // Extra Mile Behaviours: the category, then its options
    "Ir más allá", "Completar tareas de estudio adicionales", "Participar en eventos escolares",
    "Ayudar al profesor por iniciativa propia", "Hacer tareas del aula sin recordatorios",
    "Traer materiales extra para proyectos", "Mostrar una mejora excepcional",
    // Sports & Physical Activities: the category, then its options
    "Deportes y actividad física", "Participar en Educación Física", "Mostrar deportividad", "Esfuerzo en equipo",
    "Mantenerse activo en los deportes escolares",
    // Special Recognitions: the category, then its options
    "Reconocimientos especiales", "Gran mejora académica", "Mes de asistencia perfecta", "Amabilidad excepcional",
    "Liderazgo en un proyecto escolar", "Representar a la escuela a nivel estatal",
    "Completar un proyecto a largo plazo", "Otro",
};

constexpr const char *kParent[] = {
    // Intellectual: the category, then its options
    "Intelectual", "Diario de creencias", "Tarea hecha", "Constructor de vocabulario", "Maestro del repaso",
    "Lectura", "Ver documentales", "Escuchar", "Prepararse para la escuela", "Tener paciencia", "Rato de silencio",
    // Kitchen: the category, then its options
    "Cocina", "Lavar los platos", "Poner la mesa", "Limpiar la mesa", "Preparar comida", "Guardar la compra",
    // General: the category, then its options
    "General", "Pasar la aspiradora", "Quitar el polvo", "Cuidar a la mascota", "Lavar la ropa", "Sacar la basura",
    "Prepararse para dormir", "Limpiar las ventanas", "Ordenar la habitación",
    // Garden: the category, then its options
    "Jardín", "Regar las plantas", "Regar el jardín", "Rastrillar las hojas", "Quitar la nieve con la pala",
    "Quitar las malas hierbas", "Limpiar la piscina", "Lavar el coche",
    // Hygiene: the category, then its options
    "Higiene", "Cepillarse los dientes", "Bañarse", "Hacer ejercicio", "Jugar al aire libre",
    // Family: the category, then its options
    "Familia", "Tiempo en familia", "Comida en familia", "Ser servicial", "Otro",
};

constexpr RewardCatalogNames kNames = {.teacher = kTeacher, .parent = kParent};

} // namespace

const RewardCatalogNames &rewardCatalogNames()
{
    return kNames;
}

} // namespace lumivra::content_es
