/*
 * Holds the teacher and parent tab labels for each language in one static map, built on the first
 * call and shared by every later call. Each array holds four labels in tab order, so a label's
 * index is its tab's index in that shell.
 */
#include "core/shell/content/PortalNavContent.h"

namespace lumivra {

const LocalizedMap<PortalNavContent> &portalNavContent()
{
    // The two shells share wording at different indexes: Homework is teacher index 2 but parent
    // index 1.
    static const LocalizedMap<PortalNavContent> content{
        {QStringLiteral("en"), {.teacher = {"Home", "Class", "Homework", "Reward"},
                                .parent = {"Home", "Homework", "Add Vocab", "Reward XP"}}},
        {QStringLiteral("es"),
         {.teacher = {"Inicio", "Clase", "Tareas", "Premiar"},
          .parent = {"Inicio", "Tareas", "Añadir vocabulario", "Premiar con XP"}}},
        {QStringLiteral("af"), {.teacher = {"Tuis", "Klas", "Huiswerk", "Beloon"},
                                .parent = {"Tuis", "Huiswerk", "Voeg woorde by", "Beloon XP"}}},
        {QStringLiteral("zu"),
         {.teacher = {"Ikhaya", "Ikilasi", "Umsebenzi Wasekhaya", "Umklomelo"},
          .parent = {"Ikhaya", "Umsebenzi Wasekhaya", "Engeza Amagama", "Klomelisa nge-XP"}}},
        {QStringLiteral("st"),
         {.teacher = {"Lehae", "Tlelase", "Mosebetsi wa Lapeng", "Moputso"},
          .parent = {"Lehae", "Mosebetsi wa Lapeng", "Kenya Mantswe", "Putsa ka XP"}}},
    };
    return content;
}

} // namespace lumivra
