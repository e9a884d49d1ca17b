/*
 * Builds the sign-in page and runs the sign-in request. The constructor lays out an app bar and a
 * centred column holding the logo, the e-mail and password fields, links to recovery and sign-up,
 * an error line and a busy button. A click on the button and Return in the password field both
 * start submit(). submit() validates the fields, marks the screen busy, awaits the auth
 * repository's password sign-in and shows a localized message if that throws. m_busy blocks a
 * second submission while one is in flight.
 */
#include "features/auth/login/LoginScreen.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/auth/AccountFailure.h"
#include "features/auth/login/LoginForm.h"
#include "features/auth/login/content/LoginContent.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/account/FormField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Makes the branding label. It shows the bundled image scaled to 80 px high, or, if the resource
// fails to load, the app name in large bold white text.
QWidget *logo(QWidget *parent)
{
    auto *box = new QLabel(parent);
    box->setObjectName(QStringLiteral("logo"));
    const QPixmap image(QStringLiteral(":/assets/images/branding/vey_logo.png"));
    if (!image.isNull()) {
        box->setPixmap(image.scaledToHeight(80, Qt::SmoothTransformation));
    } else {
        box->setText(QStringLiteral("Lumivra"));
        box->setStyleSheet(QStringLiteral("color: white; font-size: 28px; font-weight: 800;"));
    }
    box->setAlignment(Qt::AlignCenter);
    box->setMinimumHeight(80);
    box->setContentsMargins(theme_space::page, theme_space::block, theme_space::page, theme_space::block);
    // Appends to the style sheet instead of replacing it, so the fallback text colour and size set
    // above survive next to the black rounded background.
    box->setStyleSheet(box->styleSheet()
                       + QStringLiteral("background: black; border-radius: %1;").arg(cssPx(theme_radius::dialog)));
    return box;
}

} // namespace

LoginScreen::LoginScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LoginScreen"));
    // The texts are picked from the current language once, here. Nothing in this class relabels
    // the widgets afterwards.
    const LoginContent &texts = localized(loginContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, texts.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout);

    auto *logoRow = new QHBoxLayout();
    logoRow->addStretch(1);
    logoRow->addWidget(logo(this));
    logoRow->addStretch(1);
    column->addLayout(logoRow);
    column->addSpacing(theme_space::page);

    m_email = new FormField(texts.emailLabel, this);
    // This is only a hint to on-screen keyboards. The real check happens in validateLogin during
    // submit().
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    column->addWidget(m_email);
    m_password = new FormField(texts.passwordLabel, this);
    m_password->setObscured(true);
    column->addWidget(m_password);

    auto *forgot = account_ui::textLink(texts.forgotPassword, this);
    forgot->setObjectName(QStringLiteral("forgotPasswordLink"));
    // The path must match the one that forgot_password's registerScreens binds to
    // ForgotPasswordScreen.
    connect(forgot, &QPushButton::clicked, this, [] { routerProvider().push(QStringLiteral("/forgot-password")); });
    column->addWidget(forgot, 0, Qt::AlignRight);

    m_error = new widgets::ErrorLine(this);
    column->addWidget(m_error);
    m_button = new widgets::BusyButton(texts.button, this);
    m_button->setObjectName(QStringLiteral("loginButton"));
    account_ui::styleFilled(m_button);
    // The returned Task is discarded. QCoro tasks start eagerly, so the coroutine runs on its own.
    // The m_busy check at the top of submit() stops overlapping runs from a double click or from
    // Return.
    connect(m_button, &QPushButton::clicked, this, [this] { submit(); });
    connect(m_password->edit(), &QLineEdit::returnPressed, this, [this] { submit(); });
    column->addWidget(m_button);

    auto *signup = account_ui::textLink(texts.signupLink, this);
    signup->setObjectName(QStringLiteral("signupLink"));
    connect(signup, &QPushButton::clicked, this, [] { routerProvider().push(QStringLiteral("/signup")); });
    column->addWidget(signup, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

// setBusy is the only place m_busy changes, so the guard flag and the button's busy state always
// move together.
void LoginScreen::setBusy(bool busy)
{
    m_busy = busy;
    m_button->setBusy(busy);
}

QCoro::Task<void> LoginScreen::submit()
{
    if (m_busy) {
        co_return;
    }
    // The texts are looked up again so messages follow the language that is current at submission.
    // They are held by value across the await.
    const LoginContent texts = localized(loginContent(), localeProvider().languageCode());
    const QString email = m_email->text();
    const QString password = m_password->text();
    const LoginFieldErrors errors = validateLogin(email, password, texts);
    // Both fields receive their result every time. A field that passed gets an optional with no
    // value.
    m_email->setError(errors.email);
    m_password->setError(errors.password);
    // Local validation errors return before setBusy, so the button never turns busy for them.
    if (!errors.ok()) {
        co_return;
    }
    setBusy(true);
    m_error->clearError();
    // The screen can be destroyed while the sign-in is awaited, for example when the router moves
    // on after the sign-in event. The QPointer then turns null, and the check after the await
    // keeps the code away from freed members.
    QPointer<LoginScreen> self(this);
    std::optional<QString> failure;
    try {
        // The e-mail is trimmed only here; validation above saw the untrimmed text. A successful
        // call leads to no navigation in this method.
        co_await authRepositoryProvider().signInWithPassword(email.trimmed(), password);
    } catch (...) {
        // Exceptions of any type are caught, and authFailureMessage receives the exception
        // together with texts.generalError to produce the shown text.
        failure = authFailureMessage(std::current_exception(), texts.generalError);
    }
    if (!self) {
        co_return;
    }
    // On success nothing is shown and only the busy state is cleared.
    if (failure) {
        m_error->showError(*failure);
    }
    setBusy(false);
}

} // namespace lumivra
