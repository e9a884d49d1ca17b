/*
 * Shared building blocks for the account screens: an app bar, a scrolling centred column, button
 * and link styles, headings, notes, check-box styling and list headings. The helpers that create
 * widgets parent them to the widget passed in, so the caller's widget tree owns them; the style
 * helpers only set a style sheet on what they are given. centredColumn is the one piece with
 * ongoing behaviour: in card mode it re-runs its styling whenever the backdrop changes.
 */
#include "core/widgets/account/AccountUi.h"

#include "core/router/RouterProvider.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/theme/ThemeProviders.h"
#include "core/theme/VeyTheme.h"
#include "core/widgets/kit/MaterialIcon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra::account_ui {

// Builds the bar as a child of `screen` but leaves adding it to a layout to the caller. The title
// label is also handed back through `titleLabel` when that is non-null, so a screen can retitle it
// later.
QWidget *appBar(QWidget *screen, const QString &title, QLabel **titleLabel)
{
    auto *bar = new QWidget(screen);
    bar->setObjectName(QStringLiteral("appBar"));
    // The theme's white bar, so the title reads over any backdrop.
    bar->setProperty(vey_style::appBar, true);
    // A plain QWidget only paints a style-sheet background with this attribute, so without it the
    // bar selected by the appBar property would draw nothing.
    bar->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(theme_space::gap, theme_space::gap, theme_space::inset, theme_space::gap);
    // Whether to show the back arrow is decided once, at build time; the router is not asked again
    // later.
    if (routerProvider().canPop()) {
        auto *back = new QToolButton(bar);
        back->setObjectName(QStringLiteral("backButton"));
        back->setIcon(widgets::materialIcon(QStringLiteral("arrow_back"), QColor(theme_colors::body)));
        back->setIconSize(QSize(24, 24));
        back->setAutoRaise(true);
        back->setCursor(Qt::PointingHandCursor);
        // The lambda's context is the bar, so the connection ends with it; it pops whatever is on
        // top of the router at click time.
        QObject::connect(back, &QToolButton::clicked, bar, [] { routerProvider().pop(); });
        row->addWidget(back);
    }
    auto *label = new QLabel(title, bar);
    label->setObjectName(QStringLiteral("appBarTitle"));
    QFont font = label->font();
    font.setPointSize(16);
    font.setBold(true);
    label->setFont(font);
    // Stretch 1 lets the title take all the space left after the arrow.
    row->addWidget(label, 1);
    if (titleLabel != nullptr) {
        *titleLabel = label;
    }
    return bar;
}

// Adds a scroll area to `screenLayout` with stretch 1, so it takes the screen's remaining height
// below any bar added before it. Its canvas row holds the column between two equal stretches.
QVBoxLayout *centredColumn(QWidget *screen, QVBoxLayout *screenLayout, int maxWidth, OnBackdrop onBackdrop)
{
    auto *scroll = new QScrollArea(screen);
    scroll->setObjectName(QStringLiteral("formScroll"));
    // Resizable, so the canvas tracks the viewport width and the column can centre in it.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the column always fits the width
    // Transparent, so the screen shows the backdrop behind every routed page.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, #formCanvas { background: transparent; }"));
    auto *canvas = new QWidget(scroll);
    canvas->setObjectName(QStringLiteral("formCanvas"));
    canvas->setAutoFillBackground(false);
    auto *row = new QHBoxLayout(canvas);
    row->setContentsMargins(theme_space::page, theme_space::inset, theme_space::page, theme_space::page);
    auto *column = new QWidget(canvas);
    column->setObjectName(QStringLiteral("formColumn"));
    column->setMaximumWidth(maxWidth);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(theme_space::block);
    row->addStretch(1);
    // A factor of 100 against 1 on each side gives the column nearly all the spare width until
    // maxWidth caps it; beyond that the two stretches split the rest evenly. For example, with
    // maxWidth 420 in a wider window the column stops at 420 and sits centred.
    row->addWidget(column, 100);
    row->addStretch(1);
    scroll->setWidget(canvas);
    // The viewport would otherwise fill with the palette's window colour and hide the backdrop.
    scroll->viewport()->setAutoFillBackground(false);
    screenLayout->addWidget(scroll, 1);
    // Bare columns get no card and no backdrop tracking.
    if (onBackdrop == OnBackdrop::Bare) {
        return columnLayout;
    }
    // Over a gradient or a holiday scene the form sits on a white card, so its
    // dark texts and links read whatever the backdrop's colours; the holiday
    // can arrive after the screen is built (the location is looked up late).
    const auto followBackdrop = [column, columnLayout, row] {
        // Re-read on each call, so a backdrop that appears or goes away later turns the card on or
        // off.
        const bool card = screensShowBackdrop();
        column->setProperty(vey_style::card, card);
        column->setAttribute(Qt::WA_StyledBackground, card);
        const int margin = card ? 24 : 0;
        columnLayout->setContentsMargins(margin, margin, margin, margin);
        // With a card the column hugs the top, so the card is only as tall as its content; without
        // one, the default alignment lets it fill the row's height.
        row->setAlignment(column, card ? Qt::AlignTop : Qt::Alignment());
        // Changing a dynamic property alone does not restyle a widget; unpolish followed by polish
        // makes the style sheet re-match the card property.
        column->style()->unpolish(column);
        column->style()->polish(column);
    };
    // Applied once now for the current backdrop, then again on every change.
    followBackdrop();
    onBackdropChange(column, followBackdrop);
    return columnLayout;
}

// `color` fills the button in both states; disabled only fades the text to translucent white
// (alpha 160), so a disabled button keeps its fill colour.
void styleFilled(QPushButton *button, const QString &color)
{
    button->setMinimumHeight(44);
    button->setCursor(Qt::PointingHandCursor);
    // The two-argument arg fills %1 and %2 first; the following arg then fills %3, the lowest
    // placeholder left, with the radius.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: %3;"
                                         " padding: 10px 16px; font-weight: 600; }"
                                         "QPushButton:disabled { background: %1; color: %2; }")
                              .arg(color, cssRgba(theme_colors::white, 160)).arg(cssPx(theme_radius::button)));
}

void styleOutlined(QPushButton *button)
{
    button->setMinimumHeight(42);
    button->setCursor(Qt::PointingHandCursor);
    // The brace names are left to themeStyle, and %1 then takes the radius.
    button->setStyleSheet(themeStyle(QStringLiteral(
        "QPushButton { background: white; color: {brand}; border: 1px solid {brand}; border-radius: %1;"
        " padding: 8px 16px; font-weight: 600; }"
        "QPushButton:hover { background: {brandWash}; }")).arg(cssPx(theme_radius::button)));
}

QPushButton *textLink(const QString &text, QWidget *parent)
{
    auto *link = new QPushButton(text, parent);
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(themeStyle(QStringLiteral("QPushButton { color: {brand}; border: none; background: transparent;"
                                                  " padding: 4px; font-weight: 600; }"
                                                  "QPushButton:hover { text-decoration: underline; }")));
    return link;
}

// Doubles each ampersand, e.g. "Parents & pupils" becomes "Parents && pupils", which a QPushButton
// shows with one literal ampersand. The string is taken by value, so the caller's copy is
// untouched.
QString buttonText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

QLabel *heading(const QString &text, QWidget *parent, int pointSize)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

// `pixelSize` is applied as CSS pixels, not as points as in heading.
QLabel *note(const QString &text, QWidget *parent, int pixelSize)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(themeStyle(QStringLiteral("color: {muted}; font-size: %1px;")).arg(pixelSize));
    return label;
}

// `label` is spliced into the QCheckBox rule before `spacing`, so it must be complete CSS
// declarations ending in a semicolon, e.g. "color: white;".
QString checkBoxStyle(const QString &label)
{
    return themeStyle(QStringLiteral("QCheckBox { %1 spacing: 10px; }"
                                     "QCheckBox::indicator { width: 18px; height: 18px; border: 2px solid {borderStrong};"
                                     " border-radius: %2; background: {white}; }"
                                     "QCheckBox::indicator:checked { background: {brand}; border-color: {brand};"
                                     " image: url(:/assets/images/ui/check.svg); }"))
        .arg(label, cssPx(theme_radius::checkBox));
}

// Adds the divider and then the heading to `column` itself, and returns the heading so the caller
// can change its text.
QLabel *listHeading(QVBoxLayout *column, const QString &text, QWidget *parent)
{
    auto *divider = new QFrame(parent);
    // A one-pixel-high frame whose style-sheet background draws the rule.
    divider->setFixedHeight(1);
    divider->setStyleSheet(themeStyle(QStringLiteral("background: {border};")));
    column->addWidget(divider);
    auto *heading = new QLabel(text, parent);
    heading->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 16px;"));
    column->addWidget(heading);
    return heading;
}

} // namespace lumivra::account_ui
