/*
 * Sends the student's own XP to the backend, two kinds through server procedures and one as a
 * direct xp_events row, then reloads the signed-in profile. Each coroutine copies the screen
 * pointer and the guard flag before its first await, because the awarder may be destroyed while
 * the request runs.
 */
#include "features/shared/xp/data/StudentXpAwarder.h"

#include "core/auth/AuthProviders.h"
#include "core/supabase/Supabase.h"

#include <QJsonObject>

namespace lumivra {

namespace {

// Runs after the await, when the awarder itself may be gone: only the copies are read.
void refreshProfile(const QPointer<QObject> &screen, bool guarded)
{
    // An awarder built without a screen refreshes on every success. One built with a screen
    // refreshes only while the QPointer still points at that screen, so an award finishing after
    // the screen is closed reloads nothing.
    if (!guarded || screen) {
        currentProfileProvider().invalidate();
    }
}

} // namespace

QCoro::Task<void> StudentXpAwarder::awardLessonCompletion(QString lessonId) const
{
    const QPointer<QObject> screen = m_screen;
    const bool guarded = m_guarded;
    QJsonObject params;
    params.insert(QStringLiteral("p_lesson_id"), lessonId);
    co_await supabase().rpc(QStringLiteral("award_lesson_completion_xp"), params);
    // Reached only after a successful call; a failure ends the coroutine here and reaches the
    // caller.
    refreshProfile(screen, guarded);
}

QCoro::Task<void> StudentXpAwarder::awardAssessmentCompletion(QString testKey) const
{
    const QPointer<QObject> screen = m_screen;
    const bool guarded = m_guarded;
    QJsonObject params;
    params.insert(QStringLiteral("p_test_key"), testKey);
    co_await supabase().rpc(QStringLiteral("award_assessment_completion_xp"), params);
    refreshProfile(screen, guarded);
}

QCoro::Task<void> StudentXpAwarder::awardSelfXp(int amount, QString category, QString studentId) const
{
    const QPointer<QObject> screen = m_screen;
    const bool guarded = m_guarded;
    QJsonObject row;
    row.insert(QStringLiteral("student_id"), studentId);
    // A self-award names the student as both receiver and giver.
    row.insert(QStringLiteral("awarded_by"), studentId);
    row.insert(QStringLiteral("amount"), amount);
    row.insert(QStringLiteral("category"), category);
    co_await supabase().from(QStringLiteral("xp_events")).insert(row).execute();
    refreshProfile(screen, guarded);
}

} // namespace lumivra
