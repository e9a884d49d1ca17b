#pragma once

#include <QWidget>

namespace lumivra {

// "Upgrade a child's plan": the choice between the individual and the family plan.
class ParentPlanScreen final : public QWidget {
    Q_OBJECT
public:
    explicit ParentPlanScreen(QWidget *parent = nullptr);
};

} // namespace lumivra
