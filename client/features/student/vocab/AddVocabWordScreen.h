#pragma once

#include "features/student/vocab/content/VocabContent.h"
#include "features/student/vocab/data/VocabWord.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <array>
#include <optional>

class QLabel;
class QPlainTextEdit;

namespace lumivra {

namespace widgets {
class BusyButton;
}

// The Understanding Strategy form: adds a new word, or finishes an assigned
// one (`assigned`), then awards the student 5 XP and closes. Every answer is
// required. A failed save keeps everything typed; a retry never writes the
// word twice.
class AddVocabWordScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AddVocabWordScreen(std::optional<VocabWord> assigned, QWidget *parent = nullptr);

    [[nodiscard]] QPlainTextEdit *field(int index) const { return m_fields[std::size_t(index)]; }
    [[nodiscard]] QLabel *fieldError(int index) const { return m_errors[std::size_t(index)]; }
    [[nodiscard]] widgets::BusyButton *saveButton() const { return m_save; }

    QCoro::Task<void> save();

private:
    std::optional<VocabWord> m_assigned;
    std::array<QPlainTextEdit *, kVocabQuestionCount> m_fields{};
    std::array<QLabel *, kVocabQuestionCount> m_errors{};
    widgets::BusyButton *m_save;
    bool m_busy = false;
    bool m_written = false; // an earlier attempt wrote the word; only the award is left
};

} // namespace lumivra
