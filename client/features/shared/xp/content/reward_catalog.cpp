/*
 * Turns the fixed reward data into localized RewardCategory lists for the teacher and parent
 * catalogues. The XP value, icon and colour of each option and category sit here in constant
 * arrays. Every display string comes from a language's RewardCatalogNames span, read strictly in
 * order. build walks the category shapes and takes the next name for each category and then for
 * each of its options. The order of the arrays must therefore match the order of the name tables
 * entry for entry.
 */
#include "features/shared/xp/content/RewardCatalog.h"

namespace lumivra {

namespace {

// The part of an option that is the same in every language. Its label is supplied by the names
// span at build time.
struct RewardOptionShape {
    int xp;
    const char *icon;
};

// The options span points at one of the constant arrays below, and its length is that array's
// size.
struct RewardCategoryShape {
    quint32 color;
    std::span<const RewardOptionShape> options;
};

// Each kTeacherN array holds the options of category N in display order. Adding, removing or
// reordering an entry moves every later label in the names span, so the name tables must change
// with it.
constexpr RewardOptionShape kTeacher0[] = {
    {.xp = 10, .icon = "menu_book"},
    {.xp = 10, .icon = "assignment_turned_in"},
    {.xp = 10, .icon = "spellcheck"},
    {.xp = 10, .icon = "replay"},
    {.xp = 10, .icon = "grading"},
};
constexpr RewardOptionShape kTeacher1[] = {
    {.xp = 7, .icon = "task_alt"},
    {.xp = 7, .icon = "add_task"},
    {.xp = 7, .icon = "auto_awesome"},
    {.xp = 5, .icon = "edit"},
    {.xp = 7, .icon = "rule"},
};
constexpr RewardOptionShape kTeacher2[] = {
    {.xp = 8, .icon = "fitness_center"},
    {.xp = 8, .icon = "assignment"},
};
// The largest teacher category, with 11 options, so its grid has six rows.
constexpr RewardOptionShape kTeacher3[] = {
    {.xp = 8, .icon = "handshake"},
    {.xp = 8, .icon = "favorite"},
    {.xp = 8, .icon = "chair"},
    {.xp = 8, .icon = "cleaning_services"},
    {.xp = 8, .icon = "gavel"},
    {.xp = 8, .icon = "self_improvement"},
    {.xp = 10, .icon = "center_focus_strong"},
    {.xp = 7, .icon = "event_seat"},
    {.xp = 8, .icon = "hearing"},
    {.xp = 8, .icon = "volume_off"},
    {.xp = 8, .icon = "record_voice_over"},
};
constexpr RewardOptionShape kTeacher4[] = {
    {.xp = 5, .icon = "backpack"},
    {.xp = 5, .icon = "library_books"},
    {.xp = 5, .icon = "desk"},
    {.xp = 5, .icon = "schedule"},
    {.xp = 5, .icon = "sentiment_satisfied"},
    {.xp = 5, .icon = "verified"},
    {.xp = 5, .icon = "hourglass_bottom"},
};
constexpr RewardOptionShape kTeacher5[] = {
    {.xp = 8, .icon = "forum"},
    {.xp = 8, .icon = "help"},
    {.xp = 8, .icon = "lightbulb"},
    {.xp = 8, .icon = "trending_up"},
    {.xp = 8, .icon = "school"},
};
constexpr RewardOptionShape kTeacher6[] = {
    {.xp = 7, .icon = "groups"},
    {.xp = 7, .icon = "share"},
    {.xp = 8, .icon = "volunteer_activism"},
    {.xp = 8, .icon = "flag"},
    {.xp = 8, .icon = "balance"},
};
constexpr RewardOptionShape kTeacher7[] = {
    {.xp = 7, .icon = "campaign"},
    {.xp = 10, .icon = "visibility"},
    {.xp = 10, .icon = "fact_check"},
    {.xp = 7, .icon = "speed"},
    {.xp = 10, .icon = "translate"},
    {.xp = 10, .icon = "extension"},
    {.xp = 7, .icon = "book"},
};
constexpr RewardOptionShape kTeacher8[] = {
    {.xp = 7, .icon = "alarm_on"},
    {.xp = 7, .icon = "timer"},
    {.xp = 7, .icon = "event_available"},
    {.xp = 7, .icon = "checklist"},
};
constexpr RewardOptionShape kTeacher9[] = {
    {.xp = 7, .icon = "wb_sunny"},
    {.xp = 7, .icon = "outbox"},
    {.xp = 7, .icon = "inbox"},
    {.xp = 7, .icon = "cleaning_services"},
    {.xp = 7, .icon = "dashboard"},
    {.xp = 7, .icon = "computer"},
};
constexpr RewardOptionShape kTeacher10[] = {
    {.xp = 8, .icon = "emoji_people"},
    {.xp = 8, .icon = "person_add"},
    {.xp = 8, .icon = "pan_tool"},
    {.xp = 10, .icon = "emoji_events"},
    {.xp = 8, .icon = "eco"},
    {.xp = 8, .icon = "yard"},
};
constexpr RewardOptionShape kTeacher11[] = {
    {.xp = 7, .icon = "spa"},
    {.xp = 7, .icon = "rule"},
    {.xp = 7, .icon = "hourglass_full"},
    {.xp = 7, .icon = "bolt"},
    {.xp = 10, .icon = "psychology"},
    {.xp = 8, .icon = "done_all"},
};
constexpr RewardOptionShape kTeacher12[] = {
    {.xp = 9, .icon = "handshake"},
    {.xp = 9, .icon = "diversity_3"},
    {.xp = 9, .icon = "favorite"},
    {.xp = 9, .icon = "sentiment_satisfied"},
    {.xp = 9, .icon = "self_improvement"},
    {.xp = 9, .icon = "chat"},
};
constexpr RewardOptionShape kTeacher13[] = {
    {.xp = 9, .icon = "library_add_check"},
    {.xp = 9, .icon = "celebration"},
    {.xp = 9, .icon = "volunteer_activism"},
    {.xp = 9, .icon = "task_alt"},
    {.xp = 8, .icon = "inventory_2"},
    {.xp = 10, .icon = "rocket_launch"},
};
constexpr RewardOptionShape kTeacher14[] = {
    {.xp = 10, .icon = "directions_run"},
    {.xp = 10, .icon = "sports"},
    {.xp = 9, .icon = "groups"},
    {.xp = 9, .icon = "sports_soccer"},
};
constexpr RewardOptionShape kTeacher15[] = {
    {.xp = 10, .icon = "trending_up"},
    {.xp = 10, .icon = "calendar_month"},
    {.xp = 10, .icon = "favorite"},
    {.xp = 10, .icon = "flag"},
    {.xp = 10, .icon = "military_tech"},
    {.xp = 10, .icon = "workspace_premium"},
    {.xp = 8, .icon = "star"},
};
// 16 categories with 92 options between them, so names.teacher must supply 108 strings: each
// category name followed by its option labels.
constexpr RewardCategoryShape kTeacher[] = {
    {.color = 0xFF6366F1, .options = kTeacher0}, // Learning Skills
    {.color = 0xFF3B82F6, .options = kTeacher1}, // Classwork
    {.color = 0xFF8B5CF6, .options = kTeacher2}, // Homework
    {.color = 0xFF14B8A6, .options = kTeacher3}, // Classroom Behaviour
    {.color = 0xFF7C3AED, .options = kTeacher4}, // Self-management
    {.color = 0xFFF97316, .options = kTeacher5}, // Participation In Class
    {.color = 0xFF16A34A, .options = kTeacher6}, // Group Work
    {.color = 0xFFB45309, .options = kTeacher7}, // Reading & Literacy Behaviours
    {.color = 0xFF0891B2, .options = kTeacher8}, // Attendance & Punctuality
    {.color = 0xFF475569, .options = kTeacher9}, // Classroom Responsibilities
    {.color = 0xFFEC4899, .options = kTeacher10}, // School Citizenship
    {.color = 0xFFDC2626, .options = kTeacher11}, // Behaviour During Tests
    {.color = 0xFF65A30D, .options = kTeacher12}, // Social & Emotional Skills
    {.color = 0xFFEA580C, .options = kTeacher13}, // Extra Mile Behaviours
    {.color = 0xFF0EA5E9, .options = kTeacher14}, // Sports & Physical Activities
    {.color = 0xFFCA8A04, .options = kTeacher15}, // Special Recognitions
};

// The parent catalogue follows the same rule: kParentN is the option list of kParent's category N.
constexpr RewardOptionShape kParent0[] = {
    {.xp = 10, .icon = "menu_book"},
    {.xp = 10, .icon = "assignment_turned_in"},
    {.xp = 10, .icon = "spellcheck"},
    {.xp = 10, .icon = "replay"},
    {.xp = 10, .icon = "auto_stories"},
    {.xp = 10, .icon = "live_tv"},
    {.xp = 9, .icon = "hearing"},
    {.xp = 5, .icon = "backpack"},
    {.xp = 8, .icon = "hourglass_bottom"},
    {.xp = 7, .icon = "bedtime"},
};
constexpr RewardOptionShape kParent1[] = {
    {.xp = 7, .icon = "local_dining"},
    {.xp = 4, .icon = "restaurant"},
    {.xp = 4, .icon = "cleaning_services"},
    {.xp = 8, .icon = "soup_kitchen"},
    {.xp = 3, .icon = "shopping_basket"},
};
constexpr RewardOptionShape kParent2[] = {
    {.xp = 7, .icon = "cleaning_services"},
    {.xp = 5, .icon = "auto_awesome"},
    {.xp = 5, .icon = "pets"},
    {.xp = 6, .icon = "local_laundry_service"},
    {.xp = 3, .icon = "delete"},
    {.xp = 8, .icon = "bed"},
    {.xp = 8, .icon = "window"},
    {.xp = 5, .icon = "checkroom"},
};
constexpr RewardOptionShape kParent3[] = {
    {.xp = 3, .icon = "water_drop"},
    {.xp = 8, .icon = "grass"},
    {.xp = 7, .icon = "park"},
    {.xp = 7, .icon = "ac_unit"},
    {.xp = 9, .icon = "yard"},
    {.xp = 8, .icon = "pool"},
    {.xp = 9, .icon = "local_car_wash"},
};
constexpr RewardOptionShape kParent4[] = {
    {.xp = 3, .icon = "clean_hands"},
    {.xp = 6, .icon = "bathtub"},
    {.xp = 10, .icon = "fitness_center"},
    {.xp = 7, .icon = "sports_soccer"},
};
constexpr RewardOptionShape kParent5[] = {
    {.xp = 10, .icon = "family_restroom"},
    {.xp = 6, .icon = "dinner_dining"},
    {.xp = 8, .icon = "volunteer_activism"},
    {.xp = 7, .icon = "star"},
};
// 6 categories with 38 options between them, so names.parent must supply 44 strings.
constexpr RewardCategoryShape kParent[] = {
    {.color = 0xFF6366F1, .options = kParent0}, // Intellectual
    {.color = 0xFFF97316, .options = kParent1}, // Kitchen
    {.color = 0xFF64748B, .options = kParent2}, // General
    {.color = 0xFF16A34A, .options = kParent3}, // Garden
    {.color = 0xFF06B6D4, .options = kParent4}, // Hygiene
    {.color = 0xFFEC4899, .options = kParent5}, // Family
};

// names is read with one running index. For the teacher catalogue, names[0] is the first category,
// names[1] to names[5] are its five options, and names[6] names the second category.
QList<RewardCategory> build(std::span<const RewardCategoryShape> shapes, std::span<const char *const> names)
{
    QList<RewardCategory> categories;
    std::size_t next = 0;
    for (const RewardCategoryShape &shape : shapes) {
        RewardCategory category;
        // next advances once for the category name and once per option, so no name is read twice.
        category.name = QString::fromUtf8(names[next++]);
        category.color = shape.color;
        for (const RewardOptionShape &option : shape.options) {
            // Labels are decoded as UTF-8 because translated names can contain non-ASCII
            // characters. Icon names are decoded as Latin-1 text.
            category.options.append({.label = QString::fromUtf8(names[next++]),
                                     .xp = option.xp,
                                     .icon = QString::fromLatin1(option.icon)});
        }
        categories.append(std::move(category));
    }
    return categories;
}

} // namespace

// Builds a new list on every call, using the names rewardCatalogNamesFor picks for languageCode.
QList<RewardCategory> rewardCategories(RewardCatalogue catalogue, std::string_view languageCode)
{
    const RewardCatalogNames &names = rewardCatalogNamesFor(languageCode);
    if (catalogue == RewardCatalogue::Teacher) {
        return build(kTeacher, names.teacher);
    }
    return build(kParent, names.parent);
}

} // namespace lumivra
