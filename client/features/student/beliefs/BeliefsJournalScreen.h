#pragma once

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace lumivra {

// The journal tab: the Nilo tile, the student's beliefs as cards (reason
// count, delete) and the floating "New belief" button.
class BeliefsJournalScreen final : public QWidget {
    Q_OBJECT
public:
    explicit BeliefsJournalScreen(QWidget *parent = nullptr);

    [[nodiscard]] QPushButton *newBeliefButton() const { return m_newBelief; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showBeliefs();
    void placeNewBelief();

    QVBoxLayout *m_list;
    QPushButton *m_newBelief;
};

} // namespace lumivra
