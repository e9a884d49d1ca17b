/*
 * Gives AsyncHolder its failure text by handing the captured exception to errorMessage.
 */
#include "core/state/AsyncHolder.h"

#include "core/supabase/BackendError.h"

namespace lumivra {

QString describeFailure(std::exception_ptr error) { return errorMessage(std::move(error)); }

} // namespace lumivra
