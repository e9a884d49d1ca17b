#pragma once

#include "core/theme/ThemePack.h"

#include <QPixmap>
#include <QWidget>

namespace lumivra {

// The current pack's vertical gradient behind every screen (the flat default colour for the
// default pack). Cached per size, like the holiday backdrop.
class PackGradientBackground final : public QWidget {
    Q_OBJECT
public:
    explicit PackGradientBackground(QWidget *parent = nullptr);

    void setPack(ThemePack pack);
    ThemePack pack() const { return m_pack; }

    static QPixmap compose(ThemePack pack, QSize size, qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ThemePack m_pack = ThemePack::defaultPack;
    QPixmap m_cache;
};

} // namespace lumivra
