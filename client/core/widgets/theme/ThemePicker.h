#pragma once

#include <QWidget>

#include <functional>

namespace lumivra {
class HolidayPackNotifier;
class ThemePackNotifier;
} // namespace lumivra

namespace lumivra::widgets {

class ThemePickerRow;

// The choices of the theme picker: automatic or one pinned pack, then automatic, no or one
// pinned holiday. A choice applies at once and emits `chosen`.
class ThemePicker final : public QWidget {
    Q_OBJECT
public:
    ThemePicker(ThemePackNotifier &themes, HolidayPackNotifier &holidays, const QString &languageCode,
                QWidget *parent = nullptr);

    QList<ThemePickerRow *> rows() const;

signals:
    void chosen();

private:
    ThemePickerRow *addRow(QLayout *layout, ThemePickerRow *row, std::function<void()> apply);
};

// Opens the picker in a tall sheet rising from the bottom of `anyWidget`'s window; the sheet closes
// after a choice.
void showThemePicker(QWidget *anyWidget, ThemePackNotifier &themes, HolidayPackNotifier &holidays,
                     const QString &languageCode);
// The same over the app-wide holders in the current language (the settings screens' "Theme" row).
void showThemePicker(QWidget *anyWidget);

} // namespace lumivra::widgets
