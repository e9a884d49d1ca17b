/*
 * Forwards a named server function call and its JSON body to invokeExpecting200 and returns that
 * call's result.
 */
#include "features/parent/children/ParentFunctionCall.h"

#include "core/supabase/StrictFunctionCall.h"

namespace lumivra {

QCoro::Task<QJsonValue> callParentFunction(QString name, QJsonObject body)
{
    co_return co_await invokeExpecting200(std::move(name), std::move(body));
}

} // namespace lumivra
