/*
 * Lays out one rule row of the XP dialog: a bold brand-coloured bullet next to word-wrapped body
 * text. The text is also stored so that text() can return it later.
 */
#include "features/student/home/XpRule.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include <QHBoxLayout>
#include <QLabel>

namespace lumivra {

XpRule::XpRule(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setObjectName(QStringLiteral("XpRule"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(theme_space::tight, theme_space::lines, 0, theme_space::lines);
    row->setSpacing(theme_space::gap);
    auto *bullet = new QLabel(QStringLiteral("•"), this);
    bullet->setStyleSheet(themeStyle(QStringLiteral("color: {brand}; font-weight: bold;")));
    // Top alignment keeps the bullet level with the first line when the text wraps onto several
    // lines.
    row->addWidget(bullet, 0, Qt::AlignTop);
    auto *label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setStyleSheet(themeStyle(QStringLiteral("color: {body};")));
    // A stretch factor of 1 gives the label all the width that the bullet does not use.
    row->addWidget(label, 1);
}

} // namespace lumivra
