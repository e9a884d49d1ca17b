/*
 * Exercises the ThemePicker widget over real ThemePackNotifier and HolidayPackNotifier instances.
 * It shows checkable ThemePickerRow items, with theme rows before holiday rows. A click or Return
 * on a row applies that choice to the matching notifier and emits chosen. Each new picker reads
 * the notifiers' current state to decide which rows start checked, so the tests open a fresh
 * picker in a new scope to see the previous choice. Texts follow the language code given to the
 * constructor, with English for unknown codes.
 */
#include "core/theme/DeviceLocation.h"
#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemePackNotifier.h"
#include "core/theme/ThemePreferences.h"
#include "core/widgets/theme/ThemePicker.h"
#include "core/widgets/theme/ThemePickerRow.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumivra;
using lumivra::widgets::ThemePicker;
using lumivra::widgets::ThemePickerRow;

namespace {

// The theme notifier gets an empty source and is never loaded, so only the clock decides its
// season: 10 July in the north is summer.
struct Fixture {
    MemoryThemePreferences preferences;
    DeviceLocationNotifier location;
    QDateTime now{QDate(2026, 7, 10), QTime(12, 0)};
    ThemePackNotifier themes{preferences, location, {}, [this] { return now; }};
    HolidayPackNotifier holidays{preferences, location, [this] { return now; }};
};

// Returns the first row with exactly this title, or nullptr when none matches.
ThemePickerRow *rowTitled(const ThemePicker &picker, const QString &title)
{
    for (ThemePickerRow *row : picker.rows()) {
        if (row->title() == title) {
            return row;
        }
    }
    return nullptr;
}

// Collects checked titles in display order, so the comparison below also checks their order.
QStringList checkedTitles(const ThemePicker &picker)
{
    QStringList titles;
    for (ThemePickerRow *row : picker.rows()) {
        if (row->isChecked()) {
            titles << row->title();
        }
    }
    return titles;
}

// Searches every descendant QLabel for exactly this text.
bool hasText(const QWidget &widget, const QString &text)
{
    for (const QLabel *label : widget.findChildren<QLabel *>()) {
        if (label->text() == text) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(ThemePicker, ListsPacksThenHolidaysWithTheCurrentChoicesChecked)
{
    Fixture f;
    ThemePicker picker(f.themes, f.holidays, QStringLiteral("en"));
    // The expected size adds up the row groups: the automatic theme row, the packs, the two
    // non-manual holiday modes, and the holidays.
    ASSERT_EQ(picker.rows().size(), 1 + 5 + 2 + 11);
    EXPECT_EQ(picker.rows().front()->title(), QStringLiteral("Auto (seasonal)"));
    EXPECT_EQ(picker.rows().back()->title(), QStringLiteral("Day of the Dead"));
    // With nothing stored, both automatic rows start checked.
    EXPECT_EQ(checkedTitles(picker), (QStringList{QStringLiteral("Auto (seasonal)"), QStringLiteral("Auto (date & location)")}));
    EXPECT_TRUE(hasText(picker, QStringLiteral("Theme")));
    EXPECT_TRUE(hasText(picker, QStringLiteral("Holidays")));
    EXPECT_TRUE(hasText(picker, QStringLiteral("Changes with the seasons, based on your location")));
    EXPECT_TRUE(hasText(picker, QStringLiteral("Never show holiday themes")));
    // Only the country-limited holidays say so: Fourth of July, Thanksgiving, Mardi Gras, Day of the Dead.
    int usOnly = 0;
    for (const QLabel *label : picker.findChildren<QLabel *>()) {
        // The bool result of the comparison adds 0 or 1 to the count.
        usOnly += label->text() == QStringLiteral("Shows automatically in the US");
    }
    EXPECT_EQ(usOnly, 4);
}

// Three pickers in turn: each new one must show, as checked, what the previous one chose.
TEST(ThemePicker, AChoiceAppliesAtOnceAndAsksToClose)
{
    Fixture f;
    {
        ThemePicker picker(f.themes, f.holidays, QStringLiteral("en"));
        QSignalSpy chosen(&picker, &ThemePicker::chosen);
        QTest::mouseClick(rowTitled(picker, QStringLiteral("Winter")), Qt::LeftButton);
        EXPECT_EQ(chosen.count(), 1);
        EXPECT_EQ(f.themes.value(), ThemePack::winter);
        EXPECT_EQ(f.themes.overridePack(), ThemePack::winter);
    }
    {
        ThemePicker picker(f.themes, f.holidays, QStringLiteral("en"));
        EXPECT_TRUE(rowTitled(picker, QStringLiteral("Winter"))->isChecked());
        EXPECT_FALSE(rowTitled(picker, QStringLiteral("Auto (seasonal)"))->isChecked());
        // Return on a row acts like a click, and picking a holiday switches the holiday notifier
        // to manual mode.
        QTest::keyClick(rowTitled(picker, QStringLiteral("Easter")), Qt::Key_Return);
        EXPECT_EQ(f.holidays.value(), HolidayPack::easter);
        EXPECT_EQ(f.holidays.mode(), HolidayMode::manual);
    }
    {
        ThemePicker picker(f.themes, f.holidays, QStringLiteral("en"));
        EXPECT_TRUE(rowTitled(picker, QStringLiteral("Easter"))->isChecked());
        QTest::mouseClick(rowTitled(picker, QStringLiteral("Off")), Qt::LeftButton);
        EXPECT_EQ(f.holidays.mode(), HolidayMode::off);
        EXPECT_EQ(f.holidays.value(), std::nullopt);
        // Back on automatic, the theme follows the clock again and gives summer for 10 July.
        QTest::mouseClick(rowTitled(picker, QStringLiteral("Auto (seasonal)")), Qt::LeftButton);
        EXPECT_EQ(f.themes.overridePack(), std::nullopt);
        EXPECT_EQ(f.themes.value(), ThemePack::summer);
    }
}

TEST(ThemePicker, SpeaksTheUsersLanguageWithEnglishAsFallBack)
{
    Fixture f;
    ThemePicker spanish(f.themes, f.holidays, QStringLiteral("es"));
    EXPECT_NE(rowTitled(spanish, QStringLiteral("Invierno")), nullptr);
    EXPECT_NE(rowTitled(spanish, QStringLiteral("Día de Muertos")), nullptr);
    // "fr" has no translation, so titles fall back to English.
    ThemePicker unknown(f.themes, f.holidays, QStringLiteral("fr"));
    EXPECT_NE(rowTitled(unknown, QStringLiteral("Winter")), nullptr);
}
