#include "features/student/phonics/content/WordSortRound.h"

namespace lumivra::content_en {

namespace {

constexpr WordSortItem kVowels[] = {
    {"cat", true}, {"bed", true}, {"pig", true}, {"cup", true},
    {"cake", false}, {"bee", false}, {"bike", false}, {"rope", false},
};
constexpr WordSortItem kShCh[] = {
    {"ship", true}, {"shop", true}, {"fish", true}, {"wish", true},
    {"chip", false}, {"chair", false}, {"lunch", false}, {"much", false},
};
constexpr WordSortItem kArOr[] = {
    {"car", true}, {"star", true}, {"farm", true}, {"shark", true},
    {"corn", false}, {"fork", false}, {"horse", false}, {"storm", false},
};
constexpr WordSortItem kBlCr[] = {
    {"black", true}, {"blue", true}, {"blow", true}, {"blend", true},
    {"crab", false}, {"cry", false}, {"crown", false}, {"cream", false},
};
constexpr WordSortItem kOiOy[] = {
    {"coin", true}, {"boil", true}, {"soil", true}, {"point", true},
    {"toy", false}, {"boy", false}, {"joy", false}, {"enjoy", false},
};
constexpr WordSortItem kUnRe[] = {
    {"unlock", true}, {"undo", true}, {"unfair", true}, {"unhappy", true},
    {"replay", false}, {"reread", false}, {"refill", false}, {"rewind", false},
};

constexpr WordSortRound kRounds[] = {
    {"Short vowel", "Long vowel", kVowels},
    {"SH sound", "CH sound", kShCh},
    {"AR sound", "OR sound", kArOr},
    {"BL blend", "CR blend", kBlCr},
    {"OI sound", "OY sound", kOiOy},
    {"UN- (not)", "RE- (again)", kUnRe},
};

} // namespace

std::span<const WordSortRound> wordSortRounds()
{
    return kRounds;
}

} // namespace lumivra::content_en
