/*
 * Builds DbError, handing the message to std::runtime_error as UTF-8, so what() returns that text.
 */
#include "db/DbError.h"

namespace lumivra::db {

DbError::DbError(QString state, QString msg, QString det, QString hin)
    : std::runtime_error(msg.toStdString()), sqlState(std::move(state)), message(std::move(msg)),
      detail(std::move(det)), hint(std::move(hin))
{
}

} // namespace lumivra::db
