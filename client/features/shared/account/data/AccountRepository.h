#pragma once

#include <qcoro/qcorotask.h>

namespace lumivra {

// The signed-in user's own account (stateless).
class AccountRepository final {
public:
    // Whether an account is signed in (a test run has none).
    [[nodiscard]] bool isSignedIn() const;
    // Deletes the signed-in account through "delete-account", then signs out.
    // A 2xx answer other than 200 throws DeleteAccountRefused with the answer's
    // "error" text (empty when it gave none); other failures are the backend's.
    [[nodiscard]] QCoro::Task<void> deleteAccount() const;
};

} // namespace lumivra
