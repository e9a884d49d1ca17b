#pragma once

#include "core/auth/SubscriptionTier.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumivra {

// One lesson of the student's course.
struct LessonInfo {
    QString id;
    QString title; // English
    SubscriptionTier requiredTier = SubscriptionTier::Free;
    bool showsPhonicsHelper = false;
    std::optional<QString> imagePath; // "assets/images/lessons/..."
};

// The nine lessons in display order.
const QList<LessonInfo> &lessonCatalog();
std::optional<LessonInfo> findLesson(const QString &id);

// The title in `languageCode`, else the English title, else the id itself.
QString lessonTitleFor(const QString &id, const QString &languageCode);
// The description in `languageCode`, else the English one, else an empty text.
QString lessonDescriptionFor(const QString &id, const QString &languageCode);

} // namespace lumivra
