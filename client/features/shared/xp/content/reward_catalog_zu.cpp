#include "features/shared/xp/content/RewardCatalog.h"

namespace lumivra::content_zu {

namespace {

constexpr const char *kTeacher[] = {
    // Learning Skills: the category, then its options
    "Amakhono okufunda", "Ijenali Yezinkolelo", "Umsebenzi wasekhaya wenziwe", "Umakhi Wamagama",
    "Ingcweti Yokubuyekeza", "Imiphumela yokuhlolwa",
    // Classwork: the category, then its options
    "Umsebenzi wasekilasini", "Ukuqeda umsebenzi wasekilasini", "Ukuqeda imisebenzi eyengeziwe",
    "Umsebenzi ohlanzekile", "Ukuthuthukisa umbhalo wesandla", "Ukulandela imiyalelo ebhaliwe",
    // Homework: the category, then its options
    "Umsebenzi wasekhaya", "Umzamo owengeziwe", "Umsebenzi wasekhaya ohlanzekile",
    // Classroom Behaviour: the category, then its options
    "Ukuziphatha ekilasini", "Isimo sokuhlonipha", "Umusa kwabafunda nabo", "Ukuhlonipha impahla yesikole",
    "Ukusiza ukuhlanza ikilasi", "Ukulandela imithetho yekilasi", "Ukuthula ngemuva kwekhefu", "Ukugxila",
    "Ukuhlala phansi", "Ukulalela ngokucophelela", "Ukungena nokuphuma ngokuthula", "Ukulinda ithuba lokukhuluma",
    // Self-management: the category, then its options
    "Ukuziphatha kahle", "Ukuhlela isikhwama sesikole", "Ukuletha izincwadi ezifanele",
    "Ukugcina ideski lakho lihlanzekile", "Ukulandela uhlelo lwansuku zonke", "Ukulawula imizwa",
    "Ukuba nomthwalo wemfanelo emsebenzini", "Ukubekezela",
    // Participation In Class: the category, then its options
    "Ukubamba iqhaza ekilasini", "Ukubamba iqhaza ezingxoxweni zekilasi", "Ukubuza imibuzo enengqondo",
    "Ukunikeza izimpendulo eziwusizo", "Umzamo omkhulu emsebenzini onzima", "Ukuzibophezela ekufundeni kwakho",
    // Group Work: the category, then its options
    "Umsebenzi weqembu", "Ukubambisana eqenjini", "Ukwabelana ngezinto", "Ukusekela abanye",
    "Ubuholi emisebenzini yeqembu", "Ukuxazulula izingxabano kahle",
    // Reading & Literacy Behaviours: the category, then its options
    "Ukufunda nokubhala", "Ukufunda ngokuzwakalayo ngokuzethemba", "Ukusebenzisa i-Vey Reading & Conceptualising",
    "Ukuqonda okufundwayo ngokunembile", "Ukuthuthukisa ukufunda ngokushelela", "Ukusebenzisa amagama amasha",
    "Izinselelo zoMakhi Wamagama", "Ukuletha incwadi yokufunda nsuku zonke",
    // Attendance & Punctuality: the category, then its options
    "Ukuba khona nokufika ngesikhathi", "Ukufika esikoleni ngesikhathi", "Ukufika ngesikhathi kuso sonke isifundo",
    "Ukuba khona isonto lonke", "Ukulungela ekuqaleni kwezifundo",
    // Classroom Responsibilities: the category, then its options
    "Imisebenzi yasekilasini", "Ukuhola uhlelo lwasekuseni", "Ukwaba izincwadi", "Ukuqoqa izincwadi",
    "Ukugcina ikilasi lihlanzekile", "Ukunakekela ibhodi", "Umsizi wobuchwepheshe",
    // School Citizenship: the category, then its options
    "Ubuzwe besikole", "Imikhuba emihle", "Ukusiza abafundi abasha", "Ukuzinikela emisebenzini", "Ukumela isikole",
    "Ukuziphatha okunakekela imvelo", "Ukunakekela izingadi zesikole",
    // Behaviour During Tests: the category, then its options
    "Ukuziphatha ngesikhathi sokuhlolwa", "Ukuhlala uzolile", "Ukulandela imiyalelo yokuhlolwa",
    "Ukusebenza sonke isikhathi sokuhlolwa", "Ukuzama kakhulu kukho konke ukuhlolwa",
    "Ukusebenzisa isu lokubuyekeza le-Vey", "Ukuhambisa izivivinyo ezihlanzekile neziphelele",
    // Social & Emotional Skills: the category, then its options
    "Amakhono omphakathi nemizwa", "Ukuxazulula izingxabano ngenhlonipho", "Ukufaka abanye emisebenzini",
    "Ukukhombisa uzwelo", "Ukuxolisa uma kudingeka", "Ukulawula imizwa", "Ukusebenzisa ulimi olunenhlonipho",
    // Extra Mile Behaviours: the category, then its options
    "Ukwenza okungaphezulu", "Ukuqeda imisebenzi yokufunda eyengeziwe", "Ukubamba iqhaza emicimbini yesikole",
    "Ukusiza uthisha ngokuzithandela", "Ukwenza imisebenzi yekilasi ngaphandle kokukhunjuzwa",
    "Ukuletha izinto ezengeziwe zamaphrojekthi", "Ukukhombisa intuthuko emangalisayo",
    // Sports & Physical Activities: the category, then its options
    "Ezemidlalo nokuzivocavoca", "Ukubamba iqhaza ku-PE", "Ukukhombisa umoya omuhle wemidlalo", "Umzamo weqembu",
    "Ukuhlala ukhuthele emidlalweni yesikole",
    // Special Recognitions: the category, then its options
    "Ukuqashelwa okukhethekile", "Intuthuko enkulu yezifundo", "Inyanga yokuba khona njalo", "Umusa ongavamile",
    "Ubuholi ephrojekthini yesikole", "Ukumela isikole ezingeni lesifundazwe", "Ukuqeda iphrojekthi yesikhathi eside",
    "Okunye",
};

constexpr const char *kParent[] = {
    // Intellectual: the category, then its options
    "Ubuchule bengqondo", "Ijenali Yezinkolelo", "Umsebenzi wasekhaya wenziwe", "Umakhi Wamagama",
    "Ingcweti Yokubuyekeza", "Ukufunda", "Ukubuka amadokhumentari", "Ukulalela", "Ukulungiselela isikole",
    "Ukubekezela", "Isikhathi sokuthula",
    // Kitchen: the category, then its options
    "Ekhishini", "Ukugeza izitsha", "Ukuhlela itafula", "Ukusula itafula", "Ukulungisa ukudla", "Ukupakisha igilosa",
    // General: the category, then its options
    "Okuvamile", "Ukuhlanza ngevacuum", "Ukusula uthuli", "Ukunakekela isilwane", "Ukuwasha izingubo",
    "Ukukhipha udoti", "Ukulungiselela ukulala", "Ukuhlanza amafasitela", "Ukuhlela igumbi",
    // Garden: the category, then its options
    "Ingadi", "Ukunisela izitshalo", "Ukunisela ingadi", "Ukuhhala amaqabunga", "Ukususa iqhwa ngefosholo",
    "Ukuhlakula ukhula", "Ukuhlanza ichibi lokubhukuda", "Ukugeza imoto",
    // Hygiene: the category, then its options
    "Inhlanzeko", "Ukuxubha amazinyo", "Ukugeza", "Ukuzivocavoca", "Ukudlala ngaphandle",
    // Family: the category, then its options
    "Umndeni", "Isikhathi somndeni", "Isikhathi sokudla nomndeni", "Ukuba wusizo", "Okunye",
};

constexpr RewardCatalogNames kNames = {.teacher = kTeacher, .parent = kParent};

} // namespace

const RewardCatalogNames &rewardCatalogNames()
{
    return kNames;
}

} // namespace lumivra::content_zu
