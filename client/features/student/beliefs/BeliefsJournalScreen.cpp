/*
 * Builds the beliefs journal tab and keeps its list in step with the shared beliefs holder. The
 * constructor lays out the app bar, the Nilo tile, a heading and an empty list layout, then
 * connects showBeliefs to the holder's changed signal and calls it once. showBeliefs rebuilds the
 * list from the holder's current value, with one BeliefCard per belief. A card either opens its
 * belief's route or deletes the belief; the delete then invalidates the holder, which leads to the
 * same rebuild. The floating New belief button is placed again on every resize and show.
 */
#include "features/student/beliefs/BeliefsJournalScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/ListStates.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/shell/StudentNavShell.h"
#include "core/widgets/account/AccountUi.h"
#include "features/shared/lesson_player/LessonColors.h"
#include "features/student/beliefs/data/BeliefsProviders.h"
#include "features/student/beliefs/data/BeliefsRepository.h"
#include "features/student/beliefs/content/BeliefsJournalContent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Looks the texts up with the current language code on each call, so each widget built after a
// language switch gets the new strings.
const BeliefsJournalScreenContent &beliefsJournalTexts()
{
    return localized(beliefsJournalScreenContent(), localeProvider().languageCode());
}

QCoro::Task<void> deleteBelief(QString beliefId)
{
    try {
        co_await beliefsRepositoryProvider().deleteBelief(beliefId);
    } catch (...) {
        // Silent: the list simply shows the belief again.
    }
    // This runs after success and failure alike, so the list always reloads from the backend, and
    // the screen redraws when the holder signals a change.
    beliefsProvider().invalidate();
}

// One belief: book icon, title, reason count and a red delete icon; a tap opens it.
class BeliefCard final : public QFrame {
public:
    BeliefCard(const Belief &belief, QWidget *parent) : QFrame(parent), m_id(belief.id)
    {
        setObjectName(QStringLiteral("beliefCard"));
        setCursor(Qt::PointingHandCursor);
        // The first arg call fills %1 and %2 with the card and track colours, and the second fills
        // %3, the lowest marker left, with the card radius. The #beliefCard selector matches only
        // this frame, so the child labels keep their own styles.
        setStyleSheet(QStringLiteral("#beliefCard { background: %1; border-radius: %3; border: 1px solid %2; }")
                          .arg(lesson_colors::card().name(), lesson_colors::track().name())
                          .arg(cssPx(theme_radius::card)));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(theme_space::inset, theme_space::block, theme_space::gap, theme_space::block);
        auto *icon = new QLabel(this);
        icon->setPixmap(widgets::materialPixmap(QStringLiteral("menu_book"), lesson_colors::heading(), 28,
                                                devicePixelRatioF()));
        row->addWidget(icon);
        auto *column = new QVBoxLayout;
        auto *title = new QLabel(belief.title, this);
        title->setObjectName(QStringLiteral("beliefTitle"));
        title->setWordWrap(true);
        title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700; color: %1;").arg(lesson_colors::ink().name()));
        column->addWidget(title);
        const BeliefsJournalScreenContent &t = beliefsJournalTexts();
        // Only a count of exactly 1 uses the singular text. Any other count, 0 included, uses
        // manyReasons with {count} replaced, so 3 reasons show that template with "3" in its
        // place.
        auto *count = new QLabel(belief.reasonCount == 1
                                     ? t.oneReason
                                     : fillPlaceholders(t.manyReasons,
                                                        {{QStringLiteral("count"), QString::number(belief.reasonCount)}}),
                                 this);
        count->setObjectName(QStringLiteral("beliefReasonCount"));
        count->setStyleSheet(QStringLiteral("color: %1;").arg(lesson_colors::muted().name()));
        column->addWidget(count);
        row->addLayout(column, 1);
        auto *remove = new QToolButton(this);
        remove->setObjectName(QStringLiteral("deleteBelief"));
        remove->setAutoRaise(true);
        remove->setIcon(widgets::materialIcon(QStringLiteral("delete"), lesson_colors::wrong(), 24));
        remove->setIconSize(QSize(24, 24));
        const QString id = belief.id;
        connect(remove, &QToolButton::clicked, this, [id] { deleteBelief(id); });
        row->addWidget(remove);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Only a left-button release that is still inside the card navigates, so a press dragged
        // off the card opens nothing. The pushed path fills the /student/beliefs/:id route with
        // this card's id.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            routerProvider().push(QStringLiteral("/student/beliefs/") + m_id);
        }
    }

private:
    QString m_id;
};

} // namespace

BeliefsJournalScreen::BeliefsJournalScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BeliefsJournalScreen"));
    const BeliefsJournalScreenContent &t = beliefsJournalTexts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, t.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 720, account_ui::OnBackdrop::Bare);
    column->setSpacing(widgets::ActionTile::kSpacing);
    column->addWidget(new widgets::ActionTile(
        t.askNilo, QStringLiteral("chat"), [] { routerProvider().push(QStringLiteral("/student/beliefs/nilo")); },
        lesson_colors::heading(), t.askNiloSubtitle, this));
    column->addWidget(account_ui::heading(t.heading, this, 16));
    auto *list = new QWidget(this);
    list->setObjectName(QStringLiteral("beliefList"));
    m_list = new QVBoxLayout(list);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(theme_space::list);
    column->addWidget(list);
    column->addStretch(1);
    column->addSpacing(72); // room for the floating button

    m_newBelief = widgets::floatingAddButton(t.newBelief, QStringLiteral("newBelief"), this);
    connect(m_newBelief, &QPushButton::clicked, this, [] { routerProvider().push(QStringLiteral("/student/beliefs/add")); });

    // Any change of the holder, such as the reload after a delete or a change of user, redraws the
    // list. The direct call below shows the value the holder already has.
    connect(&beliefsProvider(), &Notifier::changed, this, &BeliefsJournalScreen::showBeliefs);
    showBeliefs();
}

void BeliefsJournalScreen::showBeliefs()
{
    // Removes the previous cards or state widget, so each redraw starts from an empty list.
    widgets::clearLayout(m_list);
    const BeliefsJournalScreenContent &t = beliefsJournalTexts();
    const AsyncValue<QList<Belief>> &value = beliefsProvider().value();
    // If showListState returns false, no cards are added. Only when it returns true does each
    // belief become one card, in the holder's order.
    if (!widgets::showListState(m_list, value, t.loadFailed, QStringLiteral("menu_book"), t.empty,
                                QStringLiteral("beliefs"), this)) {
        return;
    }
    for (const Belief &belief : value.data()) {
        m_list->addWidget(new BeliefCard(belief, this));
    }
}

void BeliefsJournalScreen::placeNewBelief()
{
    // Keeps the button 8 px above the bottom clearance reported by the student navigation shell.
    // It is called on both resize and show because the position depends on the current size.
    widgets::placeFloatingButton(m_newBelief, this, int(widgets::StudentNavShell::bottomClearance(this)) + 8);
}

void BeliefsJournalScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeNewBelief();
}

void BeliefsJournalScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeNewBelief();
}

} // namespace lumivra
