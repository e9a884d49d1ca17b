#include "features/shared/xp/content/RewardCatalog.h"

namespace lumivra::content_en {

namespace {

constexpr const char *kTeacher[] = {
    // Learning Skills: the category, then its options
    "Learning Skills", "Beliefs Journal", "Homework Done", "Vocab Builder", "Revision Master", "Test Results",
    // Classwork: the category, then its options
    "Classwork", "Completing Classwork", "Finishing Extra Tasks", "Neat Work", "Improving Handwriting",
    "Following Written Instructions",
    // Homework: the category, then its options
    "Homework", "Extra Effort", "Neat Homework",
    // Classroom Behaviour: the category, then its options
    "Classroom Behaviour", "Respectful Attitude", "Kindness To Classmates", "Respecting School Property",
    "Helping To Clean The Classroom", "Following Class Rules", "Settling Down After Break", "Staying Focused",
    "Remaining Seated", "Listening Actively", "Entering/Exiting Quietly", "Waiting Their Turn To Speak",
    // Self-management: the category, then its options
    "Self-management", "Organising School Bag", "Bringing Correct Books", "Keeping Own Desk Tidy",
    "Following Daily Routine", "Displaying Emotional Control", "Showing Responsibility With A Task", "Being Patient",
    // Participation In Class: the category, then its options
    "Participation In Class", "Engaging In Class Discussions", "Asking Meaningful Questions",
    "Offering Helpful Answers", "Strong Effort With Difficult Work", "Taking Responsibility For Learning",
    // Group Work: the category, then its options
    "Group Work", "Team Cooperation", "Sharing Materials", "Supporting Others", "Leadership In Group Tasks",
    "Positive Conflict Resolution",
    // Reading & Literacy Behaviours: the category, then its options
    "Reading & Literacy Behaviours", "Reading Aloud Confidently", "Using Vey Reading & Conceptualising",
    "Accurate Reading Comprehension", "Improving Reading Fluency", "Using New Vocabulary", "Vocab Builder Challenges",
    "Bringing Reading Book Every Day",
    // Attendance & Punctuality: the category, then its options
    "Attendance & Punctuality", "Being On Time For School", "Being Punctual For Every Lesson",
    "Full Attendance For The Week", "Being Prepared At The Start Of Lessons",
    // Classroom Responsibilities: the category, then its options
    "Classroom Responsibilities", "Leading Morning Routine", "Distributing Books", "Collecting Books",
    "Keeping Classroom Tidy", "Managing The Board", "Tech Helper",
    // School Citizenship: the category, then its options
    "School Citizenship", "Good Manners", "Helping New Students", "Volunteering For Tasks", "Representing The School",
    "Eco-friendly Behaviour", "Taking Care Of School Gardens",
    // Behaviour During Tests: the category, then its options
    "Behaviour During Tests", "Staying Calm", "Following Test Instructions", "Working Through Full Exam Time",
    "Showing Effort Throughout The Test", "Using The Vey Revision Strategy", "Submitting Neat And Complete Tests",
    // Social & Emotional Skills: the category, then its options
    "Social & Emotional Skills", "Managing Conflict Respectfully", "Including Others In Activities",
    "Showing Empathy", "Apologizing When Needed", "Regulating Emotions", "Using Polite Language",
    // Extra Mile Behaviours: the category, then its options
    "Extra Mile Behaviours", "Completing Extra Study Tasks", "Participating In School Events",
    "Helping Teacher Voluntarily", "Doing Classroom Duties Without Reminders",
    "Bringing Extra Materials For Projects", "Showing Exceptional Improvement",
    // Sports & Physical Activities: the category, then its options
    "Sports & Physical Activities", "Participating In PE", "Showing Good Sportsmanship", "Team Effort",
    "Staying Active During School Sports",
    // Special Recognitions: the category, then its options
    "Special Recognitions", "Major Academic Improvement", "Perfect Attendance Month", "Exceptional Kindness",
    "Leadership In A School Project", "Representing The School At State Level", "Completing A Long-term Project",
    "Other",
};

constexpr const char *kParent[] = {
    // Intellectual: the category, then its options
    "Intellectual", "Beliefs Journal", "Homework Done", "Vocab Builder", "Revision Master", "Reading",
    "Watching Documentaries", "Listening", "Getting Ready For School", "Being Patient", "Quiet Time",
    // Kitchen: the category, then its options
    "Kitchen", "Doing Dishes", "Setting The Table", "Cleaning The Table", "Preparing Food", "Packing Groceries",
    // General: the category, then its options
    "General", "Vacuuming", "Dusting", "Pet Care", "Laundry", "Emptying Trash", "Getting Ready For Bed",
    "Cleaning Windows", "Tidying Room",
    // Garden: the category, then its options
    "Garden", "Watering Plants", "Watering Garden", "Raking Leaves", "Shoveling Snow", "Weeding", "Cleaning Pool",
    "Washing Car",
    // Hygiene: the category, then its options
    "Hygiene", "Brushing Teeth", "Bathing", "Exercising", "Playing Outside",
    // Family: the category, then its options
    "Family", "Family Time", "Family Meal Time", "Being Helpful", "Other",
};

constexpr RewardCatalogNames kNames = {.teacher = kTeacher, .parent = kParent};

} // namespace

const RewardCatalogNames &rewardCatalogNames()
{
    return kNames;
}

} // namespace lumivra::content_en
