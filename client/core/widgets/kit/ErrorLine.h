#pragma once

#include <QLabel>

namespace lumivra::widgets {

// The red line under a form that shows a failure's message; hidden when empty.
class ErrorLine final : public QLabel {
    Q_OBJECT
public:
    explicit ErrorLine(QWidget *parent = nullptr);
    void showError(const QString &message);
    void clearError();
};

} // namespace lumivra::widgets
