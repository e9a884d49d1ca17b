#pragma once

#include "core/i18n/Localized.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QString>

class QPushButton;
class QWidget;

namespace lumivra::widgets {

// The pieces a screen shows in place of a list that is not ready: a thin
// busy bar while it loads, a red line when it failed, a large grey icon over
// a centred text when it is empty.
QProgressBar *busyBar(const QString &objectName, QWidget *parent);
QLabel *failureLine(const QString &text, const QString &objectName, QWidget *parent);
QWidget *emptyState(const QString &iconName, const QString &text, const QString &objectName, QWidget *parent);

// Fills `list` with the state of a loading list unless it holds rows: the
// busy bar, `loadFailed` with its "{error}" filled, or the empty state; the
// pieces are named `name` + "Loading", "Error", "Empty". True when the caller
// should add the rows.
template <typename State>
bool showListState(QLayout *list, const State &state, const QString &loadFailed, const QString &emptyIcon,
                   const QString &emptyText, const QString &name, QWidget *parent)
{
    if (state.isLoading()) {
        list->addWidget(busyBar(name + QStringLiteral("Loading"), parent));
        return false;
    }
    if (state.hasError()) {
        list->addWidget(failureLine(fillPlaceholders(loadFailed, {{QStringLiteral("error"), state.errorMessage()}}),
                                    name + QStringLiteral("Error"), parent));
        return false;
    }
    if (state.data().isEmpty()) {
        list->addWidget(emptyState(emptyIcon, emptyText, name + QStringLiteral("Empty"), parent));
        return false;
    }
    return true;
}

// Removes every item of `layout`, deleting its widgets later.
void clearLayout(QLayout *layout);

// The brand-filled button with a plus icon that floats over a list ("New word").
QPushButton *floatingAddButton(const QString &text, const QString &objectName, QWidget *parent);
// Keeps a floating button at the bottom right of `screen`, `bottom` pixels
// above its lower edge.
void placeFloatingButton(QPushButton *button, QWidget *screen, int bottom);

} // namespace lumivra::widgets
