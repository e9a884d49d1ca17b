#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The sign-out of every settings screen: clears the test-run flag, signs out
// when someone is signed in, then goes to "/" if `screen` is still shown.
QCoro::Task<void> logOut(QObject *screen);

} // namespace lumivra
