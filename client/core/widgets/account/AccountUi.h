#pragma once

#include "core/theme/ThemeColors.h"

#include <QString>

class QBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace lumivra::account_ui {

inline constexpr int kColumnMaxWidth = 420;

// A top bar with a back arrow (only when there is a screen to go back to) and the title.
QWidget *appBar(QWidget *screen, const QString &title, QLabel **titleLabel = nullptr);
// What a centred column does while a gradient or holiday scene shows behind
// it: forms sit on a white card; portal pages stay bare and colour their own
// texts for the backdrop.
enum class OnBackdrop { Card, Bare };
// Fills `screen` with an optional app bar and a scrolling area that centres a
// column at most kColumnMaxWidth wide; returns the column's layout.
QVBoxLayout *centredColumn(QWidget *screen, QVBoxLayout *screenLayout, int maxWidth = kColumnMaxWidth,
                           OnBackdrop onBackdrop = OnBackdrop::Card);

// Brand-filled main buttons, outlined buttons and text links.
void styleFilled(QPushButton *button, const QString &color = cssColor(theme_colors::brand));
void styleOutlined(QPushButton *button);
QPushButton *textLink(const QString &text, QWidget *parent);
// A button label shown as written: "&" would otherwise mark a keyboard shortcut.
QString buttonText(QString text);
QLabel *heading(const QString &text, QWidget *parent, int pointSize = 20);
// A check box's style sheet with its indicator drawn (the platform's own all
// but vanishes on a white card); `label` is the CSS of its text.
QString checkBoxStyle(const QString &label);
QLabel *note(const QString &text, QWidget *parent, int pixelSize = 13);
// A thin rule and a bold heading over the list that follows in `column`.
QLabel *listHeading(QVBoxLayout *column, const QString &text, QWidget *parent);

} // namespace lumivra::account_ui
