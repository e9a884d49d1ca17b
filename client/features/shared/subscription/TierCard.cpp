/*
 * Lays out a tier card's labels, check-marked feature lines and optional action with Qt layouts,
 * then paints the rounded gradient behind them itself. The current plan gets a sand-coloured
 * outline. The colours are read from tierColors on every paint. The card's height includes a strip
 * at the bottom that is laid out but never painted.
 */
#include "features/shared/subscription/TierCard.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/widgets/kit/MaterialIcon.h"
#include "features/shared/subscription/TierColors.h"
#include "features/shared/subscription/TierOption.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace lumivra {

namespace {

constexpr int kCardRadius = theme_radius::panel;
constexpr int kCardPadding = 18;
// This strip is laid out below the card but left unpainted, so the shadow's 6 px downward offset
// has room before whatever follows.
constexpr int kSpaceBelow = 14;
constexpr int kCurrentBorder = 3;
constexpr QRgb kCurrentBorderColor = theme_colors::platinumSand;

QColor withAlpha(QColor color, double opacity)
{
    // Scales the colour's existing alpha rather than replacing it: 0.5 applied to a colour already
    // at half alpha gives a quarter.
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

QLabel *textLabel(const QString &text, const QColor &color, int pixelSize, int weight, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    label->setFont(font);
    // A style sheet, not the palette: the application's sheet would otherwise paint over the gradient.
    label->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(color.name(QColor::HexArgb)));
    return label;
}

} // namespace

TierCard::TierCard(Inputs inputs, QWidget *parent) : QWidget(parent), m_tier(inputs.tier), m_isCurrent(inputs.isCurrent)
{
    setObjectName(QStringLiteral("TierCard"));
    const TierColors colors = tierColors(m_tier);
    const QColor text = colors.text;

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(withAlpha(colors.base, 0.35));
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 6);
    setGraphicsEffect(shadow);

    auto *layout = new QVBoxLayout(this);
    // The bottom margin adds kSpaceBelow so the content stays inside the painted area: 18 px of
    // padding plus the 14 px unpainted strip.
    layout->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding + kSpaceBelow);
    layout->setSpacing(0);

    auto *titleRow = new QHBoxLayout;
    auto *title = textLabel(tierDisplayName(m_tier), text, 20, QFont::Bold, this);
    title->setObjectName(QStringLiteral("TierCardTitle"));
    titleRow->addWidget(title, 1);
    // Without an action the price sits beside the title. With an action it moves down next to it,
    // so it never appears twice.
    if (inputs.priceLabel && inputs.action == nullptr) {
        auto *price = textLabel(*inputs.priceLabel, text, 15, QFont::DemiBold, this);
        price->setObjectName(QStringLiteral("TierCardPrice"));
        // Kept on one line, so in a narrow card the stretching title wraps instead of the price.
        price->setWordWrap(false);
        titleRow->addWidget(price);
    }
    layout->addLayout(titleRow);

    if (m_isCurrent) {
        auto *current = textLabel(inputs.currentLabel, withAlpha(text, 0.85), 12, QFont::Normal, this);
        current->setObjectName(QStringLiteral("TierCardCurrent"));
        layout->addWidget(current);
    }

    if (!inputs.features.isEmpty()) {
        layout->addSpacing(theme_space::block);
        for (const QString &feature : std::as_const(inputs.features)) {
            auto *row = new QHBoxLayout;
            row->setSpacing(theme_space::gap);
            auto *check = new QLabel(this);
            check->setPixmap(widgets::materialPixmap(QStringLiteral("check_circle"), withAlpha(text, 0.85), 16,
                                            devicePixelRatioF()));
            // The tick has a fixed box and is aligned to the top, so it lines up with the first
            // line of a wrapped feature.
            check->setFixedSize(16, 18);
            check->setStyleSheet(QStringLiteral("background: transparent;"));
            row->addWidget(check, 0, Qt::AlignTop);
            auto *line = textLabel(feature, text, 14, QFont::Normal, this);
            line->setObjectName(QStringLiteral("TierCardFeature"));
            row->addWidget(line, 1);
            layout->addLayout(row);
            layout->addSpacing(theme_space::tight);
        }
    }

    if (inputs.action != nullptr) {
        layout->addSpacing(theme_space::block);
        auto *actionRow = new QHBoxLayout;
        if (inputs.priceLabel) {
            auto *price = textLabel(*inputs.priceLabel, text, 15, QFont::DemiBold, this);
            price->setObjectName(QStringLiteral("TierCardPrice"));
            actionRow->addWidget(price);
        }
        actionRow->addStretch(1);
        // Reparenting makes the card own the widget, so the widget is deleted with the card.
        inputs.action->setParent(this);
        actionRow->addWidget(inputs.action);
        layout->addLayout(actionRow);
    }
}

void TierCard::paintEvent(QPaintEvent *)
{
    const TierColors colors = tierColors(m_tier);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // For a 300×200 widget the painted card is 300×186. For the current plan the path is inset by
    // 1.5 px on each side, so the 3 px pen is drawn entirely inside the widget.
    const QRectF card = QRectF(rect()).adjusted(0, 0, 0, -kSpaceBelow);
    QLinearGradient gradient(card.topLeft(), card.bottomRight());
    gradient.setColorAt(0, colors.gradientStart);
    gradient.setColorAt(1, colors.gradientEnd);
    QPainterPath path;
    const double inset = m_isCurrent ? kCurrentBorder / 2.0 : 0.0;
    path.addRoundedRect(card.adjusted(inset, inset, -inset, -inset), kCardRadius, kCardRadius);
    painter.fillPath(path, gradient);
    if (m_isCurrent) {
        painter.setPen(QPen(QColor(kCurrentBorderColor), kCurrentBorder));
        painter.drawPath(path);
    }
}

} // namespace lumivra
