#pragma once

#include "features/parent/children/ParentChildrenProvider.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace lumivra {

// What the children-based plan screens show instead of their body: a centred
// busy bar while the parent's children load, "Could not load: " and the
// failure's text, or the screen's text for too few children.
class ChildrenStatus final : public QWidget {
    Q_OBJECT
public:
    explicit ChildrenStatus(QWidget *parent = nullptr);

    // True when the children are loaded and at least `minimum`; otherwise
    // shows the state (`tooFew` when there are fewer) and returns false.
    bool showState(const AsyncValue<QList<ParentChild>> &state, int minimum, const QString &loadFailed,
              const QString &tooFew);

private:
    QProgressBar *m_busy;
    QLabel *m_message;
};

struct ChildrenPlanPage {
    ChildrenStatus *status;
    QWidget *body;
    QVBoxLayout *bodyLayout;
};

// Lays `screen` out as an app bar titled `title` over a scrolling column with
// the children's status and the body the screen fills (shown once they are ready).
ChildrenPlanPage buildChildrenPlanPage(QWidget *screen, const QString &title);

} // namespace lumivra
