#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

class QPushButton;

namespace lumivra {

class RefreshableList;

// The teacher's Class tab: a card per class (name, roster size) that opens
// the class, and the floating "New class" button.
class TeacherClassScreen final : public QWidget {
    Q_OBJECT
public:
    explicit TeacherClassScreen(QWidget *parent = nullptr);

    [[nodiscard]] RefreshableList *list() const { return m_list; }
    [[nodiscard]] QPushButton *newClassButton() const { return m_newClass; }

    QCoro::Task<void> newClass();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showClasses();
    void placeNewClass();

    RefreshableList *m_list;
    QPushButton *m_newClass;
};

} // namespace lumivra
