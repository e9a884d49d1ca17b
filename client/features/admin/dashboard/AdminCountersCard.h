#pragma once

#include "core/auth/PortalRole.h"

#include <QFrame>
#include <QMap>

class QLabel;

namespace lumivra {

// The live counters: parents, students, teachers, agents and schools, each a
// label and a number ("—" while loading), or the failure line in red.
class AdminCountersCard final : public QFrame {
    Q_OBJECT
public:
    explicit AdminCountersCard(QWidget *parent = nullptr);

    // The roles in the order of the rows.
    static const QList<PortalRole> &shownRoles();

    [[nodiscard]] QString countText(PortalRole role) const;
    [[nodiscard]] QString labelText(PortalRole role) const;
    // The failure line; empty while loading or showing counts.
    [[nodiscard]] QString errorText() const;
    [[nodiscard]] bool showsError() const;

private:
    void refresh();

    QMap<PortalRole, QLabel *> m_labels;
    QMap<PortalRole, QLabel *> m_counts;
    QWidget *m_rows;
    QLabel *m_error;
};

} // namespace lumivra
