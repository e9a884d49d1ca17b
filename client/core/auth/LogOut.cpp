/*
 * Signs out from a settings screen, guarding the screen with a QPointer because it can be
 * destroyed while signOut is awaited.
 */
#include "core/auth/LogOut.h"

#include "core/auth/AuthProviders.h"
#include "core/router/RouterProvider.h"
#include "core/supabase/Supabase.h"

#include <QPointer>

namespace lumivra {

QCoro::Task<void> logOut(QObject *screen)
{
    QPointer<QObject> shown(screen);
    testRunActiveProvider().deactivate();
    if (supabase().auth().currentSession()) {
        co_await authRepositoryProvider().signOut();
    }
    // Only a screen still alive navigates; otherwise the redirect is left to others.
    if (shown) {
        routerProvider().go(QStringLiteral("/"));
    }
}

} // namespace lumivra
