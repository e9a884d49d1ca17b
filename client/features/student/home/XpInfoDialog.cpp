/*
 * Builds the "What is XP?" dialog from the XP info texts for a language code. The layout runs top
 * to bottom: a large title, an intro paragraph, a bold "how" heading with its text, a bold rules
 * heading, one XpRule row per rule, and a right-aligned "Got it" button that accepts the dialog.
 * Colours are filled in through themeStyle placeholders. Radii and spacings come from the theme
 * metrics.
 */
#include "features/student/home/XpInfoDialog.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "features/student/home/XpRule.h"
#include "features/student/home/content/XpInfoContent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Headings use the theme's heading colour in bold. Body paragraphs use the body colour. Word wrap
// lets long translations stay inside the dialog's width limits.
QLabel *paragraph(const char *text, QWidget *parent, bool bold = false)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    label->setStyleSheet(bold ? themeStyle(QStringLiteral("color: {heading}; font-weight: bold;"))
                              : themeStyle(QStringLiteral("color: {body};")));
    return label;
}

} // namespace

XpInfoDialog::XpInfoDialog(const QString &languageCode, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("XpInfoDialog"));
    // The content table is keyed by std::string_view, so the UTF-8 bytes are kept in a local
    // variable for as long as the view is read.
    const QByteArray code = languageCode.toUtf8();
    const XpInfoContent &texts = xpInfoContentFor(std::string_view(code.constData(), code.size()));
    setWindowTitle(QString::fromUtf8(texts.title));
    // The width is held between 360 and 480, so wrapped paragraphs never stretch wider than 480.
    setMinimumWidth(360);
    setMaximumWidth(480);
    setStyleSheet(QStringLiteral("QDialog#XpInfoDialog { background: white; border-radius: %1; }")
                      .arg(cssPx(theme_radius::dialog)));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme_space::page, theme_space::dialogTop, theme_space::page, theme_space::inset);
    layout->setSpacing(theme_space::list);
    // The visible title reuses the window title that was set from the content above, so both
    // always show the same text.
    auto *title = new QLabel(windowTitle(), this);
    title->setObjectName(QStringLiteral("XpInfoTitle"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(themeStyle(QStringLiteral("color: {appBarText};")));
    layout->addWidget(title);
    layout->addWidget(paragraph(texts.whatIsIt, this));
    layout->addWidget(paragraph(texts.howHeading, this, true));
    layout->addWidget(paragraph(texts.howText, this));
    layout->addWidget(paragraph(texts.rulesHeading, this, true));
    auto *rules = new QVBoxLayout;
    rules->setSpacing(theme_space::lines);
    // One row is added per entry of the rules array, which XpInfoContent fixes at five.
    for (const char *rule : texts.rules) {
        rules->addWidget(new XpRule(QString::fromUtf8(rule), this));
    }
    layout->addLayout(rules);
    layout->addSpacing(theme_space::small);

    auto *actions = new QHBoxLayout;
    // The stretch pushes the button to the right edge.
    actions->addStretch(1);
    auto *gotIt = new QPushButton(QString::fromUtf8(texts.gotIt), this);
    gotIt->setObjectName(QStringLiteral("XpInfoGotIt"));
    // As the default button, it is also triggered by Enter.
    gotIt->setDefault(true);
    gotIt->setCursor(Qt::PointingHandCursor);
    gotIt->setStyleSheet(themeStyle(QStringLiteral("QPushButton { background: {brand}; color: white; border: none; "
                                        "border-radius: %1; padding: 8px 18px; font-weight: 600; }"))
                             .arg(cssPx(theme_radius::pill)));
    // Accepting closes the dialog. Callers that set WA_DeleteOnClose, such as the XP section, then
    // have it deleted.
    connect(gotIt, &QPushButton::clicked, this, &QDialog::accept);
    actions->addWidget(gotIt);
    layout->addLayout(actions);
}

} // namespace lumivra
