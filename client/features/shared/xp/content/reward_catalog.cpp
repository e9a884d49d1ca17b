#include "features/shared/xp/content/RewardCatalog.h"

namespace lumivra {

namespace {

struct RewardOptionShape {
    int xp;
    const char *icon;
};

struct RewardCategoryShape {
    quint32 color;
    std::span<const RewardOptionShape> options;
};

constexpr RewardOptionShape kTeacher0[] = {
    {10, "menu_book"}, {10, "assignment_turned_in"}, {10, "spellcheck"}, {10, "replay"}, {10, "grading"},
};
constexpr RewardOptionShape kTeacher1[] = {
    {7, "task_alt"}, {7, "add_task"}, {7, "auto_awesome"}, {5, "edit"}, {7, "rule"},
};
constexpr RewardOptionShape kTeacher2[] = {
    {8, "fitness_center"}, {8, "assignment"},
};
constexpr RewardOptionShape kTeacher3[] = {
    {8, "handshake"}, {8, "favorite"}, {8, "chair"}, {8, "cleaning_services"}, {8, "gavel"}, {8, "self_improvement"},
    {10, "center_focus_strong"}, {7, "event_seat"}, {8, "hearing"}, {8, "volume_off"}, {8, "record_voice_over"},
};
constexpr RewardOptionShape kTeacher4[] = {
    {5, "backpack"}, {5, "library_books"}, {5, "desk"}, {5, "schedule"}, {5, "sentiment_satisfied"}, {5, "verified"},
    {5, "hourglass_bottom"},
};
constexpr RewardOptionShape kTeacher5[] = {
    {8, "forum"}, {8, "help"}, {8, "lightbulb"}, {8, "trending_up"}, {8, "school"},
};
constexpr RewardOptionShape kTeacher6[] = {
    {7, "groups"}, {7, "share"}, {8, "volunteer_activism"}, {8, "flag"}, {8, "balance"},
};
constexpr RewardOptionShape kTeacher7[] = {
    {7, "campaign"}, {10, "visibility"}, {10, "fact_check"}, {7, "speed"}, {10, "translate"}, {10, "extension"},
    {7, "book"},
};
constexpr RewardOptionShape kTeacher8[] = {
    {7, "alarm_on"}, {7, "timer"}, {7, "event_available"}, {7, "checklist"},
};
constexpr RewardOptionShape kTeacher9[] = {
    {7, "wb_sunny"}, {7, "outbox"}, {7, "inbox"}, {7, "cleaning_services"}, {7, "dashboard"}, {7, "computer"},
};
constexpr RewardOptionShape kTeacher10[] = {
    {8, "emoji_people"}, {8, "person_add"}, {8, "pan_tool"}, {10, "emoji_events"}, {8, "eco"}, {8, "yard"},
};
constexpr RewardOptionShape kTeacher11[] = {
    {7, "spa"}, {7, "rule"}, {7, "hourglass_full"}, {7, "bolt"}, {10, "psychology"}, {8, "done_all"},
};
constexpr RewardOptionShape kTeacher12[] = {
    {9, "handshake"}, {9, "diversity_3"}, {9, "favorite"}, {9, "sentiment_satisfied"}, {9, "self_improvement"},
    {9, "chat"},
};
constexpr RewardOptionShape kTeacher13[] = {
    {9, "library_add_check"}, {9, "celebration"}, {9, "volunteer_activism"}, {9, "task_alt"}, {8, "inventory_2"},
    {10, "rocket_launch"},
};
constexpr RewardOptionShape kTeacher14[] = {
    {10, "directions_run"}, {10, "sports"}, {9, "groups"}, {9, "sports_soccer"},
};
constexpr RewardOptionShape kTeacher15[] = {
    {10, "trending_up"}, {10, "calendar_month"}, {10, "favorite"}, {10, "flag"}, {10, "military_tech"},
    {10, "workspace_premium"}, {8, "star"},
};
constexpr RewardCategoryShape kTeacher[] = {
    {0xFF6366F1, kTeacher0}, // Learning Skills
    {0xFF3B82F6, kTeacher1}, // Classwork
    {0xFF8B5CF6, kTeacher2}, // Homework
    {0xFF14B8A6, kTeacher3}, // Classroom Behaviour
    {0xFF7C3AED, kTeacher4}, // Self-management
    {0xFFF97316, kTeacher5}, // Participation In Class
    {0xFF16A34A, kTeacher6}, // Group Work
    {0xFFB45309, kTeacher7}, // Reading & Literacy Behaviours
    {0xFF0891B2, kTeacher8}, // Attendance & Punctuality
    {0xFF475569, kTeacher9}, // Classroom Responsibilities
    {0xFFEC4899, kTeacher10}, // School Citizenship
    {0xFFDC2626, kTeacher11}, // Behaviour During Tests
    {0xFF65A30D, kTeacher12}, // Social & Emotional Skills
    {0xFFEA580C, kTeacher13}, // Extra Mile Behaviours
    {0xFF0EA5E9, kTeacher14}, // Sports & Physical Activities
    {0xFFCA8A04, kTeacher15}, // Special Recognitions
};

constexpr RewardOptionShape kParent0[] = {
    {10, "menu_book"}, {10, "assignment_turned_in"}, {10, "spellcheck"}, {10, "replay"}, {10, "auto_stories"},
    {10, "live_tv"}, {9, "hearing"}, {5, "backpack"}, {8, "hourglass_bottom"}, {7, "bedtime"},
};
constexpr RewardOptionShape kParent1[] = {
    {7, "local_dining"}, {4, "restaurant"}, {4, "cleaning_services"}, {8, "soup_kitchen"}, {3, "shopping_basket"},
};
constexpr RewardOptionShape kParent2[] = {
    {7, "cleaning_services"}, {5, "auto_awesome"}, {5, "pets"}, {6, "local_laundry_service"}, {3, "delete"},
    {8, "bed"}, {8, "window"}, {5, "checkroom"},
};
constexpr RewardOptionShape kParent3[] = {
    {3, "water_drop"}, {8, "grass"}, {7, "park"}, {7, "ac_unit"}, {9, "yard"}, {8, "pool"}, {9, "local_car_wash"},
};
constexpr RewardOptionShape kParent4[] = {
    {3, "clean_hands"}, {6, "bathtub"}, {10, "fitness_center"}, {7, "sports_soccer"},
};
constexpr RewardOptionShape kParent5[] = {
    {10, "family_restroom"}, {6, "dinner_dining"}, {8, "volunteer_activism"}, {7, "star"},
};
constexpr RewardCategoryShape kParent[] = {
    {0xFF6366F1, kParent0}, // Intellectual
    {0xFFF97316, kParent1}, // Kitchen
    {0xFF64748B, kParent2}, // General
    {0xFF16A34A, kParent3}, // Garden
    {0xFF06B6D4, kParent4}, // Hygiene
    {0xFFEC4899, kParent5}, // Family
};

QList<RewardCategory> build(std::span<const RewardCategoryShape> shapes, std::span<const char *const> names)
{
    QList<RewardCategory> categories;
    std::size_t next = 0;
    for (const RewardCategoryShape &shape : shapes) {
        RewardCategory category;
        category.name = QString::fromUtf8(names[next++]);
        category.color = shape.color;
        for (const RewardOptionShape &option : shape.options) {
            category.options.append({QString::fromUtf8(names[next++]), option.xp, QString::fromLatin1(option.icon)});
        }
        categories.append(std::move(category));
    }
    return categories;
}

} // namespace

QList<RewardCategory> rewardCategories(RewardCatalogue catalogue, std::string_view languageCode)
{
    const RewardCatalogNames &names = rewardCatalogNamesFor(languageCode);
    if (catalogue == RewardCatalogue::Teacher) {
        return build(kTeacher, names.teacher);
    }
    return build(kParent, names.parent);
}

} // namespace lumivra
