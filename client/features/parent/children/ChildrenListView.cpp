/*
 * Shows the parent's children as a vertical stack of widgets that refresh rebuilds from scratch
 * whenever parentChildrenProvider changes, and also when pendingChildrenProvider changes if a
 * waiting text is set. refresh picks one of four states from the holders' current values: a
 * spinner, a single message label, or the optional explanation followed by one card per linked
 * child and then one card per pending request. It records that state and the data it shows, for
 * the accessors. card and pendingCard only build widgets. The delete button on a child card hands
 * that child to the onDelete callback given at construction.
 */
#include "features/parent/children/ChildrenListView.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/widgets/kit/MaterialIcon.h"
#include "features/parent/children/ParentChildrenProvider.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra {

ChildrenListView::ChildrenListView(Texts texts, std::function<void(const ParentChild &)> onDelete, QWidget *parent)
    : QWidget(parent), m_texts(std::move(texts)), m_onDelete(std::move(onDelete)), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("ChildrenListView"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(theme_space::list);
    // Every change of the children holder rebuilds the whole list. The pending holder is followed
    // only when a waiting text makes pending cards visible, so a view built with an empty waiting
    // text never reacts to it.
    connect(&parentChildrenProvider(), &Notifier::changed, this, &ChildrenListView::refresh);
    if (!m_texts.waiting.isEmpty()) {
        connect(&pendingChildrenProvider(), &Notifier::changed, this, &ChildrenListView::refresh);
    }
    refresh();
}

void ChildrenListView::refresh()
{
    // Empties the layout before rebuilding. takeAt hands over ownership of each QLayoutItem, hence
    // the delete. Widgets go through deleteLater, so a widget whose own signal led to this refresh
    // is not destroyed while that signal is still being handled.
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->deleteLater();
        }
        delete item;
    }
    // Resets the recorded data so the accessors never report anything left from an earlier pass.
    // Each branch below sets m_showing itself.
    m_message.clear();
    m_children.clear();
    m_pending.clear();
    if (!m_texts.waiting.isEmpty()) {
        // Requests are shown once loaded; a failed load just shows none.
        const AsyncValue<QList<PendingChild>> &pending = pendingChildrenProvider().value();
        if (!pending.isLoading() && !pending.hasError()) {
            m_pending = pending.data();
        }
    }
    const AsyncValue<QList<ParentChild>> &state = parentChildrenProvider().value();
    if (state.isLoading()) {
        m_showing = Showing::Loading;
        auto *spinner = new QProgressBar(this);
        spinner->setObjectName(QStringLiteral("childrenLoading"));
        // A 0..0 range turns QProgressBar into an endless busy indicator instead of a percentage
        // bar. While loading, m_message, m_children and m_pending stay empty, even when pending
        // requests are already known.
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setMaximumWidth(160);
        m_layout->addWidget(spinner, 0, Qt::AlignHCenter);
        return;
    }
    // The error is checked before the data. With no linked children but, say, two pending
    // requests, the condition is false and the view falls through to show just the two pending
    // cards. A failed children load shows the failure text even when pending requests exist.
    if (state.hasError() || (state.data().isEmpty() && m_pending.isEmpty())) {
        m_showing = state.hasError() ? Showing::Failure : Showing::Empty;
        // No separator is added between the prefix and the provider's error message, so any
        // spacing has to be part of loadFailurePrefix.
        m_message = state.hasError() ? m_texts.loadFailurePrefix + state.errorMessage() : m_texts.empty;
        auto *note = new QLabel(m_message, this);
        note->setObjectName(QStringLiteral("childrenMessage"));
        note->setWordWrap(true);
        note->setStyleSheet(state.hasError() ? themeStyle(QStringLiteral("color: {danger};")) : themeStyle(QStringLiteral("color: {muted};")));
        m_layout->addWidget(note);
        return;
    }
    m_showing = Showing::Children;
    m_children = state.data();
    // The explanation appears only in the Children state, and only when its text is non-empty.
    if (!m_texts.explanation.isEmpty()) {
        auto *explanation = new QLabel(m_texts.explanation, this);
        explanation->setObjectName(QStringLiteral("childrenExplanation"));
        explanation->setWordWrap(true);
        explanation->setStyleSheet(themeStyle(QStringLiteral("color: {muted};")));
        m_layout->addWidget(explanation);
    }
    // Linked children come first, in the provider's order, followed by the pending requests.
    for (const ParentChild &child : m_children) {
        m_layout->addWidget(card(child));
    }
    for (const PendingChild &child : m_pending) {
        m_layout->addWidget(pendingCard(child));
    }
}

QWidget *ChildrenListView::pendingCard(const PendingChild &child)
{
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("pendingChildCard"));
    // The rules are scoped to the frame's objectName so the background and border do not cascade
    // onto the QLabels inside. The second rule resets those labels to transparent with no border.
    // The %1 radius is filled in by arg after themeStyle has returned the sheet.
    card->setStyleSheet(themeStyle(QStringLiteral("QFrame#pendingChildCard { background: {surfacePale}; border-radius: %1;"
                                                  " border: 1px dashed {borderStrong}; }"
                                                  "QFrame#pendingChildCard QLabel { background: transparent; border: none; }"))
                            .arg(cssPx(theme_radius::card)));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(theme_space::inset, theme_space::list, theme_space::list, theme_space::list);
    auto *icon = new QLabel(card);
    icon->setPixmap(widgets::materialPixmap(QStringLiteral("schedule"), QColor(theme_colors::faint), 24, devicePixelRatioF()));
    row->addWidget(icon);
    // This inner layout has no parent until addLayout takes it, with stretch 1 so the name and
    // status lines take the spare width.
    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme_space::lines);
    auto *name = new QLabel(child.displayName, card);
    name->setObjectName(QStringLiteral("pendingChildName"));
    name->setStyleSheet(themeStyle(QStringLiteral("font-weight: 600; color: {secondary};")));
    texts->addWidget(name);
    auto *waiting = new QLabel(m_texts.waiting, card);
    waiting->setObjectName(QStringLiteral("pendingChildState"));
    waiting->setWordWrap(true);
    waiting->setStyleSheet(themeStyle(QStringLiteral("color: {attentionIcon}; font-size: 12px;")));
    texts->addWidget(waiting);
    row->addLayout(texts, 1);
    return card;
}

QWidget *ChildrenListView::card(const ParentChild &child)
{
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("childCard"));
    card->setStyleSheet(themeStyle(QStringLiteral("QFrame#childCard { background: white; border-radius: %1;"
                                       " border: 1px solid {border}; }"
                                       "QFrame#childCard QLabel { background: transparent; border: none; }"))
                            .arg(cssPx(theme_radius::card)));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(theme_space::inset, theme_space::list, theme_space::list, theme_space::list);
    auto *icon = new QLabel(card);
    icon->setPixmap(widgets::materialPixmap(QStringLiteral("person"), QColor(theme_colors::brand), 24, devicePixelRatioF()));
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme_space::lines);
    auto *name = new QLabel(child.displayName, card);
    name->setObjectName(QStringLiteral("childName"));
    name->setStyleSheet(QStringLiteral("font-weight: 600;"));
    texts->addWidget(name);
    // The code is appended straight after codePrefix, with no separator added.
    auto *code = new QLabel(m_texts.codePrefix + child.uniqueCode, card);
    code->setObjectName(QStringLiteral("childCode"));
    code->setStyleSheet(themeStyle(QStringLiteral("color: {muted}; font-size: 12px;")));
    texts->addWidget(code);
    // The stretch of 1 on the text column pushes the optional delete button to the right edge of
    // the card.
    row->addLayout(texts, 1);
    // A default-constructed std::function tests false, so a view built without onDelete shows no
    // delete button.
    if (m_onDelete) {
        auto *remove = new QToolButton(card);
        remove->setObjectName(QStringLiteral("deleteChild"));
        remove->setIcon(widgets::materialIcon(QStringLiteral("delete"), QColor(theme_colors::danger), 24));
        remove->setIconSize(QSize(24, 24));
        remove->setAutoRaise(true);
        remove->setCursor(Qt::PointingHandCursor);
        // The lambda captures child by value, so the callback gets the data this card was built
        // from, even after a later refresh replaces m_children.
        connect(remove, &QToolButton::clicked, this, [this, child] { m_onDelete(child); });
        row->addWidget(remove);
    }
    return card;
}

} // namespace lumivra
