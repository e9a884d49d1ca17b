/*
 * Sends the parent's add-child requests to the "parent-add-child" function, in "create" or "link"
 * mode, with the parent's id in every body. linkExisting turns the reply's status and display name
 * into a ChildLinkOutcome. The repository keeps no state, so one static instance serves all
 * callers.
 */
#include "features/parent/children/AddChildRepository.h"

#include "features/parent/children/ParentFunctionCall.h"

#include <QJsonObject>

namespace lumivra {

namespace {

// The function both modes call; the "mode" field tells the two requests apart.
const QString kFunction = QStringLiteral("parent-add-child");

} // namespace

QCoro::Task<void> AddChildRepository::createNew(QString email, QString name, QString password, QString parentId) const
{
    QJsonObject body;
    body.insert(QStringLiteral("parent_id"), parentId);
    body.insert(QStringLiteral("mode"), QStringLiteral("create"));
    body.insert(QStringLiteral("child_name"), name);
    body.insert(QStringLiteral("child_email"), email);
    // The password is sent exactly as passed in; trimming is left to the caller.
    body.insert(QStringLiteral("child_password"), password);
    co_await callParentFunction(kFunction, body);
}

QCoro::Task<ChildLinkOutcome> AddChildRepository::linkExisting(QString code, QString parentId) const
{
    QJsonObject body;
    body.insert(QStringLiteral("parent_id"), parentId);
    body.insert(QStringLiteral("mode"), QStringLiteral("link"));
    body.insert(QStringLiteral("code"), code);
    const QJsonObject answer = (co_await callParentFunction(kFunction, body)).toObject();
    ChildLinkOutcome outcome;
    // Any status other than exactly "linked", including a missing one, counts as pending.
    outcome.pending = answer.value(QLatin1String("status")).toString() != QLatin1String("linked");
    outcome.displayName = answer.value(QLatin1String("display_name")).toString();
    co_return outcome;
}

const AddChildRepository &addChildRepositoryProvider()
{
    static const AddChildRepository repository;
    return repository;
}

} // namespace lumivra
