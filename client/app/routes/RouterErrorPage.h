#pragma once

#include <QWidget>

namespace lumivra {

// The router's own page: a path without a route, or too many redirects.
class RouterErrorPage final : public QWidget {
    Q_OBJECT
public:
    RouterErrorPage(const QString &location, const QString &detail, QWidget *parent = nullptr);
};

} // namespace lumivra
