#pragma once

#include <QDate>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace lumivra {

// One homework a teacher set for a class.
struct Homework {
    QString id;
    QString classId;
    QString className; // from the embedded "classes(name)", empty without it
    QString title;
    QString description;
    std::optional<QDate> dueDate;
    std::optional<QString> attachmentPath; // "<homework id>/<file name>" in "homework-attachments"

    // Every absent or null column reads as its default.
    static Homework fromJson(const QJsonObject &json);

    friend bool operator==(const Homework &, const Homework &) = default;
};

} // namespace lumivra

Q_DECLARE_METATYPE(lumivra::Homework)
