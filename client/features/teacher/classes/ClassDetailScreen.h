#pragma once

#include "features/shared/homework/data/Homework.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace lumivra {

namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// One class: "Message class", adding a student by code, the roster (with the
// students asked and not yet answered), the class's homework and assigning a
// vocabulary word; the title bar's menu renames or deletes the class.
class ClassDetailScreen final : public QWidget {
    Q_OBJECT
public:
    ClassDetailScreen(QString classId, QString name, QWidget *parent = nullptr);

    [[nodiscard]] QString className() const { return m_name; }
    [[nodiscard]] QLineEdit *codeField() const { return m_code; }
    [[nodiscard]] widgets::BusyButton *addButton() const { return m_add; }
    [[nodiscard]] widgets::ErrorLine *addError() const { return m_addError; }
    [[nodiscard]] QPushButton *messageButton() const { return m_message; }

    QCoro::Task<void> addStudent();
    QCoro::Task<void> removeStudent(QString studentId);
    QCoro::Task<void> messageClass();
    QCoro::Task<void> rename();
    QCoro::Task<void> deleteClass();
    QCoro::Task<void> deleteHomework(Homework homework);
    QCoro::Task<void> assignVocab();

private:
    void showRoster();
    void showHomework();
    void reloadRoster();

    QString m_classId;
    QString m_name;
    QLabel *m_title = nullptr;
    QPushButton *m_message;
    QLineEdit *m_code;
    widgets::BusyButton *m_add;
    widgets::ErrorLine *m_addError;
    QVBoxLayout *m_roster;
    QVBoxLayout *m_homework;
    bool m_adding = false;
};

} // namespace lumivra
