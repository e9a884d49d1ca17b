/*
 * Builds the theme picker's list in two sections. The theme section has an automatic row and one
 * row per pack; after a divider, the holiday section has an automatic row, an off row and one row
 * per holiday definition. Each row's check mark is read from the notifiers once, at construction.
 * Each row also gets an action that writes back to a notifier, and addRow wires a row's activation
 * to run that action and then emit `chosen`. The checks never refresh after a choice;
 * showThemePicker closes the sheet on `chosen` instead, so every opening builds a new picker.
 */
#include "core/widgets/theme/ThemePicker.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/theme/HolidayContent.h"
#include "core/theme/HolidayDef.h"
#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/theme/ThemePackContent.h"
#include "core/theme/ThemePackNotifier.h"
#include "core/theme/ThemePackStyle.h"
#include "core/theme/ThemeProviders.h"
#include "core/theme/VeyTheme.h"
#include "core/widgets/kit/BottomSheet.h"
#include "core/widgets/theme/ThemePickerRow.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace lumivra::widgets {

namespace {

// A section heading: bold text at 1.15 times the default size, with the inset margins of the rows.
QLabel *boldHeading(const QString &text)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    label->setFont(font);
    label->setContentsMargins(theme_space::inset, theme_space::block, theme_space::inset, theme_space::tight);
    return label;
}

// Converts a UTF-8 C string from the content tables; it does not translate anything.
QString tr8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

ThemePicker::ThemePicker(ThemePackNotifier &themes, HolidayPackNotifier &holidays, const QString &languageCode,
                         QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ThemePicker"));
    // The sheet's scroll area fills its content's background: make that the sheet's white.
    setBackgroundRole(QPalette::Base);
    const ThemePackContent &packText = themePackContentFor(languageCode);
    const HolidayContent &holidayText = holidayContentFor(languageCode);
    // Every badge pixmap is drawn at this pixel ratio, read once at construction.
    const qreal ratio = devicePixelRatioF();
    const QColor brand = QColor::fromRgba(brandColor);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, theme_space::block);
    layout->setSpacing(theme_space::lines);

    layout->addWidget(boldHeading(tr8(packText.pickerTitle)));
    // An empty override means automatic mode, and the Auto row is checked only in that case.
    const auto pinned = themes.overridePack();
    addRow(layout,
           new ThemePickerRow(ThemePickerRow::iconBadge(QStringLiteral("auto_awesome"), brand, ratio),
                              tr8(packText.autoLabel), tr8(packText.autoSubtitle), !pinned),
           [&themes] { themes.setOverride(std::nullopt); });
    for (ThemePack pack : allThemePacks) {
        const QString name = tr8(packText.packNames[static_cast<std::size_t>(pack)]);
        // A pack row is checked only while a pack is pinned and it equals the notifier's current
        // pack. In automatic mode no pack row is checked.
        addRow(layout,
               new ThemePickerRow(ThemePickerRow::colorBadge(themePackStyle(pack).gradientBottom, ratio), name, {},
                                  pinned && themes.value() == pack),
               [&themes, pack] { themes.setOverride(pack); });
    }

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    // The divider takes the heading colour at 12% opacity.
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(cssRgba(theme_colors::heading, 0.12)));
    layout->addSpacing(theme_space::small);
    layout->addWidget(divider);

    layout->addWidget(boldHeading(tr8(holidayText.sectionTitle)));
    // The holiday mode is read once; it decides which one of Auto, Off or a manual holiday row
    // shows as checked.
    const HolidayMode mode = holidays.mode();
    addRow(layout,
           new ThemePickerRow(ThemePickerRow::iconBadge(QStringLiteral("celebration"), brand, ratio),
                              tr8(holidayText.autoLabel), tr8(holidayText.autoSubtitle), mode == HolidayMode::autoMode),
           [&holidays] { holidays.setAuto(); });
    addRow(layout,
           new ThemePickerRow(ThemePickerRow::iconBadge(QStringLiteral("block"), QColor(theme_colors::faint), ratio),
                              tr8(holidayText.offLabel), tr8(holidayText.offSubtitle), mode == HolidayMode::off),
           [&holidays] { holidays.setOff(); });
    for (const HolidayDef &def : holidayDefs()) {
        const char *name = holidayText.names[static_cast<std::size_t>(holidayIndex(def.holiday))];
        // A holiday can have a null name in the language's table; its title then comes from
        // holidayPackName.
        const QString title = name ? tr8(name) : holidayPackName(def.holiday);
        // Only definitions that carry a countries value get the country-limited subtitle.
        const QString subtitle = def.countries ? tr8(holidayText.countryLimitedSubtitle) : QString();
        const bool checked = mode == HolidayMode::manual && holidays.manualHoliday() == def.holiday;
        // The holiday is copied into a local so that the action captures it by value rather than
        // through `def`.
        const HolidayPack holiday = def.holiday;
        addRow(layout, new ThemePickerRow(ThemePickerRow::colorBadge(def.accentColor, ratio), title, subtitle, checked),
               [&holidays, holiday] { holidays.setManual(holiday); });
    }
}

ThemePickerRow *ThemePicker::addRow(QLayout *layout, ThemePickerRow *row, std::function<void()> apply)
{
    layout->addWidget(row);
    // The action runs before `chosen` is emitted, so anyone who handles `chosen` already sees the
    // new setting.
    connect(row, &ThemePickerRow::activated, this, [this, apply = std::move(apply)] {
        apply();
        emit chosen();
    });
    return row;
}

QList<ThemePickerRow *> ThemePicker::rows() const
{
    // Collects every ThemePickerRow that descends from the picker, in both sections.
    return findChildren<ThemePickerRow *>();
}

void showThemePicker(QWidget *anyWidget, ThemePackNotifier &themes, HolidayPackNotifier &holidays,
                     const QString &languageCode)
{
    auto *picker = new ThemePicker(themes, holidays, languageCode);
    // The picker is created without a parent and handed to the sheet as its content.
    BottomSheet *sheet = BottomSheet::open(anyWidget, QString(), picker, true);
    // This connection closes the sheet after any choice.
    QObject::connect(picker, &ThemePicker::chosen, sheet, &BottomSheet::dismiss);
}

void showThemePicker(QWidget *anyWidget)
{
    // Uses the app-wide theme and holiday notifiers and the current language.
    showThemePicker(anyWidget, themePackProvider(), holidayPackProvider(), localeProvider().languageCode());
}

} // namespace lumivra::widgets
