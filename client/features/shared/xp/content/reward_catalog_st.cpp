#include "features/shared/xp/content/RewardCatalog.h"

namespace lumivra::content_st {

namespace {

constexpr const char *kTeacher[] = {
    // Learning Skills: the category, then its options
    "Tsebo ya ho ithuta", "Bukana ya Ditumelo", "Mosebetsi wa sekolo o phethilwe", "Moahi wa Mantswe",
    "Setsebi sa Ntlafatso", "Diphetho tsa diteko",
    // Classwork: the category, then its options
    "Mosebetsi wa tlelaseng", "Ho qeta mosebetsi wa tlelaseng", "Ho qeta mesebetsi e eketsehileng",
    "Mosebetsi o makgethe", "Ho ntlafatsa mongolo wa letsoho", "Ho latela ditaelo tse ngotsweng",
    // Homework: the category, then its options
    "Mosebetsi wa sekolo", "Boiteko bo eketsehileng", "Mosebetsi wa sekolo o makgethe",
    // Classroom Behaviour: the category, then its options
    "Boitshwaro ka tlelaseng", "Maikutlo a hlomphang", "Mosa ho baithuti mmoho le wena", "Ho hlompha thepa ya sekolo",
    "Ho thusa ho hlwekisa tlelase", "Ho latela melao ya tlelase", "Ho kgutsa ka mora phomolo",
    "Ho tsepamisa maikutlo", "Ho dula fatshe", "Ho mamela ka hloko", "Ho kena le ho tswa ka kgutso",
    "Ho emela nako ya hao ya ho bua",
    // Self-management: the category, then its options
    "Boitsamaiso", "Ho hlophisa mokotla wa sekolo", "Ho tlisa dibuka tse nepahetseng",
    "Ho boloka teske ya hao e hlwekile", "Ho latela mokgwa wa letsatsi le letsatsi", "Ho laola maikutlo",
    "Ho bontsha boikarabelo mosebetsing", "Ho ba mamello",
    // Participation In Class: the category, then its options
    "Ho nka karolo ka tlelaseng", "Ho nka karolo dipuisanong tsa tlelase", "Ho botsa dipotso tse nang le moelelo",
    "Ho fana ka dikarabo tse thusang", "Boiteko bo boholo mosebetsing o thata", "Ho ikarabella thutong ya hao",
    // Group Work: the category, then its options
    "Mosebetsi wa sehlopha", "Tshebedisano ya sehlopha", "Ho arolelana disebediswa", "Ho tshehetsa ba bang",
    "Boetapele mesebetsing ya sehlopha", "Ho rarolla dikgohlano ka tsela e ntle",
    // Reading & Literacy Behaviours: the category, then its options
    "Ho bala le ho ngola", "Ho bala ka lentswe le hodimo ka boitshepo", "Ho sebedisa Vey Reading & Conceptualising",
    "Kutlwisiso e nepahetseng ya ho bala", "Ho ntlafatsa ho bala ka bokgoni", "Ho sebedisa mantswe a matjha",
    "Diphephetso tsa Moahi wa Mantswe", "Ho tlisa buka ya ho bala letsatsi le letsatsi",
    // Attendance & Punctuality: the category, then its options
    "Ho ba teng le ho fihla ka nako", "Ho fihla sekolong ka nako", "Ho fihla ka nako thutong e nngwe le e nngwe",
    "Ho ba teng beke yohle", "Ho itokisetsa qalong ya dithuto",
    // Classroom Responsibilities: the category, then its options
    "Boikarabelo ka tlelaseng", "Ho etella pele mokgwa wa hoseng", "Ho aba dibuka", "Ho bokella dibuka",
    "Ho boloka tlelase e hlwekile", "Ho hlokomela boto", "Mothusi wa theknoloji",
    // School Citizenship: the category, then its options
    "Botho sekolong", "Mekgwa e metle", "Ho thusa baithuti ba batjha", "Ho ithaopela mesebetsi", "Ho emela sekolo",
    "Boitshwaro bo hlokomelang tlhaho", "Ho hlokomela dirapa tsa sekolo",
    // Behaviour During Tests: the category, then its options
    "Boitshwaro nakong ya diteko", "Ho dula o kgutsitse", "Ho latela ditaelo tsa teko",
    "Ho sebetsa nako yohle ya tlhahlobo", "Ho leka ka matla teko yohle", "Ho sebedisa leano la ntlafatso la Vey",
    "Ho fana ka diteko tse makgethe le tse feletseng",
    // Social & Emotional Skills: the category, then its options
    "Tsebo ya setjhaba le maikutlo", "Ho rarolla dikgohlano ka tlhompho", "Ho kenyeletsa ba bang mesebetsing",
    "Ho bontsha kutlwelobohloko", "Ho kopa tshwarelo ha ho hlokahala", "Ho laola maikutlo",
    "Ho sebedisa puo e hlomphang",
    // Extra Mile Behaviours: the category, then its options
    "Ho etsa ho fetang", "Ho qeta mesebetsi e eketsehileng ya thuto", "Ho nka karolo meketeng ya sekolo",
    "Ho thusa titjhere ka boithaopo", "Ho etsa mesebetsi ya tlelase ntle le ho hopotswa",
    "Ho tlisa disebediswa tse eketsehileng bakeng sa diprojeke", "Ho bontsha ntlafatso e ikgethang",
    // Sports & Physical Activities: the category, then its options
    "Dipapadi le boikwetliso", "Ho nka karolo ho PE", "Ho bontsha moya o motle wa dipapadi", "Boiteko ba sehlopha",
    "Ho dula o mafolofolo dipapading tsa sekolo",
    // Special Recognitions: the category, then its options
    "Kananelo e ikgethang", "Ntlafatso e kgolo thutong", "Kgwedi ya ho ba teng kamehla", "Mosa o ikgethang",
    "Boetapele projekeng ya sekolo", "Ho emela sekolo boemong ba profensi", "Ho qeta projeke ya nako e telele",
    "Tse ding",
};

constexpr const char *kParent[] = {
    // Intellectual: the category, then its options
    "Tsa kelello", "Bukana ya Ditumelo", "Mosebetsi wa sekolo o phethilwe", "Moahi wa Mantswe",
    "Setsebi sa Ntlafatso", "Ho bala", "Ho shebella ditokomente", "Ho mamela", "Ho itokisetsa sekolo",
    "Ho ba mamello", "Nako ya kgutso",
    // Kitchen: the category, then its options
    "Kitjhene", "Ho hlatswa dijana", "Ho beha tafole", "Ho hlwekisa tafole", "Ho pheha dijo",
    "Ho pakela dijo tse rekilweng",
    // General: the category, then its options
    "Ka kakaretso", "Ho hlwekisa ka vacuum", "Ho hlakola lerole", "Ho hlokomela phoofolo ya lapeng",
    "Ho hlatswa diaparo", "Ho ntsha dithole", "Ho itokisetsa ho robala", "Ho hlwekisa difensetere",
    "Ho hlophisa kamore",
    // Garden: the category, then its options
    "Serapa", "Ho nosetsa dimela", "Ho nosetsa serapa", "Ho harola makgasi", "Ho tlosa lehlwa ka kgarafu",
    "Ho tlosa mefero", "Ho hlwekisa letamo la ho sesa", "Ho hlatswa koloi",
    // Hygiene: the category, then its options
    "Bohlweki", "Ho borashe meno", "Ho itlhatswa", "Ho ikwetlisa", "Ho bapala ka ntle",
    // Family: the category, then its options
    "Lelapa", "Nako ya lelapa", "Nako ya dijo le lelapa", "Ho ba mothusi", "Tse ding",
};

constexpr RewardCatalogNames kNames = {.teacher = kTeacher, .parent = kParent};

} // namespace

const RewardCatalogNames &rewardCatalogNames()
{
    return kNames;
}

} // namespace lumivra::content_st
