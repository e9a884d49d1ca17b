/*
 * Reads the reduced-motion choice once, from the environment, into a single shared object that
 * announces each later change with `changed`.
 */
#include "core/theme/MotionPreference.h"

#include <QtGlobal>

namespace lumivra {

MotionPreference::MotionPreference()
{
    const QByteArray value = qgetenv("LUMIVRA_REDUCED_MOTION");
    // An unset or empty variable leaves motion on; any other value except exactly "0" turns it
    // off.
    m_reduced = !value.isEmpty() && value != "0";
}

MotionPreference &MotionPreference::instance()
{
    static MotionPreference preference;
    return preference;
}

void MotionPreference::setReducedMotion(bool reduced)
{
    // Setting the value it already has emits nothing, so listeners only hear real changes.
    if (reduced != m_reduced) {
        m_reduced = reduced;
        emit changed();
    }
}

} // namespace lumivra
