#pragma once

#include <QWidget>

class QVBoxLayout;

namespace lumivra {

// A completed word, read-only: the word and each of its non-empty answers.
// Looked up in the cached word list.
class VocabWordDetailScreen final : public QWidget {
    Q_OBJECT
public:
    explicit VocabWordDetailScreen(QString wordId, QWidget *parent = nullptr);

private:
    void showWord();

    QString m_wordId;
    QVBoxLayout *m_body;
};

} // namespace lumivra
