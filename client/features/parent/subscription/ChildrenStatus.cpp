/*
 * Shows the children-loading state for plan screens: an indeterminate busy bar and a wrapped,
 * centred message in one widget. showState() maps an AsyncValue of the parent's children onto
 * those two parts, hides the whole widget once the list is usable, and returns whether the caller
 * should show its body. buildChildrenPlanPage() lays a screen out with this status above an empty
 * body for the caller to fill.
 */
#include "features/parent/subscription/ChildrenStatus.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace lumivra {

ChildrenStatus::ChildrenStatus(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChildrenStatus"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, theme_space::page, 0, theme_space::page);
    m_busy = new QProgressBar(this);
    // A range of 0 to 0 makes QProgressBar draw a busy animation instead of a percentage.
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setMaximumSize(160, 6);
    column->addWidget(m_busy, 0, Qt::AlignCenter);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("ChildrenMessage"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setStyleSheet(themeStyle(QStringLiteral("color: {body}; font-size: 14px;")));
    column->addWidget(m_message);
}

bool ChildrenStatus::showState(const AsyncValue<QList<ParentChild>> &state, int minimum, const QString &loadFailed,
                               const QString &tooFew)
{
    QString message;
    const bool loading = state.isLoading();
    // The error is checked first and wins over the count. For example, with a minimum of 2, one
    // loaded child gives tooFew, and an error gives loadFailed followed by the error's text.
    if (state.hasError()) {
        message = loadFailed + state.errorMessage();
    } else if (state.hasData() && state.data().size() < minimum) {
        message = tooFew;
    }
    // Ready needs no load in flight and no message. So a loaded list meeting the minimum is ready,
    // and so is a state with no data, no error and no load.
    const bool ready = !loading && message.isEmpty();
    m_busy->setVisible(loading);
    m_message->setText(message);
    m_message->setVisible(!message.isEmpty());
    setVisible(!ready);
    return ready;
}

ChildrenPlanPage buildChildrenPlanPage(QWidget *screen, const QString &title)
{
    auto *layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(screen, title));
    QVBoxLayout *column = account_ui::centredColumn(screen, layout, 560, account_ui::OnBackdrop::Card);
    column->setSpacing(theme_space::block);
    // bodyLayout starts null and is set next, once body exists to parent it.
    ChildrenPlanPage page{.status = new ChildrenStatus(screen), .body = new QWidget(screen), .bodyLayout = nullptr};
    column->addWidget(page.status);
    page.bodyLayout = new QVBoxLayout(page.body);
    page.bodyLayout->setContentsMargins(0, 0, 0, 0);
    page.bodyLayout->setSpacing(theme_space::block);
    column->addWidget(page.body);
    column->addStretch(1);
    return page;
}

} // namespace lumivra
