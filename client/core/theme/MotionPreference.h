#pragma once

#include <QObject>

namespace lumivra {

// Whether the user asked for reduced motion. Qt does not report the platform's setting, so it
// starts from LUMIVRA_REDUCED_MOTION (any value but "0") and can be changed at run time.
class MotionPreference final : public QObject {
    Q_OBJECT
public:
    static MotionPreference &instance();

    bool reducedMotion() const { return m_reduced; }
    void setReducedMotion(bool reduced);

signals:
    void changed();

private:
    MotionPreference();
    bool m_reduced = false;
};

} // namespace lumivra
