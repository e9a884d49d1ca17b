#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace lumivra {

namespace widgets {
class BusyButton;
}

// The parent's Add Vocab tab: pick a linked child, type a word (and maybe
// its meaning) and assign it; the child finishes it in their Vocab Builder.
class ParentVocabScreen final : public QWidget {
    Q_OBJECT
public:
    explicit ParentVocabScreen(QWidget *parent = nullptr);

    [[nodiscard]] QComboBox *childPicker() const { return m_child; }
    [[nodiscard]] QLineEdit *wordField() const { return m_word; }
    [[nodiscard]] QLineEdit *meaningField() const { return m_meaning; }
    [[nodiscard]] widgets::BusyButton *assignButton() const { return m_assign; }
    // The loading, failure or empty text of the child picker (hidden with children).
    [[nodiscard]] QLabel *childrenState() const { return m_childrenState; }

    QCoro::Task<void> assign();

private:
    void showChildren();
    void updateAssign();

    QComboBox *m_child;
    QProgressBar *m_childrenLoading;
    QLabel *m_childrenState;
    QLineEdit *m_word;
    QLineEdit *m_meaning;
    widgets::BusyButton *m_assign;
};

} // namespace lumivra
