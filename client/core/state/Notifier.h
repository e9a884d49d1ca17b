#pragma once

#include <QObject>

namespace lumivra {

// Base of every state holder: one signal that says "my value changed".
class Notifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();
};

} // namespace lumivra
