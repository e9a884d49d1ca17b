/*
 * Expands colour placeholders in Qt style sheets into CSS colour text, taken from the named
 * colours. Translucent "{name@alpha}" forms are expanded first, one match at a time, and then
 * every plain "{name}" is replaced throughout.
 */
#include "core/theme/ThemeColors.h"

#include <QHash>
#include <QRegularExpression>

namespace lumivra {

QString themeStyle(QString styleSheet)
{
    // Built once on the first call. The keys keep their braces so they can be replaced as plain
    // text. Only names listed here are expanded; a placeholder missing from this table, such as
    // "{nearBlack}", stays in the text unchanged.
    static const QHash<QString, QRgb> colors{
        {QStringLiteral("{brand}"), theme_colors::brand},
        {QStringLiteral("{brandPale}"), theme_colors::brandPale},
        {QStringLiteral("{brandWash}"), theme_colors::brandWash},
        {QStringLiteral("{appBarText}"), theme_colors::appBarText},
        {QStringLiteral("{heading}"), theme_colors::heading},
        {QStringLiteral("{headingSoft}"), theme_colors::headingSoft},
        {QStringLiteral("{ink}"), theme_colors::ink},
        {QStringLiteral("{body}"), theme_colors::body},
        {QStringLiteral("{secondary}"), theme_colors::secondary},
        {QStringLiteral("{muted}"), theme_colors::muted},
        {QStringLiteral("{faint}"), theme_colors::faint},
        {QStringLiteral("{borderStrong}"), theme_colors::borderStrong},
        {QStringLiteral("{border}"), theme_colors::border},
        {QStringLiteral("{neutralBorder}"), theme_colors::neutralBorder},
        {QStringLiteral("{surfaceSoft}"), theme_colors::surfaceSoft},
        {QStringLiteral("{surfacePale}"), theme_colors::surfacePale},
        {QStringLiteral("{white}"), theme_colors::white},
        {QStringLiteral("{danger}"), theme_colors::danger},
        {QStringLiteral("{success}"), theme_colors::success},
        {QStringLiteral("{warningPale}"), theme_colors::warningPale},
        {QStringLiteral("{warningText}"), theme_colors::warningText},
        {QStringLiteral("{alertOrange}"), theme_colors::alertOrange},
        {QStringLiteral("{star}"), theme_colors::star},
        {QStringLiteral("{platinumSand}"), theme_colors::platinumSand},
        {QStringLiteral("{platinumText}"), theme_colors::platinumText},
        {QStringLiteral("{tileGreen}"), theme_colors::tileGreen},
        {QStringLiteral("{tileOrange}"), theme_colors::tileOrange},
        {QStringLiteral("{tileDeepOrange}"), theme_colors::tileDeepOrange},
        {QStringLiteral("{tileDeepPurple}"), theme_colors::tileDeepPurple},
        {QStringLiteral("{tileViolet}"), theme_colors::tileViolet},
        {QStringLiteral("{tilePink}"), theme_colors::tilePink},
        {QStringLiteral("{tileTeal}"), theme_colors::tileTeal},
        {QStringLiteral("{greyMid}"), theme_colors::greyMid},
        {QStringLiteral("{grey600}"), theme_colors::grey600},
        {QStringLiteral("{grey800}"), theme_colors::grey800},
        {QStringLiteral("{tierBronze}"), theme_colors::tierBronze},
        {QStringLiteral("{tierBronzeLight}"), theme_colors::tierBronzeLight},
        {QStringLiteral("{tierBronzeDark}"), theme_colors::tierBronzeDark},
        {QStringLiteral("{tierSilver}"), theme_colors::tierSilver},
        {QStringLiteral("{tierSilverLight}"), theme_colors::tierSilverLight},
        {QStringLiteral("{tierSilverDark}"), theme_colors::tierSilverDark},
        {QStringLiteral("{tierSilverBadge}"), theme_colors::tierSilverBadge},
        {QStringLiteral("{tierSilverBadgeDark}"), theme_colors::tierSilverBadgeDark},
        {QStringLiteral("{tierGold}"), theme_colors::tierGold},
        {QStringLiteral("{tierGoldLight}"), theme_colors::tierGoldLight},
        {QStringLiteral("{tierGoldDark}"), theme_colors::tierGoldDark},
        {QStringLiteral("{tierGoldBadge}"), theme_colors::tierGoldBadge},
        {QStringLiteral("{tierPlatinum}"), theme_colors::tierPlatinum},
        {QStringLiteral("{tierPlatinumLight}"), theme_colors::tierPlatinumLight},
        {QStringLiteral("{tierPlatinumDark}"), theme_colors::tierPlatinumDark},
        {QStringLiteral("{tierPlatinumBadge}"), theme_colors::tierPlatinumBadge},
        {QStringLiteral("{tierPlatinumBadgeBlue}"), theme_colors::tierPlatinumBadgeBlue},
        {QStringLiteral("{tierFree}"), theme_colors::tierFree},
        {QStringLiteral("{tierFreeLight}"), theme_colors::tierFreeLight},
        {QStringLiteral("{tierFreeDark}"), theme_colors::tierFreeDark},
        {QStringLiteral("{medalGold}"), theme_colors::medalGold},
        {QStringLiteral("{medalSilver}"), theme_colors::medalSilver},
        {QStringLiteral("{xpOrbLight}"), theme_colors::xpOrbLight},
        {QStringLiteral("{xpOrb}"), theme_colors::xpOrb},
        {QStringLiteral("{xpOrbDark}"), theme_colors::xpOrbDark},
        {QStringLiteral("{successText}"), theme_colors::successText},
        {QStringLiteral("{successPale}"), theme_colors::successPale},
        {QStringLiteral("{dangerPale}"), theme_colors::dangerPale},
        {QStringLiteral("{headingBlue}"), theme_colors::headingBlue},
        {QStringLiteral("{black}"), theme_colors::black},
        {QStringLiteral("{attentionWash}"), theme_colors::attentionWash},
        {QStringLiteral("{attentionBorder}"), theme_colors::attentionBorder},
        {QStringLiteral("{attentionBorderSoft}"), theme_colors::attentionBorderSoft},
        {QStringLiteral("{attentionIcon}"), theme_colors::attentionIcon},
        {QStringLiteral("{attentionHeading}"), theme_colors::attentionHeading},
        {QStringLiteral("{swatchBlue}"), theme_colors::swatchBlue},
        {QStringLiteral("{swatchPurple}"), theme_colors::swatchPurple},
        {QStringLiteral("{stickerOutline}"), theme_colors::stickerOutline},
    };
    // Without a brace there is nothing to expand, and the text is returned as given.
    if (!styleSheet.contains(QLatin1Char('{'))) {
        return styleSheet;
    }
    // "{name@alpha}": the named colour see-through, alpha as cssRgba takes it.
    static const QRegularExpression translucent(QStringLiteral(R"(\{(\w+)@([0-9.]+)\})"));
    // Matching restarts from the beginning after each replacement because the replacement shifts
    // the later text. The loop ends because neither "rgba(...)" nor "transparent" contains a
    // brace, so each pass removes one match for good.
    for (auto match = translucent.match(styleSheet); match.hasMatch(); match = translucent.match(styleSheet)) {
        // The captured name lacks braces, so they are added back to form the table key.
        const auto color = colors.constFind(QLatin1Char('{') + match.captured(1) + QLatin1Char('}'));
        // The assertion stops only debug builds; in other builds an unknown name becomes
        // "transparent".
        Q_ASSERT_X(color != colors.constEnd(), "themeStyle", "an unknown colour name");
        // The alpha string is passed through as a number; one the pattern accepts but that does
        // not parse, such as "1.2.3", becomes 0, which is fully transparent.
        const QString value = color == colors.constEnd() ? QStringLiteral("transparent")
                                                         : cssRgba(color.value(), match.captured(2).toDouble());
        // The replacement uses the match's own position and length, so identical placeholders
        // elsewhere wait for their own passes.
        styleSheet.replace(match.capturedStart(), match.capturedLength(), value);
    }
    // The closing brace keeps keys from matching inside one another: "{tierSilver}" is not found
    // within "{tierSilverLight}", so the hash's unordered iteration gives the same result in any
    // order.
    for (auto it = colors.constBegin(); it != colors.constEnd(); ++it) {
        styleSheet.replace(it.key(), cssColor(it.value()));
    }
    return styleSheet;
}

} // namespace lumivra
