#pragma once

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace lumivra {

// The Vocab Builder tab: the Nilo tile, the student's completed words, then
// the words assigned and still to finish, and the floating "New word" button.
class VocabBuilderScreen final : public QWidget {
    Q_OBJECT
public:
    explicit VocabBuilderScreen(QWidget *parent = nullptr);

    [[nodiscard]] QPushButton *newWordButton() const { return m_newWord; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showWords();
    void placeNewWord();

    QVBoxLayout *m_list;
    QPushButton *m_newWord;
};

} // namespace lumivra
