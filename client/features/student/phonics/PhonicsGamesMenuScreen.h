#pragma once

#include <QWidget>

namespace lumivra {

// "Phonics Challenge": the three games as sticker cards.
class PhonicsGamesMenuScreen final : public QWidget {
    Q_OBJECT
public:
    explicit PhonicsGamesMenuScreen(QWidget *parent = nullptr);
};

} // namespace lumivra
