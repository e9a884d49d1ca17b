#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace lumivra {

namespace widgets {
class BusyButton;
}

// The add-belief form: a title and up to three reasons. Saving writes the
// belief and its reasons, awards 3 XP per reason and opens the new belief. A
// failed save keeps everything typed and says why; a retry never writes the
// belief twice.
class AddBeliefScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AddBeliefScreen(QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *titleField() const { return m_title; }
    [[nodiscard]] QPlainTextEdit *reasonField(int index) const { return m_reasons[std::size_t(index)]; }
    [[nodiscard]] widgets::BusyButton *saveButton() const { return m_save; }
    [[nodiscard]] QLabel *titleError() const { return m_titleError; }

    QCoro::Task<void> save();

private:
    QLineEdit *m_title;
    QLabel *m_titleError;
    std::array<QPlainTextEdit *, 3> m_reasons{};
    widgets::BusyButton *m_save;
    bool m_busy = false;
    // Written by an earlier attempt whose later step failed.
    std::optional<QString> m_savedBeliefId;
};

} // namespace lumivra
