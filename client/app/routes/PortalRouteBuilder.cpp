/*
 * Chooses what a portal home route shows from the current profile's load state: a home screen, an
 * error label or a busy bar. rebuild runs on each change of the profile provider and swaps the
 * single child through setContent, which deletes the previous child and records what is showing.
 */
#include "app/routes/PortalRouteBuilder.h"

#include "app/routes/ScreenRegistry.h"
#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/router/content/PortalRouteContent.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace lumivra {

PortalRouteBuilder::PortalRouteBuilder(PortalRole role, RouteMatch match, QWidget *parent)
    : QWidget(parent), m_role(role), m_match(std::move(match)), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("PortalRouteBuilder"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    // A test run uses a built-in profile and never subscribes to the provider, so this home is
    // never rebuilt.
    if (m_match.queryValue(QStringLiteral("testRun")) == QStringLiteral("true")) {
        setContent(ScreenRegistry::buildHome(Profile::testRun(m_role), m_match, this), Showing::Home);
        return;
    }
    connect(&currentProfileProvider(), &Notifier::changed, this, &PortalRouteBuilder::rebuild);
    rebuild();
}

void PortalRouteBuilder::rebuild()
{
    const auto &state = currentProfileProvider().value();
    // Only while a home is already shown; a first load falls through to the progress bar.
    if (state.isLoading() && m_showing == Showing::Home) {
        return; // keep the current home while the profile reloads
    }
    if (state.hasError()) {
        m_shownProfile.reset();
        const QString prefix = localized(portalRouteContent(), localeProvider().languageCode()).couldNotLoadProfile;
        auto *text = new QLabel(prefix + state.errorMessage(), this);
        text->setObjectName(QStringLiteral("profileError"));
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        setContent(text, Showing::Failure);
        return;
    }
    if (state.hasData() && state.data()) {
        // Relies on Profile equality: a reload that brings back the same profile leaves the built
        // home in place.
        if (m_showing == Showing::Home && m_shownProfile == *state.data()) {
            return;
        }
        m_shownProfile = *state.data();
        setContent(ScreenRegistry::buildHome(*state.data(), m_match, this), Showing::Home);
        return;
    }
    // Reached while loading with no home shown yet, or when the load gave no profile.
    m_shownProfile.reset();
    auto *holder = new QWidget(this);
    auto *layout = new QVBoxLayout(holder);
    auto *progress = new QProgressBar(holder);
    // A range of 0 to 0 makes the bar an indeterminate busy indicator.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setMaximumWidth(160);
    layout->addStretch(1);
    layout->addWidget(progress, 0, Qt::AlignCenter);
    layout->addStretch(1);
    setContent(holder, Showing::Progress);
}

void PortalRouteBuilder::setContent(QWidget *content, Showing showing)
{
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = content;
    m_showing = showing;
    m_layout->addWidget(content);
}

} // namespace lumivra
