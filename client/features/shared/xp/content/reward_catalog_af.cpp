#include "features/shared/xp/content/RewardCatalog.h"

namespace lumivra::content_af {

namespace {

constexpr const char *kTeacher[] = {
    // Learning Skills: the category, then its options
    "Leervaardighede", "Oortuigingsjoernaal", "Huiswerk gedoen", "Woordeskatbouer", "Hersieningsmeester",
    "Toetsuitslae",
    // Classwork: the category, then its options
    "Klaswerk", "Klaswerk voltooi", "Ekstra take klaargemaak", "Netjiese werk", "Handskrif verbeter",
    "Skriftelike instruksies gevolg",
    // Homework: the category, then its options
    "Huiswerk", "Ekstra moeite", "Netjiese huiswerk",
    // Classroom Behaviour: the category, then its options
    "Gedrag in die klas", "Respekvolle houding", "Vriendelik teenoor klasmaats", "Respek vir skooleiendom",
    "Help om die klas skoon te maak", "Volg die klasreëls", "Kom tot rus ná pouse", "Bly gefokus", "Bly sit",
    "Luister aandagtig", "Kom stil in en gaan stil uit", "Wag vir jou beurt om te praat",
    // Self-management: the category, then its options
    "Selfbestuur", "Skooltas georganiseer", "Regte boeke saamgebring", "Hou eie lessenaar netjies",
    "Volg die daaglikse roetine", "Wys emosionele beheer", "Neem verantwoordelikheid vir 'n taak", "Wees geduldig",
    // Participation In Class: the category, then its options
    "Deelname in die klas", "Neem deel aan klasbesprekings", "Vra sinvolle vrae", "Gee nuttige antwoorde",
    "Groot moeite met moeilike werk", "Neem verantwoordelikheid vir eie leer",
    // Group Work: the category, then its options
    "Groepwerk", "Spansamewerking", "Deel materiaal", "Ondersteun ander", "Leierskap in groeptake",
    "Los konflik positief op",
    // Reading & Literacy Behaviours: the category, then its options
    "Lees- en geletterdheidsgedrag", "Lees met selfvertroue hardop", "Gebruik Vey Reading & Conceptualising",
    "Akkurate leesbegrip", "Verbeter leesvlotheid", "Gebruik nuwe woordeskat", "Woordeskatbouer-uitdagings",
    "Bring elke dag die leesboek",
    // Attendance & Punctuality: the category, then its options
    "Bywoning en stiptelikheid", "Betyds by die skool", "Stiptelik vir elke les", "Volle bywoning vir die week",
    "Voorbereid aan die begin van lesse",
    // Classroom Responsibilities: the category, then its options
    "Klasverantwoordelikhede", "Lei die oggendroetine", "Deel boeke uit", "Maak boeke bymekaar",
    "Hou die klaskamer netjies", "Sorg vir die bord", "Tegnologiehelper",
    // School Citizenship: the category, then its options
    "Skoolburgerskap", "Goeie maniere", "Help nuwe leerders", "Bied aan om take te doen", "Verteenwoordig die skool",
    "Omgewingsvriendelike gedrag", "Sorg vir die skooltuine",
    // Behaviour During Tests: the category, then its options
    "Gedrag tydens toetse", "Bly kalm", "Volg toetsinstruksies", "Werk die volle eksamentyd deur",
    "Doen moeite dwarsdeur die toets", "Gebruik die Vey-hersieningstrategie",
    "Handig netjiese en volledige toetse in",
    // Social & Emotional Skills: the category, then its options
    "Sosiale en emosionele vaardighede", "Hanteer konflik met respek", "Sluit ander by aktiwiteite in", "Wys empatie",
    "Vra verskoning wanneer nodig", "Beheer emosies", "Gebruik beleefde taal",
    // Extra Mile Behaviours: the category, then its options
    "Die ekstra myl", "Voltooi ekstra studietake", "Neem deel aan skoolgeleenthede",
    "Help die onderwyser uit eie beweging", "Doen klaspligte sonder herinnering",
    "Bring ekstra materiaal vir projekte", "Toon buitengewone vordering",
    // Sports & Physical Activities: the category, then its options
    "Sport en fisieke aktiwiteite", "Neem deel aan Liggaamlike Opvoeding", "Wys goeie sportmanskap", "Spanpoging",
    "Bly aktief tydens skoolsport",
    // Special Recognitions: the category, then its options
    "Spesiale erkenning", "Groot akademiese vordering", "Maand van volmaakte bywoning", "Buitengewone vriendelikheid",
    "Leierskap in 'n skoolprojek", "Verteenwoordig die skool op provinsiale vlak", "Voltooi 'n langtermynprojek",
    "Ander",
};

constexpr const char *kParent[] = {
    // Intellectual: the category, then its options
    "Intellektueel", "Oortuigingsjoernaal", "Huiswerk gedoen", "Woordeskatbouer", "Hersieningsmeester", "Lees",
    "Kyk dokumentêre programme", "Luister", "Maak gereed vir skool", "Wees geduldig", "Stiltetyd",
    // Kitchen: the category, then its options
    "Kombuis", "Was skottelgoed", "Dek die tafel", "Maak die tafel skoon", "Berei kos voor",
    "Pak kruideniersware weg",
    // General: the category, then its options
    "Algemeen", "Stofsuig", "Afstof", "Sorg vir troeteldiere", "Wasgoed", "Maak die asblik leeg",
    "Maak gereed vir bed", "Was vensters", "Maak kamer aan die kant",
    // Garden: the category, then its options
    "Tuin", "Gee plante water", "Gee die tuin water", "Hark blare", "Skop sneeu weg", "Trek onkruid uit",
    "Maak die swembad skoon", "Was die motor",
    // Hygiene: the category, then its options
    "Higiëne", "Borsel tande", "Bad", "Oefen", "Speel buite",
    // Family: the category, then its options
    "Gesin", "Gesinstyd", "Gesinsete", "Wees behulpsaam", "Ander",
};

constexpr RewardCatalogNames kNames = {.teacher = kTeacher, .parent = kParent};

} // namespace

const RewardCatalogNames &rewardCatalogNames()
{
    return kNames;
}

} // namespace lumivra::content_af
