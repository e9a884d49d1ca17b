/*
 * Turns a theme pack and the holiday flag into the app's palette and one application style sheet.
 * All colours come from a fixed SchemeColors. The pack only decides, through
 * screensAreTransparent, whether screens get a transparent or the plain background. That choice
 * feeds both the palette's Window role and the veyScreen rule. The helpers format colours as
 * style-sheet text (rgba, rgb) or as a QColor for palette roles (rgbaColor).
 */
#include "core/theme/VeyTheme.h"

#include "core/theme/ThemePackStyle.h"

namespace lumivra {

namespace {

// Light colour roles derived from the brand seed (tones of its hue).
struct SchemeColors {
    // Every role is fixed here; buildVeyTheme uses a default-constructed instance.
    QColor primary{QColor::fromRgba(0xFF00639B)};
    QColor onPrimary{Qt::white};
    QColor primaryContainer{QColor::fromRgba(0xFFCEE5FF)};
    QColor onPrimaryContainer{QColor::fromRgba(0xFF001D33)};
    QColor surface{QColor::fromRgba(0xFFF8F9FF)};
    QColor onSurface{QColor::fromRgba(0xFF191C20)};
    QColor onSurfaceVariant{QColor::fromRgba(0xFF42474E)};
    QColor outline{QColor::fromRgba(0xFF72787E)};
    QColor error{QColor::fromRgba(0xFFBA1A1A)};
};

// Style-sheet alpha as an integer from 0 to 255. For example, 0.08 gives qRound(20.4) = 20 and
// 0.38 gives qRound(96.9) = 97.
QString rgba(const QColor &color, double alpha)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(qRound(alpha * 255));
}

// The same colour with alpha as a fraction, for QPalette roles, which take a QColor rather than
// text.
QColor rgbaColor(const QColor &color, double alpha)
{
    QColor result = color;
    result.setAlphaF(static_cast<float>(alpha));
    return result;
}

// HexRgb gives #rrggbb and drops any alpha, so it suits only opaque colours.
QString rgb(const QColor &color)
{
    return color.name(QColor::HexRgb);
}

// window becomes the Window role, so on transparent screens the palette's window is transparent
// too.
QPalette buildPalette(const SchemeColors &c, const QColor &window)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, c.onSurface);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, c.surface);
    palette.setColor(QPalette::Text, c.onSurface);
    palette.setColor(QPalette::PlaceholderText, c.onSurfaceVariant);
    palette.setColor(QPalette::Button, c.primary);
    palette.setColor(QPalette::ButtonText, c.onPrimary);
    palette.setColor(QPalette::BrightText, c.error);
    palette.setColor(QPalette::Highlight, c.primary);
    palette.setColor(QPalette::HighlightedText, c.onPrimary);
    palette.setColor(QPalette::Link, c.primary);
    palette.setColor(QPalette::ToolTipBase, c.onSurface);
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, c.primaryContainer);
    palette.setColor(QPalette::Mid, c.outline);
    palette.setColor(QPalette::Dark, c.onSurfaceVariant);
    // Disabled text and buttons use the on-surface colour at 0.38 for text and 0.12 for button
    // fill. These match the style sheet's disabled QPushButton rule.
    palette.setColor(QPalette::Disabled, QPalette::Text, rgbaColor(c.onSurface, 0.38));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, rgbaColor(c.onSurface, 0.38));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, rgbaColor(c.onSurface, 0.38));
    palette.setColor(QPalette::Disabled, QPalette::Button, rgbaColor(c.onSurface, 0.12));
    return palette;
}

} // namespace

bool screensAreTransparent(ThemePack pack, bool holidayActive)
{
    const ThemePackStyle style = themePackStyle(pack);
    // The default pack has equal gradient ends, so it is transparent only while a holiday is
    // active. Each seasonal pack shown has differing ends, so those packs always are.
    return holidayActive || style.gradientTop != style.gradientBottom;
}

VeyTheme buildVeyTheme(ThemePack pack, bool holidayActive)
{
    const SchemeColors c;
    VeyTheme theme;
    theme.primary = c.primary;
    theme.transparentScreens = screensAreTransparent(pack, holidayActive);
    // Transparent lets the background layers show through the screens; otherwise plainBackground
    // is painted.
    theme.screenBackground = theme.transparentScreens ? QColor(Qt::transparent) : QColor::fromRgba(plainBackground);
    theme.palette = buildPalette(c, theme.screenBackground);

    const QString primary = rgb(c.primary);
    // The style sheet needs the keyword "transparent" here, because rgb() would drop the alpha and
    // give an opaque colour.
    const QString screenBackground = theme.transparentScreens ? QStringLiteral("transparent")
                                                              : rgb(theme.screenBackground);
    // Placeholders: %1 screen background, %2 app-bar text, %3 and %4 faint primary for hover and
    // card border, %5 primary, %6 and %7 lighter and darker primary for hover and pressed, %8 and
    // %9 disabled fill and text, %10 field fill, %11 on-surface, %12 selected nav tab.
    // QString::arg takes at most nine strings at once, so the first call fills %1 to %9 and the
    // second fills the remaining %10 to %12.
    theme.styleSheet = QStringLiteral(R"(
*[veyScreen="true"] { background: %1; }
*[veyAppBar="true"] { background: white; color: %2; border: none; }
*[veyAppBar="true"] QLabel { color: %2; background: transparent; }
*[veyAppBar="true"] QToolButton { color: %2; background: transparent; border: none; border-radius: 16px; padding: 6px; }
*[veyAppBar="true"] QToolButton:hover { background: %3; }
*[veyCard="true"] { background: white; border: 1px solid %4; border-radius: 20px; }
QPushButton { background: %5; color: white; border: none; border-radius: 16px; padding: 10px 20px; font-weight: 600; }
QPushButton:hover { background: %6; }
QPushButton:pressed { background: %7; }
QPushButton:disabled { background: %8; color: %9; }
QPushButton[flat="true"], QPushButton[veyTextButton="true"] { background: transparent; color: %5; padding: 8px 12px; }
QPushButton[flat="true"]:hover, QPushButton[veyTextButton="true"]:hover { background: %3; }
QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit {
    background: %10; border: none; border-radius: 16px; padding: 10px 14px; color: %11;
    selection-background-color: %5; selection-color: white;
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus { background: %3; }
*[veyBottomNav="true"] { background: white; border: none; }
*[veyBottomNav="true"] QToolButton { background: transparent; border: none; border-radius: 16px; padding: 6px 14px; color: %11; }
*[veyBottomNav="true"] QToolButton[veyNavSelected="true"] { background: %12; color: %5; }
QToolTip { background: %11; color: white; border: none; border-radius: 6px; padding: 4px 8px; }
)")
                           .arg(screenBackground, rgb(QColor::fromRgba(appBarForeground)), rgba(c.primary, 0.08),
                                rgba(c.primary, 0.08), primary, rgb(c.primary.lighter(112)),
                                rgb(c.primary.darker(115)), rgba(c.onSurface, 0.12), rgba(c.onSurface, 0.38))
                           .arg(rgba(c.primary, 0.04), rgb(c.onSurface), rgba(c.primary, 0.12));
    return theme;
}

} // namespace lumivra
