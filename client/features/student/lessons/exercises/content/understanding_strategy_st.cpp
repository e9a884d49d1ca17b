#include "features/student/lessons/exercises/content/UnderstandingStrategyContent.h"

namespace lumivra::content_st {

namespace {

constexpr UnderstandingStrategyContent kContent = {
    .title = "Leano la ho Utlwisisa",
    .stepNames = {"Supa", "Moelelo", "Mohlala", "Setshwantsho le Modumo", "Maikutlo", "Le Bone", "Le Utlwe",
                  "O Qetile"},
    .identifyText = "Bala polelo ena ya Senyesemane: \"The aquatic creature swam deep.\" Na o bona setshwantsho se "
                    "hlakileng? Ha lentswe \"aquatic\" le sa hlaka, ke lona lentswe la hao!",
    .wordLabel = "Ngola lentswe leo o sa le tsebeng",
    .wordHint = "mohl. aquatic",
    .wordError = "Leka ho ngola \"aquatic\" ho tswela pele ka pontsho ena.",
    .demoWord = "aquatic",
    .meaningText = "O le batla: aquatic e bolela ho phela kapa ho etsahala metsing kapa hodima metsi.",
    .meaningQuestion = "Na ho na le mantswe tlhalosong ao o sa a tsebeng?",
    .exampleText = "Ho bontsha hore o a utlwisisa, hlalosa mohlala wa hao wa ntho e phelang metsing.",
    .exampleHint = "Ke bona shaka e sesa...",
    .pictureText = "Kwala mahlo. Bona mohlala wa hao: \"{example}\". Jwale eketsa medumo ya metsi a phatsimang kapa "
                   "dibudula tse phatlohang. 🌊",
    .emotionText = "O ikutlwa jwang ha o shebella mohlala wa hao wa metsing? O thabile? O labalabela ho tseba? O "
                   "tshohile? Kgomaretsa maikutlo a matla setshwantshong seo.",
    .seeItText = "Kelellong ya hao, nahana hore mohlala wa hao o na le lentswe \"AQUATIC\" le ngotsweng ka ho hlaka "
                 "hodima wona, jwalo ka lebitso.",
    .labelWord = "AQUATIC",
    .hearItText = "Nahana lentswe hloohong ya hao, kapa motho ya setshwantshong sa hao, a re ka ho hlaka: "
                  "\"Uh-KWA-Tik!\"",
    .doneText = "O tseba mehato e 8 hantle! Jwale lentswe \"Aquatic\" ke la hao.",
    .doneSubtext = "O loketse ho aha mantswe a hao?",
    .doneButton = "Ke tla leka ka bonna",
};

} // namespace

const UnderstandingStrategyContent &understandingStrategy()
{
    return kContent;
}

} // namespace lumivra::content_st
