/*
 * Shows an agent who has just signed up the details they entered, read-only, with a note that the
 * agreement step follows. The constructor takes the pending sign-up by value and keeps it in
 * m_pending. Without one, it shows only a message asking the user to sign up again. Otherwise it
 * builds a bordered card of form rows that pair labels from the sign-up screen's texts with the
 * stored values.
 */
#include "features/onboarding/pending_agent/PendingAgentContractScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/i18n/SupportedLanguages.h"
#include "core/widgets/account/AccountUi.h"
#include "features/onboarding/pending_agent/content/PendingAgentContractContent.h"
#include "features/onboarding/signup/content/SignupContent.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace lumivra {

PendingAgentContractScreen::PendingAgentContractScreen(std::optional<PendingAgentSignup> pending, QWidget *parent)
    : QWidget(parent), m_pending(std::move(pending))
{
    setObjectName(QStringLiteral("PendingAgentContractScreen"));
    // The language is read once and used for both tables, so this screen's texts and the borrowed
    // sign-up labels always match.
    const QString language = localeProvider().languageCode();
    const PendingAgentContractContent &texts = localized(pendingAgentContractContent(), language);
    const SignupContent &labels = localized(signupContent(), language);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, texts.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 520);

    // Missing details end the layout early. No card is built, and pending() reports an empty
    // optional.
    if (!m_pending) {
        column->addWidget(account_ui::note(texts.noDetails, this, 14));
        column->addStretch(1);
        return;
    }
    column->addWidget(account_ui::heading(texts.heading, this, 20));
    column->addWidget(account_ui::note(texts.body, this, 14));
    column->addSpacing(theme_space::gap);

    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("pendingDetails"));
    // The #pendingDetails selector limits the border and background to the card itself, so child
    // labels do not inherit them. arg() fills %1 with the radius after themeStyle has handled the
    // string.
    card->setStyleSheet(themeStyle(QStringLiteral("#pendingDetails { background: white; border: 1px solid {border};"
                                       " border-radius: %1; }")).arg(cssPx(theme_radius::box)));
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(theme_space::inset, theme_space::block, theme_space::inset, theme_space::block);
    cardLayout->addWidget(account_ui::heading(texts.detailsHeading, card, 13));
    auto *form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignLeft);
    // An empty value shows as an em dash so the row stays visible. Values can be selected with the
    // mouse so they can be copied.
    const auto row = [&](const QString &label, const QString &value) {
        auto *valueLabel = new QLabel(value.isEmpty() ? QStringLiteral("—") : value, card);
        valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        valueLabel->setWordWrap(true);
        auto *name = new QLabel(label, card);
        name->setStyleSheet(themeStyle(QStringLiteral("color: {muted};")));
        form->addRow(name, valueLabel);
    };
    row(labels.nameLabel, m_pending->displayName);
    row(labels.emailLabel, m_pending->email);
    // agentCode is optional; when it is absent it becomes an empty string and so shows as a dash.
    row(labels.agentCodeLabel, m_pending->agentCode.value_or(QString()));
    row(labels.bankAccountLabel, m_pending->bankAccountNumber);
    row(labels.achDetailsLabel, m_pending->achDetails);
    row(labels.taxNumberLabel, m_pending->taxNumber);
    // The language is stored as a code and shown through localeDisplayName. Its row label comes
    // from this screen's own texts rather than from the sign-up table.
    row(texts.languageLabel, localeDisplayName(m_pending->language));
    cardLayout->addLayout(form);
    column->addWidget(card);
    column->addStretch(1);
}

} // namespace lumivra
