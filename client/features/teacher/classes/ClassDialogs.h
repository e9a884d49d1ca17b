#pragma once

#include "features/teacher/classes/data/ClassRecords.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace lumivra {

namespace widgets {
class BusyButton;
}

// A dialog with one field, prefilled with `initial`: resolves to the trimmed
// text on `ok`, or nothing on `cancel` or when dismissed. Callers check that
// their screen still exists after awaiting it.
QCoro::Task<std::optional<QString>> askForClassName(QWidget *parent, QString title, QString initial, QString ok);

// "Assign vocab word": the whole roster or one student, a word and its
// meaning; "Assign" writes one row per student in one insert and closes the
// dialog, a failure leaves it open for another try.
class AssignVocabDialog final : public QDialog {
    Q_OBJECT
public:
    AssignVocabDialog(QList<ClassStudent> roster, QString teacherId, QWidget *parent = nullptr);

    [[nodiscard]] QCheckBox *wholeClassSwitch() const { return m_wholeClass; }
    [[nodiscard]] QLabel *switchSubtitle() const { return m_subtitle; }
    [[nodiscard]] QComboBox *studentPicker() const { return m_student; }
    [[nodiscard]] QLineEdit *wordField() const { return m_word; }
    [[nodiscard]] QLineEdit *meaningField() const { return m_meaning; }
    [[nodiscard]] widgets::BusyButton *assignButton() const { return m_assign; }
    // Whether the word went to the whole class (read after acceptance).
    [[nodiscard]] bool assignedToClass() const { return m_assignedToClass; }

    QCoro::Task<void> assign();

private:
    void update();

    QList<ClassStudent> m_roster;
    QString m_teacherId;
    QCheckBox *m_wholeClass;
    QLabel *m_subtitle;
    QWidget *m_pickerRow;
    QComboBox *m_student;
    QLineEdit *m_word;
    QLineEdit *m_meaning;
    widgets::BusyButton *m_assign;
    bool m_assignedToClass = true;
};

} // namespace lumivra
