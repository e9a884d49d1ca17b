#pragma once

#include "core/widgets/portal/ActionTile.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace lumivra::widgets {

// One row of a settings card: leading icon, title (in `color` when given, e.g.
// red for destructive rows), optional subtitle and a chevron.
class SettingsRow final : public QWidget {
    Q_OBJECT
public:
    SettingsRow(const QString &title, const QString &iconName, const QString &subtitle = {},
                std::optional<QColor> color = std::nullopt, std::function<void()> onTap = {},
                QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_onTap;
};

} // namespace lumivra::widgets
