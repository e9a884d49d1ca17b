#pragma once

#include <QColor>
#include <QString>

namespace lumivra {

// The interface's named colours. Screens use these names (or the palette of
// VeyTheme), never colour literals of their own.
namespace theme_colors {
inline constexpr QRgb brand = 0xFF0284C7;            // buttons, links, the current tab, banners
inline constexpr QRgb brandPale = 0xFFE0F2FE;        // a highlighted row or tile on white
inline constexpr QRgb brandWash = 0xFFF0F9FF;        // a brand-tinted background
inline constexpr QRgb appBarText = 0xFF0C4A6E;       // dark blue titles
inline constexpr QRgb heading = 0xFF0F172A;          // headings and strong text
inline constexpr QRgb headingSoft = 0xFF1E293B;
inline constexpr QRgb ink = 0xFF111827;
inline constexpr QRgb body = 0xFF334155;             // running text
inline constexpr QRgb secondary = 0xFF475569;        // secondary text
inline constexpr QRgb muted = 0xFF64748B;            // hints, captions, grey icons
inline constexpr QRgb faint = 0xFF94A3B8;            // disabled text
inline constexpr QRgb borderStrong = 0xFFCBD5E1;     // field borders
inline constexpr QRgb border = 0xFFE2E8F0;           // dividers and card borders
inline constexpr QRgb neutralBorder = 0xFFE5E7EB;
inline constexpr QRgb surfaceSoft = 0xFFF1F5F9;      // pressed rows, chips
inline constexpr QRgb surfacePale = 0xFFF8FAFC;      // page sections
inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb danger = 0xFFDC2626;           // errors and destructive actions
inline constexpr QRgb success = 0xFF16A34A;          // done, paid, signed
inline constexpr QRgb warningPale = 0xFFFEF3C7;      // the amber sample strip
inline constexpr QRgb warningText = 0xFF92400E;
inline constexpr QRgb alertOrange = 0xFFEA580C;      // pending amounts
inline constexpr QRgb star = 0xFFFACC15;
inline constexpr QRgb platinumSand = 0xFFF8CE87;     // platinum highlights
inline constexpr QRgb platinumText = 0xFF92610A;
inline constexpr QRgb tileGreen = 0xFF4CAF50;        // tile colours
inline constexpr QRgb tileOrange = 0xFFFF9800;
inline constexpr QRgb tileDeepOrange = 0xFFFF5722;
inline constexpr QRgb tileDeepPurple = 0xFF673AB7;
inline constexpr QRgb tileViolet = 0xFF7C3AED;
inline constexpr QRgb tilePink = 0xFFDB2777;
inline constexpr QRgb tileTeal = 0xFF0D9488;
inline constexpr QRgb greyMid = 0xFF9E9E9E;
inline constexpr QRgb grey600 = 0xFF757575;
inline constexpr QRgb grey800 = 0xFF424242;
inline constexpr QRgb tierBronze = 0xFFCD7F32;       // tier and medal colours
inline constexpr QRgb tierBronzeLight = 0xFFE0A264;
inline constexpr QRgb tierBronzeDark = 0xFF8B4513;
inline constexpr QRgb tierSilver = 0xFFA6ACAF;
inline constexpr QRgb tierSilverLight = 0xFFE8EAED;
inline constexpr QRgb tierSilverDark = 0xFF8A9199;
inline constexpr QRgb tierSilverBadge = 0xFFBDC3C7;
inline constexpr QRgb tierSilverBadgeDark = 0xFF7F8C8D;
inline constexpr QRgb tierGold = 0xFFD4AC0D;
inline constexpr QRgb tierGoldLight = 0xFFFFE066;
inline constexpr QRgb tierGoldDark = 0xFFBF8A0B;
inline constexpr QRgb tierGoldBadge = 0xFFF1C40F;
inline constexpr QRgb tierPlatinum = 0xFF8E44AD;
inline constexpr QRgb tierPlatinumLight = 0xFFC084FC;
inline constexpr QRgb tierPlatinumDark = 0xFF6B21A8;
inline constexpr QRgb tierPlatinumBadge = 0xFFE5E4E2;
inline constexpr QRgb tierPlatinumBadgeBlue = 0xFF3498DB;
inline constexpr QRgb tierFree = 0xFF3B82F6;
inline constexpr QRgb tierFreeLight = 0xFF60A5FA;
inline constexpr QRgb tierFreeDark = 0xFF1D4ED8;
inline constexpr QRgb medalGold = 0xFFFFD700;
inline constexpr QRgb medalSilver = 0xFFC0C0C0;
inline constexpr QRgb xpOrbLight = 0xFFBBF7D0;       // the XP orb
inline constexpr QRgb xpOrb = 0xFF22C55E;
inline constexpr QRgb xpOrbDark = 0xFF15803D;
inline constexpr QRgb successText = 0xFF166534;     // dark green texts
inline constexpr QRgb successPale = 0xFFDCFCE7;     // a right answer's fill
inline constexpr QRgb dangerPale = 0xFFFEE2E2;      // a wrong answer's fill
inline constexpr QRgb headingBlue = 0xFF1D4ED8;     // bold blue headings in lessons
inline constexpr QRgb black = 0xFF000000;           // behind a video
inline constexpr QRgb attentionWash = 0xFFFFFBEB;   // a card that asks for an answer
inline constexpr QRgb attentionBorder = 0xFFFCD34D;
inline constexpr QRgb attentionBorderSoft = 0xFFFDE68A;
inline constexpr QRgb attentionIcon = 0xFFB45309;   // also "waiting" texts
inline constexpr QRgb attentionHeading = 0xFF78350F;
inline constexpr QRgb swatchBlue = 0xFF2563EB;      // the picture-it colours
inline constexpr QRgb swatchPurple = 0xFF9333EA;
inline constexpr QRgb nearBlack = 0xDE000000; // 87 % black
inline constexpr QRgb stickerOutline = 0xFF2B2B2B;  // the phonics screens' sticker outlines and shadows
inline constexpr QRgb gameMemory = 0xFF4ECDC4;      // the phonics games' menu cards
inline constexpr QRgb gameSort = 0xFFFF9F45;
inline constexpr QRgb gameBuilder = 0xFFFF6FA0;
inline constexpr QRgb cardBack = 0xFF2196F3;        // a face-down game card
inline constexpr QRgb cardFace = 0xFFBBDEFB;        // a face-up game card
inline constexpr QRgb cardMatched = 0xFFC8E6C9;     // a matched game card
} // namespace theme_colors

// "#RRGGBB" of a named colour, for style sheets.
inline QString cssColor(QRgb rgb) { return QColor::fromRgb(rgb).name(QColor::HexRgb).toUpper(); }

// "rgba(r,g,b,alpha)" of a named colour, for style sheets; `alpha` as a style
// sheet reads it: up to 1 an opacity (0.12), above 1 out of 255 (160).
inline QString cssRgba(QRgb rgb, double alpha)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb)).arg(alpha);
}

// A style sheet with every "{name}" of a named colour replaced by its "#RRGGBB",
// and every "{name@alpha}" by its cssRgba(colour, alpha).
QString themeStyle(QString styleSheet);

} // namespace lumivra
