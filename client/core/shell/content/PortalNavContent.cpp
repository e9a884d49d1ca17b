#include "core/shell/content/PortalNavContent.h"

namespace lumivra {

const LocalizedMap<PortalNavContent> &portalNavContent()
{
    static const LocalizedMap<PortalNavContent> content{
        {QStringLiteral("en"), {{"Home", "Class", "Homework", "Reward"}, {"Home", "Homework", "Add Vocab", "Reward XP"}}},
        {QStringLiteral("es"),
         {{"Inicio", "Clase", "Tareas", "Premiar"}, {"Inicio", "Tareas", "Añadir vocabulario", "Premiar con XP"}}},
        {QStringLiteral("af"), {{"Tuis", "Klas", "Huiswerk", "Beloon"}, {"Tuis", "Huiswerk", "Voeg woorde by", "Beloon XP"}}},
        {QStringLiteral("zu"),
         {{"Ikhaya", "Ikilasi", "Umsebenzi Wasekhaya", "Umklomelo"},
          {"Ikhaya", "Umsebenzi Wasekhaya", "Engeza Amagama", "Klomelisa nge-XP"}}},
        {QStringLiteral("st"),
         {{"Lehae", "Tlelase", "Mosebetsi wa Lapeng", "Moputso"},
          {"Lehae", "Mosebetsi wa Lapeng", "Kenya Mantswe", "Putsa ka XP"}}},
    };
    return content;
}

} // namespace lumivra
