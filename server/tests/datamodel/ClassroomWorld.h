#pragma once

#include "PersonaSession.h"

#include <QHash>
#include <QList>

namespace lumivra::testing {

// One account per persona and the rows that relate them: a class of the
// teacher with the student on its roster and a homework; the student's words,
// beliefs and game progress; the parent linked to the student; the school
// with the student as member; a chat between student and teacher; an agent
// with a ledger row for the parent. "other" is a student related to nobody.
struct ClassroomWorld {
    explicit ClassroomWorld(PersonaSession &session);

    Persona anonymous = Persona::anonymous();
    Persona student, other, teacher, parent, school, agent, admin;

    QString classId, homeworkId, secondHomeworkId, ownWordId, assignedWordId, beliefId, reasonId;
    QString conversationId, messageId;

    // Every persona in the matrix order.
    [[nodiscard]] QList<Persona> personas() const
    {
        return {anonymous, student, other, teacher, parent, school, agent, admin};
    }
    // "{student}", "{class}", ... replaced by quoted ids; "{me}" by the persona's id or null.
    [[nodiscard]] QByteArray fill(const QByteArray &sqlTemplate, const Persona &me) const;

private:
    QHash<QByteArray, QString> m_ids;
};

} // namespace lumivra::testing
