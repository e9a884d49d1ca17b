#pragma once

#include <QVariantAnimation>
#include <QWidget>

#include <functional>

namespace lumivra {

// The phonics screens' sticker look as a list card: a flat colour, a thick
// near-black outline, rounded corners and a hard offset shadow that shrinks
// while the card is pressed. Holds a 64-pixel icon, a title, a description
// and a chevron.
class StickerListCard final : public QWidget {
    Q_OBJECT
public:
    StickerListCard(QRgb color, const QString &iconName, const QString &title, const QString &description,
                    std::function<void()> onTap, QWidget *parent = nullptr);

    [[nodiscard]] const QString &title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pressTo(bool pressed);

    QRgb m_color;
    QString m_title;
    std::function<void()> m_onTap;
    QVariantAnimation m_shadow;
    bool m_pressed = false;
};

} // namespace lumivra
