/*
 * Builds the small widgets screens use for list states: an indeterminate thin progress bar, a red
 * wrapped failure label, and an empty-state block with a 64-pixel muted Material icon over centred
 * text. It also empties layouts, and it creates and positions the brand-filled floating add
 * button. Each builder parents its widget to the given parent and returns it for the caller to
 * place.
 */
#include "core/widgets/kit/ListStates.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/MaterialIcon.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra::widgets {

QProgressBar *busyBar(const QString &objectName, QWidget *parent)
{
    auto *busy = new QProgressBar(parent);
    busy->setObjectName(objectName);
    // A 0..0 range makes the bar indeterminate, so it shows a busy animation instead of a
    // percentage.
    busy->setRange(0, 0);
    busy->setMaximumHeight(4);
    busy->setTextVisible(false);
    return busy;
}

QLabel *failureLine(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setStyleSheet(themeStyle(QStringLiteral("color: {danger};")));
    return label;
}

QWidget *emptyState(const QString &iconName, const QString &text, const QString &objectName, QWidget *parent)
{
    auto *empty = new QWidget(parent);
    empty->setObjectName(objectName);
    auto *box = new QVBoxLayout(empty);
    auto *icon = new QLabel(empty);
    // The widget's device pixel ratio is passed so the icon renders at the screen's pixel density.
    icon->setPixmap(materialPixmap(iconName, QColor::fromRgba(theme_colors::muted), 64, empty->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    box->addWidget(icon);
    auto *label = new QLabel(text, empty);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    box->addWidget(label);
    return empty;
}

void clearLayout(QLayout *layout)
{
    // takeAt(0) returns null once the layout is empty, which ends the loop. Widgets are only
    // scheduled with deleteLater, while each layout item is deleted at once.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (item->widget() != nullptr) {
            item->widget()->deleteLater();
        }
        delete item;
    }
}

QPushButton *floatingAddButton(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(account_ui::buttonText(text), parent);
    button->setObjectName(objectName);
    button->setIcon(materialIcon(QStringLiteral("add"), Qt::white, 20));
    button->setMinimumHeight(48);
    button->setCursor(Qt::PointingHandCursor);
    account_ui::styleFilled(button);
    return button;
}

void placeFloatingButton(QPushButton *button, QWidget *screen, int bottom)
{
    button->adjustSize();
    // Right-aligned with a section margin and lifted by `bottom`. For example, with margin s, a
    // 400x700 screen and a 120x48 button at bottom 80 give x = 280 - s and y = 572.
    button->move(screen->width() - button->width() - theme_space::section, screen->height() - button->height() - bottom);
    // Raised so it stays above list rows created after it.
    button->raise();
}

} // namespace lumivra::widgets
