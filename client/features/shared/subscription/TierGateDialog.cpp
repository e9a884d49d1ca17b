/*
 * Builds the gate dialog from localized texts, filling the feature and tier names into the title
 * and body templates. Accessors read those texts back by finding the labels by object name.
 * "Upgrade plan" accepts the dialog and then emits upgradeRequested, while "Not now" only rejects.
 */
#include "features/shared/subscription/TierGateDialog.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/i18n/Localized.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "features/shared/subscription/TierOption.h"
#include "features/shared/subscription/content/TierGateContent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

constexpr QRgb kLockColor = theme_colors::platinumSand;

// findChild searches all descendants. A missing label yields null, which the accessors turn into
// an empty string.
QLabel *findLabel(const QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name));
}

} // namespace

TierGateDialog::TierGateDialog(const QString &languageCode, const QString &description, const QString &featureName,
                               SubscriptionTier requiredTier, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TierGateDialog"));
    // localized picks the record for languageCode, and tierDisplayName supplies the name used in
    // both the title and the body.
    const TierGateContent &content = localized(tierGateContent(), languageCode);
    const QString tierName = tierDisplayName(requiredTier);
    setWindowTitle(fillPlaceholders(content.title, {{QStringLiteral("feature"), featureName},
                                                    {QStringLiteral("tier"), tierName}}));
    // The width is kept between 360 and 520 px, so long texts wrap inside the word-wrapped labels
    // instead of widening the dialog.
    setMinimumWidth(360);
    setMaximumWidth(520);
    setStyleSheet(QStringLiteral("QDialog#TierGateDialog { background: white; border-radius: %1; }")
                      .arg(cssPx(theme_radius::dialog)));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme_space::page, theme_space::page, theme_space::page, theme_space::inset);
    layout->setSpacing(0);

    auto *lock = new QLabel(this);
    // A 32 px lock icon drawn at the screen's pixel ratio so it stays sharp on high-density
    // displays.
    lock->setPixmap(widgets::materialPixmap(QStringLiteral("lock"), QColor(kLockColor), 32, devicePixelRatioF()));
    layout->addWidget(lock, 0, Qt::AlignHCenter);
    layout->addSpacing(theme_space::block);

    // The title label repeats the window title just set, so titleText and the window caption
    // agree.
    auto *title = new QLabel(windowTitle(), this);
    title->setObjectName(QStringLiteral("TierGateTitle"));
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(themeStyle(QStringLiteral("color: {appBarText};")));
    layout->addWidget(title);
    layout->addSpacing(theme_space::inset);

    // Skipped entirely for an empty description. No label named TierGateDescription then exists,
    // and descriptionText returns empty.
    if (!description.isEmpty()) {
        auto *descriptionLabel = new QLabel(description, this);
        descriptionLabel->setObjectName(QStringLiteral("TierGateDescription"));
        descriptionLabel->setWordWrap(true);
        descriptionLabel->setStyleSheet(themeStyle(QStringLiteral("color: {body};")));
        layout->addWidget(descriptionLabel);
        layout->addSpacing(theme_space::block);
    }
    // The tier goes in first so that a feature name holding "{tier}" stays as written.
    auto *body = new QLabel(fillPlaceholders(content.body, {{QStringLiteral("tier"), tierName},
                                                            {QStringLiteral("feature"), featureName}}),
                            this);
    // The object names on the labels and buttons let the accessors and tests find them.
    body->setObjectName(QStringLiteral("TierGateBody"));
    body->setWordWrap(true);
    body->setStyleSheet(themeStyle(QStringLiteral("color: {body};")));
    layout->addWidget(body);
    layout->addSpacing(theme_space::section);

    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    auto *notNow = new QPushButton(content.notNow, this);
    notNow->setObjectName(QStringLiteral("TierGateNotNow"));
    notNow->setFlat(true);
    notNow->setCursor(Qt::PointingHandCursor);
    notNow->setStyleSheet(themeStyle(QStringLiteral("QPushButton { color: {brand}; border: none; padding: 8px 14px; "
                                         "font-weight: 600; }")));
    auto *upgrade = new QPushButton(content.upgradePlan, this);
    upgrade->setObjectName(QStringLiteral("TierGateUpgrade"));
    // As the default button, it is the one Enter triggers, rather than "Not now".
    upgrade->setDefault(true);
    upgrade->setCursor(Qt::PointingHandCursor);
    upgrade->setStyleSheet(themeStyle(QStringLiteral("QPushButton { background: {brand}; color: white; border: none; "
                                          "border-radius: %1; padding: 8px 18px; font-weight: 600; }"))
                               .arg(cssPx(theme_radius::pill)));
    actions->addWidget(notNow);
    actions->addWidget(upgrade);
    layout->addLayout(actions);

    connect(notNow, &QPushButton::clicked, this, &QDialog::reject);
    // accept() runs first, so the dialog is already closed with an accepted result when listeners
    // react. In the other order, the upgrade route would be pushed while the dialog is still open.
    connect(upgrade, &QPushButton::clicked, this, [this] {
        accept();
        Q_EMIT upgradeRequested();
    });
}

QString TierGateDialog::titleText() const
{
    const QLabel *label = findLabel(this, "TierGateTitle");
    return label ? label->text() : QString();
}

QString TierGateDialog::descriptionText() const
{
    const QLabel *label = findLabel(this, "TierGateDescription");
    return label ? label->text() : QString();
}

// All three accessors return the text as filled in, with the placeholders already replaced.
QString TierGateDialog::bodyText() const
{
    const QLabel *label = findLabel(this, "TierGateBody");
    return label ? label->text() : QString();
}

} // namespace lumivra
