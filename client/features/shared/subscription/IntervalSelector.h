#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

namespace lumivra {

// Two joined segments, "Monthly" (value "month") and "Yearly" (value "year"),
// exactly one selected.
class IntervalSelector final : public QWidget {
    Q_OBJECT
public:
    IntervalSelector(const QString &monthly, const QString &yearly, QString interval, QWidget *parent = nullptr);

    [[nodiscard]] const QString &interval() const { return m_interval; }
    void setInterval(const QString &interval);

Q_SIGNALS:
    void intervalChanged(const QString &interval);

private:
    QString m_interval;
    QPushButton *m_month;
    QPushButton *m_year;
};

} // namespace lumivra
