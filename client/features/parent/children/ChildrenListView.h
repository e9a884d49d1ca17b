#pragma once

#include "features/parent/children/ParentChild.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace lumivra {

// The parent's children as cards, following parentChildrenProvider: a spinner
// while loading, the prefixed error when loading failed, a note when there are
// none. With `onDelete` each card gets a red delete button. With a `waiting`
// text, the children asked by code who have not accepted yet follow as cards
// of their own (pendingChildrenProvider).
class ChildrenListView final : public QWidget {
    Q_OBJECT
public:
    struct Texts {
        QString loadFailurePrefix;
        QString empty;
        QString codePrefix;
        QString explanation; // above the cards when there are any (may be empty)
        QString waiting;     // under a pending child's name; empty: pending children are not shown
    };
    enum class Showing { Loading, Failure, Empty, Children };

    explicit ChildrenListView(Texts texts, std::function<void(const ParentChild &)> onDelete = {},
                              QWidget *parent = nullptr);

    [[nodiscard]] Showing showing() const { return m_showing; }
    // The text shown instead of cards (failure or empty), else empty.
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] QList<ParentChild> children() const { return m_children; }
    [[nodiscard]] QList<PendingChild> pending() const { return m_pending; }

private:
    void refresh();
    QWidget *card(const ParentChild &child);
    QWidget *pendingCard(const PendingChild &child);

    Texts m_texts;
    std::function<void(const ParentChild &)> m_onDelete;
    QVBoxLayout *m_layout;
    Showing m_showing = Showing::Loading;
    QString m_message;
    QList<ParentChild> m_children;
    QList<PendingChild> m_pending;
};

} // namespace lumivra
