#pragma once

#include <QWidget>

namespace lumivra {

// The list of self-assessments; a tap opens the quiz of that test. Every
// student may take every test.
class AssessmentMenuScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AssessmentMenuScreen(QWidget *parent = nullptr);
};

} // namespace lumivra
