#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace lumivra {

// Picks Qt's own event dispatcher over GLib's for this process; call before
// the QCoreApplication is made. The service posts many small events under
// load (coroutine resumptions, socket bookkeeping): GLib's dispatcher writes
// its wake-up descriptor for every one of them, Qt's writes it once per pass
// of the loop. An explicit QT_NO_GLIB in the environment is left alone.
inline void preferQtEventDispatcher()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) {
        qputenv("QT_NO_GLIB", QByteArrayLiteral("1"));
    }
}

} // namespace lumivra
