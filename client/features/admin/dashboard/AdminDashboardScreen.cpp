/*
 * Builds the administrator's home screen: a title bar above a scroll area whose centred content
 * grid holds the counters card and three sections of action tiles. The constructor creates the
 * sections through section and tile, which record the headers, paths and tiles for later lookup.
 * arrange then places the four blocks in one column. resizeEvent switches between one and two
 * columns at kTwoColumnWidth. followBackdrop restyles the section headers whenever the theme or
 * holiday pack changes.
 */
#include "features/admin/dashboard/AdminDashboardScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemePackNotifier.h"
#include "core/theme/ThemeProviders.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/SettingsGroup.h"
#include "features/admin/dashboard/AdminCountersCard.h"
#include "features/admin/dashboard/AdminTitleBar.h"
#include "features/admin/dashboard/content/AdminDashboardContent.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Maximum widths of the content in one- and two-column layout. The stretches on either side centre
// it within the canvas.
constexpr int kOneColumnMaxWidth = 560;
constexpr int kTwoColumnMaxWidth = 1120;

// Tile colours per tool. All bulk e-mail tiles for people share kEmailColor, and the two school
// e-mail tiles share kSchoolEmailColor.
constexpr QRgb kAnalyticsColor = theme_colors::tileViolet;
constexpr QRgb kCoachingColor = theme_colors::tilePink;
constexpr QRgb kEmailColor = theme_colors::brand;
constexpr QRgb kSchoolEmailColor = theme_colors::tileTeal;
constexpr QRgb kAgentsColor = theme_colors::alertOrange;
constexpr QRgb kPreviewColor = theme_colors::success;

} // namespace

AdminDashboardScreen::AdminDashboardScreen(const Profile &profile, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AdminDashboardScreen"));
    const AdminDashboardContent &texts = localized(adminDashboardContent(), localeProvider().languageCode());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleBar = new AdminTitleBar(profile, this);
    layout->addWidget(m_titleBar);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("adminScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Transparent, so the season's backdrop shows around the cards.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, #adminCanvas { background: transparent; }"));
    auto *canvas = new QWidget(scroll);
    canvas->setObjectName(QStringLiteral("adminCanvas"));
    auto *centring = new QHBoxLayout(canvas);
    centring->setContentsMargins(theme_space::section, theme_space::section, theme_space::section, theme_space::wide);
    m_content = new QWidget(canvas);
    m_content->setObjectName(QStringLiteral("adminContent"));
    // Starts in the one-column width; arrange changes it when the layout switches.
    m_content->setMaximumWidth(kOneColumnMaxWidth);
    m_grid = new QGridLayout(m_content);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(theme_space::wide);
    m_grid->setVerticalSpacing(theme_space::inset);
    centring->addStretch(1);
    // The weight of 100 against the side stretches of 1 lets the content take almost all the width
    // up to its maximum. Only the leftover space centres it.
    centring->addWidget(m_content, 100);
    centring->addStretch(1);
    scroll->setWidget(canvas);
    scroll->viewport()->setAutoFillBackground(false);
    layout->addWidget(scroll, 1);

    // The counters card is parented to m_content but is placed in the grid only by arrange.
    m_counters = new AdminCountersCard(m_content);

    // The four per-role e-mail tiles share this subtitle. Their paths end in "?tier=true", while
    // the school tiles' paths do not.
    const QString byType = texts.emailStudentsSubtitle;
    m_analytics = section(texts.analytics,
                          {tile(texts.downloads, texts.downloadsSubtitle, QStringLiteral("bar_chart"), kAnalyticsColor,
                                QStringLiteral("/admin/analytics")),
                           tile(texts.coachingPurchases, texts.coachingPurchasesSubtitle, QStringLiteral("school"),
                                kCoachingColor, QStringLiteral("/admin/coaching"))});
    m_bulkEmail = section(
        texts.bulkEmail,
        {tile(texts.emailSubscribers, texts.emailSubscribersSubtitle, QStringLiteral("campaign"), kEmailColor,
              QStringLiteral("/admin/email/subscribers")),
         tile(texts.emailStudents, byType, QStringLiteral("face"), kEmailColor,
              QStringLiteral("/admin/email/student?tier=true")),
         tile(texts.emailParents, byType, QStringLiteral("family_restroom"), kEmailColor,
              QStringLiteral("/admin/email/parent?tier=true")),
         tile(texts.emailAgents, byType, QStringLiteral("support_agent"), kEmailColor,
              QStringLiteral("/admin/email/agent?tier=true")),
         tile(texts.emailTeachers, byType, QStringLiteral("person"), kEmailColor,
              QStringLiteral("/admin/email/teacher?tier=true")),
         tile(texts.emailSchools, texts.emailSchoolsSubtitle, QStringLiteral("apartment"), kSchoolEmailColor,
              QStringLiteral("/admin/email/school")),
         tile(texts.emailOneSchool, texts.emailOneSchoolSubtitle, QStringLiteral("mail"), kSchoolEmailColor,
              QStringLiteral("/admin/email/schools-list"))});
    m_management = section(texts.management,
                           {tile(texts.manageAgents, texts.manageAgentsSubtitle, QStringLiteral("groups"), kAgentsColor,
                                 QStringLiteral("/admin/agents")),
                            tile(texts.previewPortals, texts.previewPortalsSubtitle, QStringLiteral("visibility"),
                                 kPreviewColor, QStringLiteral("/agent/demo"))});
    // m_arranged is still false, so this first call always places the blocks, even though
    // twoColumns equals the default m_twoColumns.
    arrange(false);

    // Section titles sit straight on the backdrop: white over holiday scenes and seasonal gradients.
    followBackdrop();
    // Both signals call followBackdrop, so the headers follow any change of either pack after
    // construction.
    connect(&themePackProvider(), &ThemePackNotifier::changed, this, &AdminDashboardScreen::followBackdrop);
    connect(&holidayPackProvider(), &HolidayPackNotifier::changed, this, &AdminDashboardScreen::followBackdrop);
}

void AdminDashboardScreen::followBackdrop()
{
    // The backdrop counts as a scene while any holiday pack is set or the theme pack is not the
    // default. Only then are the titles white.
    const bool onScene =
        holidayPackProvider().value().has_value() || themePackProvider().value() != ThemePack::defaultPack;
    const QColor color = onScene ? QColor(Qt::white) : QColor(theme_colors::appBarText);
    for (QWidget *header : std::as_const(m_sectionHeaders)) {
        header->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(color.name()));
        if (onScene) {
            // A soft shadow keeps white titles readable over the light parts of a scene.
            auto *shadow = new QGraphicsDropShadowEffect(header);
            shadow->setBlurRadius(8);
            shadow->setOffset(0, 1);
            shadow->setColor(QColor(0, 0, 0, 140));
            header->setGraphicsEffect(shadow);
        } else {
            // Removing the effect deletes the shadow from an earlier scene.
            header->setGraphicsEffect(nullptr);
        }
    }
}

widgets::ActionTile *AdminDashboardScreen::tile(const QString &title, const QString &subtitle, const QString &icon,
                                                QRgb color, const QString &path)
{
    // The lambda captures the path by value, so each tile pushes its own route when clicked.
    auto *action = new widgets::ActionTile(title, icon, [path] { routerProvider().push(path); }, QColor(color),
                                           subtitle, m_content);
    // The path is also stored as a widget property, which lets the tile be matched to its route
    // from the widget alone.
    action->setProperty("path", path);
    // m_tiles serves tileFor. m_tilePaths keeps creation order, which is the top-to-bottom order
    // within each section.
    m_tiles.insert(path, action);
    m_tilePaths.append(path);
    return action;
}

QWidget *AdminDashboardScreen::section(const QString &title, const QList<widgets::ActionTile *> &tiles)
{
    // Each section is one block: a header followed by its tiles. The tiles were created under
    // m_content and are moved into the block here.
    auto *block = new QWidget(m_content);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(widgets::ActionTile::kSpacing);
    // The header is remembered so that followBackdrop can recolour it later.
    auto *header = new widgets::HomeSectionHeader(title, block);
    m_sectionHeaders.append(header);
    column->addWidget(header);
    for (widgets::ActionTile *action : tiles) {
        action->setParent(block);
        column->addWidget(action);
    }
    return block;
}

void AdminDashboardScreen::arrange(bool twoColumns)
{
    // Resizes that stay on the same side of the threshold do nothing, which avoids rebuilding the
    // grid on every resize event.
    if (m_arranged && twoColumns == m_twoColumns) {
        return;
    }
    m_arranged = true;
    m_twoColumns = twoColumns;
    // All four blocks are taken out first, so each is added back exactly once in its new cell.
    for (QWidget *block : {static_cast<QWidget *>(m_counters), m_analytics, m_bulkEmail, m_management}) {
        m_grid->removeWidget(block);
    }
    // Empty stretch rows soak up the height so that blocks keep their natural size.
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        // Clears the stretch of every row, because the previous layout's stretch row would
        // otherwise remain. For example, row 4's stretch from one column would linger after
        // switching to two.
        m_grid->setRowStretch(row, 0);
    }
    if (twoColumns) {
        m_content->setMaximumWidth(kTwoColumnMaxWidth);
        m_grid->addWidget(m_counters, 0, 0);
        m_grid->addWidget(m_analytics, 1, 0);
        m_grid->addWidget(m_management, 2, 0);
        // In two columns, bulk e-mail spans rows 0 to 3 of column 1 and stays aligned to the top.
        // The left column stacks counters, analytics and management.
        m_grid->addWidget(m_bulkEmail, 0, 1, 4, 1, Qt::AlignTop);
        // Row 3 is empty in column 0. Its stretch takes the spare height so the left blocks keep
        // their natural size.
        m_grid->setRowStretch(3, 1);
        m_grid->setColumnStretch(0, 1);
        m_grid->setColumnStretch(1, 1);
    } else {
        m_content->setMaximumWidth(kOneColumnMaxWidth);
        m_grid->addWidget(m_counters, 0, 0);
        m_grid->addWidget(m_analytics, 1, 0);
        m_grid->addWidget(m_bulkEmail, 2, 0);
        m_grid->addWidget(m_management, 3, 0);
        m_grid->setRowStretch(4, 1);
        m_grid->setColumnStretch(0, 1);
        // In one column, the unused second column gets no stretch, so it takes no width.
        m_grid->setColumnStretch(1, 0);
    }
    // Forces the grid and its parent to recompute their sizes with the new maximum width.
    m_grid->invalidate();
    m_content->updateGeometry();
}

void AdminDashboardScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The test uses this screen's own width. At 900 pixels or more it shows two columns; at 899 it
    // shows one.
    arrange(event->size().width() >= kTwoColumnWidth);
}

} // namespace lumivra
