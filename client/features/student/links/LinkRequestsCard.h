#pragma once

#include "features/student/links/data/LinkRequest.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QVBoxLayout;

namespace lumivra {

// On the student's home: who asks to link (name and role, and what linking
// means), with "Accept" and "Decline" for each request. Hidden while there is
// nothing to answer.
class LinkRequestsCard final : public QWidget {
    Q_OBJECT
public:
    explicit LinkRequestsCard(QWidget *parent = nullptr);

    [[nodiscard]] QList<LinkRequest> requests() const { return m_requests; }
    [[nodiscard]] bool isBusy() const { return m_busy; }

private:
    void refresh();
    QWidget *row(const LinkRequest &request);
    QCoro::Task<void> answer(LinkRequest request, bool accept);

    QVBoxLayout *m_layout;
    QList<LinkRequest> m_requests;
    bool m_busy = false;
};

} // namespace lumivra
