/*
 * Binds each homework list holder to the repository query that fills it.
 */
#include "features/shared/homework/data/HomeworkProviders.h"

#include "core/auth/UserScopedHolders.h"
#include "features/shared/homework/data/HomeworkRepository.h"

namespace lumivra {

HomeworkListHolder &classHomeworkProvider(const QString &classId)
{
    // The class id is the holder's key, so each class keeps its own list.
    return userScopedHolder<QList<Homework>>(
        "classHomework", classId, [](QString id) { return homeworkRepositoryProvider().classHomework(id); });
}

HomeworkListHolder &teacherHomeworkProvider()
{
    return userListHolder<Homework>("teacherHomework",
                                    [](QString id) { return homeworkRepositoryProvider().teacherHomework(id); });
}

} // namespace lumivra
