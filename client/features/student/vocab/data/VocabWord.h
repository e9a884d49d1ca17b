#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace lumivra {

// The eight answers of the Understanding Strategy form, in its order.
struct VocabAnswers {
    QString word;
    QString meaning;
    QString example;
    QString sees;
    QString hears;
    QString feels;
    QString wordLocation;
    QString speaker;

    friend bool operator==(const VocabAnswers &, const VocabAnswers &) = default;
};

// One word of a student's Vocab Builder.
struct VocabWord {
    QString id;
    VocabAnswers answers; // an assigned word has only its word and meaning until finished
    QString status = QStringLiteral("in_progress");
    std::optional<QString> assignedBy; // none for the student's own words

    [[nodiscard]] bool isCompleted() const { return status == QLatin1String("mastered"); }
    [[nodiscard]] bool isAssigned() const { return assignedBy.has_value(); }

    // Every absent or null column reads as its default.
    static VocabWord fromJson(const QJsonObject &json);

    friend bool operator==(const VocabWord &, const VocabWord &) = default;
};

} // namespace lumivra

Q_DECLARE_METATYPE(lumivra::VocabWord)
