/*
 * Builds two portal blocks. SettingsGroup is an optional upper-cased heading over a white rounded
 * card that takes the given rows and separates them with one-pixel dividers. HomeSectionHeader is
 * a bold 18px title. Each keeps its title's colour tied to whether a holiday pack is active,
 * running its recolouring lambda once at construction and handing it to onBackdropChange.
 */
#include "core/widgets/portal/SettingsGroup.h"

#include "core/state/ProviderRegistry.h"
#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/theme/ThemeProviders.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>

namespace lumivra::widgets {

SettingsGroup::SettingsGroup(const QString &title, const QList<QWidget *> &rows, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SettingsGroup"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(theme_space::gap);
    // With an empty title there is no heading, only the card.
    if (!title.isEmpty()) {
        auto *heading = new QLabel(title.toUpper(), this);
        heading->setObjectName(QStringLiteral("SettingsGroupTitle"));
        QFont font = heading->font();
        font.setBold(true);
        font.setPixelSize(12);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        heading->setFont(font);
        // Grey on the plain page, white over a holiday scene (and after one arrives).
        const auto follow = [heading] {
            // When no holiday provider is registered, the group reads as having no holiday instead
            // of querying a provider that is not there.
            const bool holiday = ProviderRegistry::exists("holidayPack") && holidayPackProvider().value().has_value();
            heading->setStyleSheet(holiday ? QStringLiteral("color: white; padding-left: 4px;")
                                           : themeStyle(QStringLiteral("color: {muted}; padding-left: 4px;")));
        };
        follow();
        onBackdropChange(heading, follow);
        layout->addWidget(heading);
    }
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("SettingsCard"));
    card->setStyleSheet(QStringLiteral("QFrame#SettingsCard { background: white; border-radius: %1; }")
                            .arg(cssPx(theme_radius::panel)));
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, theme_space::tight, 0, theme_space::tight);
    cardLayout->setSpacing(0);
    for (int index = 0; index < rows.size(); ++index) {
        // A divider goes before every row but the first, so three rows get two dividers.
        if (index > 0) {
            auto *divider = new QFrame(card);
            divider->setFixedHeight(1);
            // The left margin indents the line from the card's edge.
            divider->setStyleSheet(themeStyle(QStringLiteral("background: {border}; margin-left: 56px;")));
            cardLayout->addWidget(divider);
        }
        // The card becomes the rows' parent, so they are deleted with the group.
        rows[index]->setParent(card);
        cardLayout->addWidget(rows[index]);
    }
    layout->addWidget(card);
}

HomeSectionHeader::HomeSectionHeader(const QString &title, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HomeSectionHeader"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, theme_space::gap, 0, theme_space::tight);
    auto *label = new QLabel(title, this);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(18);
    label->setFont(font);
    layout->addWidget(label);
    // White over a holiday scene (and after one arrives), the page's text colour otherwise.
    const auto follow = [label] {
        const bool holiday = ProviderRegistry::exists("holidayPack") && holidayPackProvider().value().has_value();
        QPalette palette = label->palette();
        // The non-holiday colour comes from the application palette, not the label's own, so an
        // earlier white setting is undone.
        palette.setColor(QPalette::WindowText, holiday ? QColor(Qt::white) : QApplication::palette().color(QPalette::WindowText));
        label->setPalette(palette);
        // A soft shadow keeps the white text legible where the scene turns light (snow).
        if (holiday) {
            // A new shadow is made on each holiday pass; setGraphicsEffect deletes the label's
            // previous effect, so shadows do not pile up.
            auto *shadow = new QGraphicsDropShadowEffect(label);
            shadow->setBlurRadius(8);
            shadow->setOffset(0, 1);
            shadow->setColor(QColor(0, 0, 0, 170));
            label->setGraphicsEffect(shadow);
        } else {
            // Passing null removes and deletes the shadow.
            label->setGraphicsEffect(nullptr);
        }
    };
    follow();
    onBackdropChange(label, follow);
}

} // namespace lumivra::widgets
