#pragma once

#include "core/supabase/BackendError.h"

namespace lumivra {

// A failure of the file storage (missing object, refused access, no network).
class StorageError final : public BackendError {
public:
    using BackendError::BackendError;
};

} // namespace lumivra
