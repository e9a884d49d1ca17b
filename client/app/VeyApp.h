#pragma once

#include <QWidget>

namespace lumivra {

// The application root: one window titled "Lumivra" that hosts the routed
// screen inside the decorative layers.
class VeyApp final : public QWidget {
    Q_OBJECT
public:
    explicit VeyApp(QWidget *parent = nullptr);
};

} // namespace lumivra
