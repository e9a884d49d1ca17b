/*
 * Holds the English text of the virtual reading exercise, fixed at compile time: an earthquake
 * passage, the labels around it, and five visualization questions with model answers.
 * virtualReading() returns the bundle by reference. The other languages repeat this layout and
 * function name in their own namespaces, so their fields line up one for one with these.
 */
#include "features/student/lessons/exercises/content/VirtualReadingContent.h"

namespace lumivra::content_en {

namespace {

// Each exampleAnswer is a first-person model reply built from sights, sounds and feelings. The
// fifth question quotes the passage's own words about seismic waves, so rewording that sentence
// means rewording the quote too.
constexpr QContent kQuestions[] = {
    {.question = "What video did you make in your mind of the tectonic plates grinding against each other?",
     .exampleAnswer = "I saw two enormous slabs of dark rock deep underground, pressing against each other and scraping slowly until "
                      "one of them suddenly jerked past the other."},
    {.question = "What sound did you hear when the built-up energy was suddenly released?",
     .exampleAnswer = "A deep, thundering crack like a giant tree trunk snapping, followed by a long rumble rolling away under the "
                      "ground."},
    {.question = "How was the small quake that nobody noticed different from the large, destructive one in your mind?",
     .exampleAnswer = "In the small one a glass of water on the table only trembled for a moment; in the big one buildings swayed, "
                      "windows shattered and the road split open."},
    {.question = "What emotion did you attach to the shaking?",
     .exampleAnswer = "I felt fear, with my heart racing as the floor rolled under my feet, and then huge relief when the shaking "
                      "finally stopped."},
    {.question = "What image did \"seismic waves travel through the ground\" create in your mind?",
     .exampleAnswer = "I pictured ripples spreading out from a stone dropped into a pond, except the pond was the ground and the "
                      "ripples made the houses bob up and down as they passed."},
};

// The compiler joins the passage literals into one string with nothing in between. Each piece ends
// in a space, so dropping one would fuse two words.
constexpr VirtualReadingContent kContent = {
    .title = "Virtual Reading",
    .passageLabel = "The Passage",
    .questionWord = "Question",
    .ofWord = "of",
    .intro = "Read the passage below, then we'll practice visualizing it.",
    .passage = "Earthquakes are sudden movements of the Earth's crust caused by the release of built-up stress along faults or "
               "by volcanic activity. The crust is broken into giant pieces called tectonic plates, which slowly grind past, "
               "push against or pull away from each other. When their edges get stuck, stress builds up for years until the "
               "rock suddenly slips, releasing its energy in a violent jolt. Seismic waves travel through the ground from that "
               "point like ripples on a pond and make the surface shake. Most earthquakes are so small that "
               "nobody notices them, but large ones can topple buildings, crack roads and set off landslides or tsunamis. "
               "Scientists measure earthquakes with instruments called seismometers and use what they learn to design safer "
               "buildings.",
    .answerHint = "Describe your mental image or thoughts here...",
    .showExample = "See an example visualization",
    .questions = kQuestions,
};

} // namespace

// Returns the same object on every call, and that object lives for the whole program.
const VirtualReadingContent &virtualReading()
{
    return kContent;
}

} // namespace lumivra::content_en
