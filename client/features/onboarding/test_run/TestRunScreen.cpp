/*
 * Builds the landing page: a title, a language selector, one filled button per test-run role, a
 * coaching link, and a login/sign-up button. A role button switches on test-run mode and then
 * opens that role's portal. The login button's text is moved onto two lines when it measures wider
 * than the card allows.
 */
#include "features/onboarding/test_run/TestRunScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/widgets/LanguageSelectorButton.h"
#include "core/widgets/account/AccountUi.h"
#include "features/onboarding/test_run/GuestProfiles.h"
#include "features/onboarding/test_run/content/TestRunContent.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace lumivra {

namespace {

// The card's column, less the button's own padding.
constexpr int kLongestOneLineButton = 330;

// Replaces the space nearest the middle with a newline; on a tie the earlier space wins because
// the comparison is strict. For "ab cd ef", size 8 and middle 4: spaces sit at 2 and 5, distances
// 2 and 1, so the result is "ab cd\nef". Text with no space comes back unchanged.
QString splitNearMiddle(const QString &text)
{
    const int middle = int(text.size()) / 2;
    int best = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(' ') && (best < 0 || std::abs(i - middle) < std::abs(best - middle))) {
            best = i;
        }
    }
    if (best < 0) {
        return text;
    }
    QString split = text;
    split[best] = QLatin1Char('\n');
    return split;
}

} // namespace

TestRunScreen::TestRunScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TestRunScreen"));
    const QString language = localeProvider().languageCode();
    const TestRunContent &texts = localized(testRunContent(), language);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, theme_space::top, 0, 0);
    QVBoxLayout *column = account_ui::centredColumn(this, layout);

    QLabel *title = account_ui::heading(texts.title, this, 26);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    QLabel *subtitle = account_ui::note(texts.subtitle, this, 15);
    subtitle->setAlignment(Qt::AlignCenter);
    column->addWidget(subtitle);
    column->addSpacing(theme_space::gap);
    auto *languageRow = new QHBoxLayout();
    languageRow->addStretch(1);
    languageRow->addWidget(new LanguageSelectorButton(this));
    languageRow->addStretch(1);
    column->addLayout(languageRow);
    column->addSpacing(theme_space::inset);

    auto *prompt = new QLabel(texts.prompt, this);
    prompt->setAlignment(Qt::AlignCenter);
    prompt->setStyleSheet(themeStyle(QStringLiteral("font-size: 15px; font-weight: 600; color: {heading};")));
    column->addWidget(prompt);
    for (PortalRole role : testRunRoles()) {
        auto *button = new QPushButton(portalRoleLabel(role, language), this);
        button->setObjectName(QStringLiteral("testRun_") + storedName(role));
        account_ui::styleFilled(button);
        // Captures only the role and calls the static startTestRun, so the handler does not depend
        // on this screen.
        connect(button, &QPushButton::clicked, this, [role] { startTestRun(role); });
        column->addWidget(button);
    }
    column->addSpacing(theme_space::gap);
    auto *coaching = account_ui::textLink(texts.coachingLink, this);
    coaching->setObjectName(QStringLiteral("coachingLink"));
    connect(coaching, &QPushButton::clicked, this, [] { routerProvider().push(QStringLiteral("/coaching")); });
    column->addWidget(coaching, 0, Qt::AlignHCenter);
    column->addStretch(1);
    auto *login = new QPushButton(texts.loginInstead, this);
    login->setObjectName(QStringLiteral("loginInstead"));
    account_ui::styleOutlined(login);
    // A push button never wraps: a long translation goes onto two lines, split at the
    // space nearest its middle, rather than being cut off at both ends.
    login->ensurePolished();
    if (QFontMetrics(login->font()).horizontalAdvance(texts.loginInstead) > kLongestOneLineButton) {
        login->setText(splitNearMiddle(texts.loginInstead));
    }
    connect(login, &QPushButton::clicked, this, [] { routerProvider().push(QStringLiteral("/login")); });
    column->addWidget(login);
}

QPushButton *TestRunScreen::roleButton(PortalRole role) const
{
    return findChild<QPushButton *>(QStringLiteral("testRun_") + storedName(role));
}

void TestRunScreen::startTestRun(PortalRole role)
{
    // Test-run mode is switched on before navigating, so the portal opens already in that mode.
    testRunActiveProvider().activate();
    routerProvider().push(testRunLocation(role));
}

} // namespace lumivra
