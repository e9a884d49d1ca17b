#include "features/shared/portal_preview/PortalPreviewScreen.h"

#include "app/routes/ScreenRegistry.h"
#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/AppRoutes.h"
#include "core/router/RouterProvider.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/kit/ModalDialog.h"
#include "features/onboarding/test_run/GuestProfiles.h"
#include "core/widgets/portal/MessagingEntryOverride.h"
#include "features/shared/portal_preview/MockMessagingScreen.h"
#include "features/shared/portal_preview/PreviewPages.h"
#include "features/shared/portal_preview/content/PortalPreviewContent.h"
#include "features/shared/portal_preview/content/PreviewBarsContent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

std::optional<Profile> viewerProfile()
{
    const auto &value = currentProfileProvider().value();
    if (value.hasData()) {
        return value.data();
    }
    return std::nullopt;
}

QWidget *banner(PortalRole role, QWidget *parent)
{
    const QString language = localeProvider().languageCode();
    auto *strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("previewBanner"));
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("#previewBanner { background: #0284C7; }"));
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(16, 8, 8, 8);
    auto *eye = new QLabel(strip);
    eye->setPixmap(widgets::materialPixmap(QStringLiteral("visibility"), Qt::white, 20, strip->devicePixelRatioF()));
    row->addWidget(eye);
    auto *text = new QLabel(fillPlaceholders(localized(portalPreviewContent(), language).banner,
                                             {{QStringLiteral("role"), portalRoleLabel(role, language)}}),
                            strip);
    text->setObjectName(QStringLiteral("previewBannerText"));
    text->setStyleSheet(QStringLiteral("color: white; font-weight: 700;"));
    row->addWidget(text, 1);
    auto *close = new QToolButton(strip);
    close->setObjectName(QStringLiteral("closePreview"));
    close->setIcon(widgets::materialIcon(QStringLiteral("close"), Qt::white, 18));
    close->setAutoRaise(true);
    QObject::connect(close, &QToolButton::clicked, strip, [] { routerProvider().pop(); });
    row->addWidget(close);
    return strip;
}

QStringList barLabels(PortalRole role, const PreviewBarsContent &bars)
{
    switch (role) {
    case PortalRole::Student:
        return bars.studentLabels;
    case PortalRole::Teacher:
        return bars.teacherLabels;
    case PortalRole::Parent:
        return bars.parentLabels;
    default:
        return {};
    }
}

} // namespace

PortalPreviewScreen::PortalPreviewScreen(PortalRole role, QWidget *parent)
    : QWidget(parent), m_role(role), m_profile(previewProfile(role, viewerProfile()))
{
    setObjectName(QStringLiteral("PortalPreviewScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(banner(role, this));
    m_frame = new QVBoxLayout();
    m_frame->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_frame, 1);

    const int tabs = previewTabCount(role);
    if (tabs > 0) {
        const PreviewBarsContent &bars = localized(previewBarsContent(), localeProvider().languageCode());
        const QStringList labels = barLabels(role, bars);
        auto *bar = new QWidget(this);
        bar->setObjectName(QStringLiteral("previewBar"));
        bar->setAttribute(Qt::WA_StyledBackground);
        bar->setStyleSheet(QStringLiteral(
            "#previewBar { background: white; border-top: 1px solid #E2E8F0; }"
            "QPushButton { border: none; padding: 10px 6px; color: #475569; background: transparent; }"
            "QPushButton:checked { color: #0284C7; font-weight: 700; border-top: 3px solid #0284C7; }"));
        auto *row = new QHBoxLayout(bar);
        row->setContentsMargins(8, 0, 8, 0);
        for (int i = 0; i < tabs; ++i) {
            auto *button = new QPushButton(labels.value(i), bar);
            button->setObjectName(QStringLiteral("previewTab_%1").arg(i));
            button->setCheckable(true);
            button->setCursor(Qt::PointingHandCursor);
            connect(button, &QPushButton::clicked, this, [this, i] {
                m_tabButtons.value(m_tab)->setChecked(true); // the tap decides below
                tapTab(i);
            });
            row->addWidget(button, 1);
            m_tabButtons.append(button);
        }
        layout->addWidget(bar);
    }
    showTab(0);
}

QCoro::Task<void> PortalPreviewScreen::tapTab(int index)
{
    if (index < 0 || index >= previewTabCount(m_role)) {
        co_return;
    }
    if (!previewTabAllowed(m_role, index, m_profile.tier)) {
        const PreviewBarsContent bars = localized(previewBarsContent(), localeProvider().languageCode());
        const QString title = fillPlaceholders(bars.gateTitle, {{QStringLiteral("feature"), bars.studentLabels.value(index)}});
        const QStringList buttons{bars.gateNotNow, bars.gateUpgrade};
        QPointer<PortalPreviewScreen> self(this);
        const int choice = co_await widgets::showModalDialog(this, title, bars.studentDescriptions.value(index), buttons);
        if (self && choice == 1) {
            routerProvider().push(QStringLiteral("/upgrade-plan"));
        }
        co_return;
    }
    showTab(index);
}

void PortalPreviewScreen::showTab(int index)
{
    m_tab = index;
    if (m_page) {
        m_frame->removeWidget(m_page);
        m_page->deleteLater();
    }
    const std::optional<QString> path = previewPagePath(m_role, index);
    QWidget *page = nullptr;
    if (!path) {
        const QString language = localeProvider().languageCode();
        auto *fallback = new QLabel(fillPlaceholders(localized(portalPreviewContent(), language).fallback,
                                                     {{QStringLiteral("role"), storedName(m_role)}}),
                                    this);
        fallback->setObjectName(QStringLiteral("previewFallback"));
        fallback->setAlignment(Qt::AlignCenter);
        fallback->setWordWrap(true);
        fallback->setStyleSheet(QStringLiteral("color: #475569; font-size: 15px;"));
        page = fallback;
    } else {
        std::optional<RouteMatch> match = matchLocation(appRoutes(), *path);
        if (match && index == 0) {
            QPointer<PortalPreviewScreen> self(this);
            match->extra = QVariant::fromValue(MessagingEntryOverride{[self](QWidget *) {
                if (self) {
                    MockMessagingScreen::openOver(self);
                }
            }});
            page = ScreenRegistry::buildHome(m_profile, *match, this);
        } else if (match) {
            page = ScreenRegistry::buildScreen(*match, this);
        }
    }
    if (page == nullptr) {
        page = new QWidget(this);
    }
    m_page = page;
    m_frame->addWidget(page, 1);
    if (QPushButton *button = m_tabButtons.value(index)) {
        button->setChecked(true);
    }
    for (int i = 0; i < m_tabButtons.size(); ++i) {
        m_tabButtons[i]->setChecked(i == index);
    }
}

} // namespace lumivra
