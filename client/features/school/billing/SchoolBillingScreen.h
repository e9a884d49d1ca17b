#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace lumivra {

class IntervalSelector;
class RefreshableList;

namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// "Manage billing": the school's seats (bought, in use, remaining) and the
// purchase of more seats with a live price. Pulling the list down reloads the seats.
class SchoolBillingScreen final : public QWidget {
    Q_OBJECT
public:
    explicit SchoolBillingScreen(QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *seatsField() const { return m_seats; }
    [[nodiscard]] IntervalSelector *intervalSelector() const { return m_interval; }
    [[nodiscard]] widgets::BusyButton *buyButton() const { return m_buy; }
    [[nodiscard]] widgets::ErrorLine *failureLine() const { return m_failure; }
    [[nodiscard]] QWidget *priceBox() const { return m_priceBox; }

    QCoro::Task<void> buy();

private:
    void showSeats();
    void showPrice();

    RefreshableList *m_list;
    QVBoxLayout *m_seatCard;
    IntervalSelector *m_interval;
    QLineEdit *m_seats;
    QWidget *m_priceBox;
    QLabel *m_total;
    QLabel *m_breakdown;
    widgets::ErrorLine *m_failure;
    widgets::BusyButton *m_buy;
    bool m_busy = false;
};

} // namespace lumivra
