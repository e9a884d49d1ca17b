/*
 * Holds the localized texts of the lesson player and of the exercise shell's button, as maps from
 * a language code to a filled struct. There are five language codes: "en", "es", "af", "zu" and
 * "st". Both tables are built once and returned by reference.
 */
#include "features/shared/lesson_player/content/LessonPlayerContent.h"

namespace lumivra {

// The map is a function-local static, built on the first call in a thread-safe way and kept for
// the program's lifetime; callers hold a reference, not a copy.
const LocalizedMap<LessonPlayerContent> &lessonPlayerContent()
{
    // Designated initializers must follow the struct's declaration order. Every locale here sets
    // all eight fields, so none is left as an empty default string. `videoFailed` and `retry` are
    // the texts the video player shows on its failed page and Retry button. A new language needs
    // one more entry with all eight fields, under the code that the map is looked up by.
    static const LocalizedMap<LessonPlayerContent> content{
        {QStringLiteral("en"),
         {.videoComingSoon = QStringLiteral("Video coming soon"),
          .watchVideo = QStringLiteral("Watch video"),
          .readInstead = QStringLiteral("Read instead"),
          .startExercise = QStringLiteral("Start the interactive exercise"),
          .openPhonicsHelper = QStringLiteral("Open Phonics Master"),
          .videoFailed = QStringLiteral("Couldn't load this video"),
          .retry = QStringLiteral("Retry"),
          .textPlaceholder = QStringLiteral(
              "Full lesson text will appear here once the written version of this lesson is added.")}},
        {QStringLiteral("es"),
         {.videoComingSoon = QStringLiteral("Video próximamente"),
          .watchVideo = QStringLiteral("Ver video"),
          .readInstead = QStringLiteral("Mejor leer"),
          .startExercise = QStringLiteral("Empieza el ejercicio interactivo"),
          .openPhonicsHelper = QStringLiteral("Abrir Phonics Master"),
          .videoFailed = QStringLiteral("No se pudo cargar este video"),
          .retry = QStringLiteral("Reintentar"),
          .textPlaceholder = QStringLiteral(
              "El texto completo de la lección aparecerá aquí cuando se añada su versión escrita.")}},
        {QStringLiteral("af"),
         {.videoComingSoon = QStringLiteral("Video kom binnekort"),
          .watchVideo = QStringLiteral("Kyk video"),
          .readInstead = QStringLiteral("Lees eerder"),
          .startExercise = QStringLiteral("Begin die interaktiewe oefening"),
          .openPhonicsHelper = QStringLiteral("Maak Phonics Master oop"),
          .videoFailed = QStringLiteral("Kon nie hierdie video laai nie"),
          .retry = QStringLiteral("Probeer weer"),
          .textPlaceholder = QStringLiteral(
              "Die volledige teks van die les sal hier verskyn sodra die geskrewe weergawe bygevoeg is.")}},
        {QStringLiteral("zu"),
         {.videoComingSoon = QStringLiteral("Ividiyo izofika maduze"),
          .watchVideo = QStringLiteral("Buka ividiyo"),
          .readInstead = QStringLiteral("Funda esikhundleni salokho"),
          .startExercise = QStringLiteral("Qala umsebenzi wokuzijwayeza"),
          .openPhonicsHelper = QStringLiteral("Vula i-Phonics Master"),
          .videoFailed = QStringLiteral("Ayikwazanga ukulayisha le vidiyo"),
          .retry = QStringLiteral("Zama futhi"),
          .textPlaceholder = QStringLiteral(
              "Umbhalo ophelele wesifundo uzovela lapha uma inguqulo ebhaliwe yalesi sifundo isifakiwe.")}},
        {QStringLiteral("st"),
         {.videoComingSoon = QStringLiteral("Video e tla tla haufinyane"),
          .watchVideo = QStringLiteral("Shebella video"),
          .readInstead = QStringLiteral("Bala ho e na le hoo"),
          .startExercise = QStringLiteral("Qala boikwetliso bo sebedisanang"),
          .openPhonicsHelper = QStringLiteral("Bula Phonics Master"),
          .videoFailed = QStringLiteral("Ha re a kgona ho bula video ena"),
          .retry = QStringLiteral("Leka hape"),
          .textPlaceholder = QStringLiteral(
              "Mongolo o felletseng wa thuto o tla hlaha mona ha mofuta o ngotsweng wa thuto ena o se o kentswe.")}},
    };
    // The reference stays valid until the program ends because the map is static.
    return content;
}

// Same pattern as above, with only the labels of the shell's forward button: "next" for any step
// but the last and "finish" for the last one.
const LocalizedMap<ExerciseShellContent> &exerciseShellContent()
{
    // Each of the five locales sets both fields; a language added here should also be added to the
    // table above, so that both tables cover the same codes.
    static const LocalizedMap<ExerciseShellContent> content{
        {QStringLiteral("en"), {.next = QStringLiteral("Next"), .finish = QStringLiteral("Finish")}},
        {QStringLiteral("es"), {.next = QStringLiteral("Siguiente"), .finish = QStringLiteral("Terminar")}},
        {QStringLiteral("af"), {.next = QStringLiteral("Volgende"), .finish = QStringLiteral("Klaar")}},
        {QStringLiteral("zu"), {.next = QStringLiteral("Okulandelayo"), .finish = QStringLiteral("Qeda")}},
        {QStringLiteral("st"), {.next = QStringLiteral("E latelang"), .finish = QStringLiteral("Qetela")}},
    };
    return content;
}

} // namespace lumivra
