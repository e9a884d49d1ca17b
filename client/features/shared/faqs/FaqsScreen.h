#pragma once

#include "features/shared/faqs/content/FaqsContent.h"
#include "features/shared/faqs/data/FaqAccordion.h"

#include <QFrame>
#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;

namespace lumivra {

// One question with its answer paragraphs, shown only while the card is open.
class FaqCard final : public QFrame {
    Q_OBJECT
public:
    FaqCard(const FaqEntry &entry, QWidget *parent);

    [[nodiscard]] bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    [[nodiscard]] QPushButton *header() const { return m_header; }
    [[nodiscard]] QWidget *answer() const { return m_answer; }

signals:
    void headerClicked();

private:
    QPushButton *m_header;
    QLabel *m_icon;
    QWidget *m_answer;
    bool m_expanded = false;
};

// The questions and answers for one audience in the current language; at most one card open.
class FaqsScreen final : public QWidget {
    Q_OBJECT
public:
    explicit FaqsScreen(FaqAudience audience, QWidget *parent = nullptr);

    [[nodiscard]] const QList<FaqCard *> &cards() const { return m_cards; }
    [[nodiscard]] const FaqAccordion &accordion() const { return m_accordion; }

private:
    void toggle(qsizetype position);

    FaqAccordion m_accordion;
    QList<FaqCard *> m_cards;
};

} // namespace lumivra
