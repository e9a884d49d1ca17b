/*
 * Shows another role's portal inside a preview: a banner whose close button pops the router, a
 * frame that holds one page at a time, and a bottom bar. The constructor builds a preview profile
 * from the role and the viewer's profile. It then adds the student nav bar for students, or a row
 * of checkable buttons for roles with tabs, and shows tab 0. Taps go through tapTab, which drops
 * out-of-range indexes and asks for Platinum where a tab needs it before showTab swaps the page.
 * showTab builds the page from the tab's route through the page factory, and uses a labelled
 * fallback or a blank widget when that fails.
 */
#include "features/shared/portal_preview/PortalPreviewScreen.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/AppRoutes.h"
#include "core/router/RouterProvider.h"
#include "core/shell/content/StudentNavContent.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/portal/MessagingEntryOverride.h"
#include "core/widgets/shell/StudentNavBar.h"
#include "core/widgets/shell/StudentNavShell.h"
#include "features/onboarding/test_run/GuestProfiles.h"
#include "features/shared/subscription/TierGate.h"
#include "features/shared/portal_preview/MockMessagingScreen.h"
#include "features/shared/portal_preview/PreviewPages.h"
#include "features/shared/portal_preview/content/PortalPreviewContent.h"
#include "features/shared/portal_preview/content/PreviewBarsContent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Nullopt while the current profile provider has no data.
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
    strip->setStyleSheet(QStringLiteral("#previewBanner { background: %1; }").arg(cssColor(theme_colors::brand)));
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(theme_space::inset, theme_space::gap, theme_space::gap, theme_space::gap);
    auto *eye = new QLabel(strip);
    eye->setPixmap(widgets::materialPixmap(QStringLiteral("visibility"), Qt::white, 20, strip->devicePixelRatioF()));
    row->addWidget(eye);
    // The localized banner text gets its role placeholder filled with the role's label in the same
    // language.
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
    // Closing pops the router instead of deleting the banner or the screen directly.
    QObject::connect(close, &QToolButton::clicked, strip, [] { routerProvider().pop(); });
    row->addWidget(close);
    return strip;
}

// Only teachers and parents have standard labels. Any other role gets an empty list, and
// labels.value then gives empty button text.
QStringList barLabels(PortalRole role, const PreviewBarsContent &bars)
{
    switch (role) {
    case PortalRole::Teacher:
        return bars.teacherLabels;
    case PortalRole::Parent:
        return bars.parentLabels;
    default:
        return {};
    }
}

} // namespace

PortalPreviewScreen::PortalPreviewScreen(PortalRole role, PageFactory pages, QWidget *parent)
    : QWidget(parent), m_role(role), m_pages(std::move(pages)), m_profile(previewProfile(role, viewerProfile()))
{
    setObjectName(QStringLiteral("PortalPreviewScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(banner(role, this));
    m_frame = new QVBoxLayout();
    m_frame->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_frame, 1);

    // A non-student role with no preview tabs gets no bar at all, yet tab 0 is still shown.
    if (role == PortalRole::Student) {
        addStudentBar(layout);
    } else if (previewTabCount(role) > 0) {
        const PreviewBarsContent &bars = localized(previewBarsContent(), localeProvider().languageCode());
        addStandardBar(layout, barLabels(role, bars));
    }
    showTab(0);
}

void PortalPreviewScreen::addStandardBar(QVBoxLayout *layout, const QStringList &labels)
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("previewBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#previewBar { background: white; border-top: 1px solid %1; }"
                                      "QPushButton { border: none; padding: 10px 6px; color: %2; background: transparent; }"
                                      "QPushButton:checked { color: %3; font-weight: 700; border-top: 3px solid %3; }")
                           .arg(cssColor(theme_colors::border), cssColor(theme_colors::secondary),
                                cssColor(theme_colors::brand)));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(theme_space::gap, 0, theme_space::gap, 0);
    for (int i = 0; i < previewTabCount(m_role); ++i) {
        auto *button = new QPushButton(labels.value(i), bar);
        button->setObjectName(QStringLiteral("previewTab_%1").arg(i));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, i] {
            // Clicking the tab that is already shown toggles its button off; this checks it again
            // before tapTab decides what to show.
            m_tabButtons.value(m_tab)->setChecked(true); // the tap decides below
            tapTab(i);
        });
        row->addWidget(button, 1);
        m_tabButtons.append(button);
    }
    layout->addWidget(bar);
}

void PortalPreviewScreen::addStudentBar(QVBoxLayout *layout)
{
    const StudentNavContent &content = localized(studentNavContent(), localeProvider().languageCode());
    m_studentBar = new widgets::StudentNavBar(QStringList(content.labels.begin(), content.labels.end()), this);
    m_studentBar->setGlowShown(false);
    connect(m_studentBar, &widgets::StudentNavBar::tabTapped, this, [this](int tab) { tapTab(tab); });
    // The bar image centred in a bottom area 12 higher than the bar, as in the student shell.
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("previewStudentBarArea"));
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, theme_space::small, 0, theme_space::small);
    row->addWidget(m_studentBar, 0, Qt::AlignCenter);
    layout->addWidget(area);
}

void PortalPreviewScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_studentBar != nullptr) {
        // The student bar gets a fixed size, recomputed from this widget on every resize.
        m_studentBar->setFixedSize(widgets::StudentNavShell::barSize(this).toSize());
    }
}

QCoro::Task<void> PortalPreviewScreen::tapTab(int index)
{
    // Out-of-range taps change nothing, and that includes any tap on a role with no tabs.
    if (index < 0 || index >= previewTabCount(m_role)) {
        co_return;
    }
    // The plan check names the tab with the student content's description and label at the same
    // index, so those lists must cover every index that needs Platinum.
    if (previewTabNeedsPlatinum(m_role, index)) {
        const StudentNavContent &content = localized(studentNavContent(), localeProvider().languageCode());
        // When access is refused, the shown tab stays as it was.
        if (!checkTierAccess(this, m_profile.tier, content.descriptions.at(size_t(index)),
                             content.labels.at(size_t(index)), SubscriptionTier::Platinum)) {
            co_return;
        }
    }
    showTab(index);
}

void PortalPreviewScreen::showTab(int index)
{
    m_tab = index;
    // m_page is a QPointer, so a page already deleted elsewhere reads as null and is skipped.
    if (m_page) {
        m_frame->removeWidget(m_page);
        m_page->deleteLater();
    }
    const std::optional<QString> path = previewPagePath(m_role, index);
    QWidget *page = nullptr;
    // A tab without a route shows a centred fallback text that names the role.
    if (!path) {
        const QString language = localeProvider().languageCode();
        auto *fallback = new QLabel(fillPlaceholders(localized(portalPreviewContent(), language).fallback,
                                                     {{QStringLiteral("role"), storedName(m_role)}}),
                                    this);
        fallback->setObjectName(QStringLiteral("previewFallback"));
        fallback->setAlignment(Qt::AlignCenter);
        fallback->setWordWrap(true);
        fallback->setStyleSheet(QStringLiteral("color: %1; font-size: 15px;").arg(cssColor(theme_colors::secondary)));
        page = fallback;
    } else {
        std::optional<RouteMatch> match = matchLocation(appRoutes(), *path);
        // Only tab 0's route carries the messaging override, which opens sample messaging over
        // this screen. The QPointer makes a tap after this screen is gone do nothing.
        if (match && index == 0) {
            QPointer<PortalPreviewScreen> self(this);
            match->extra = QVariant::fromValue(MessagingEntryOverride{[self](QWidget *) {
                if (self) {
                    MockMessagingScreen::openOver(self);
                }
            }});
        }
        // No page is built when the path matches no route or when no factory was given.
        if (match && m_pages) {
            page = m_pages(m_profile, *match, this);
        }
    }
    // A blank widget keeps the frame and m_page filled, whatever failed above.
    if (page == nullptr) {
        page = new QWidget(this);
    }
    m_page = page;
    m_frame->addWidget(page, 1);
    if (QPushButton *button = m_tabButtons.value(index)) {
        button->setChecked(true);
    }
    // Leaves only the shown tab's button checked; for students the list is empty and this does
    // nothing.
    for (int i = 0; i < m_tabButtons.size(); ++i) {
        m_tabButtons[i]->setChecked(i == index);
    }
}

} // namespace lumivra
