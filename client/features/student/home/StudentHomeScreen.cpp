/*
 * Builds the student home as one scrolling column: header, link requests, status badge, coaching
 * and assessments cards, a lessons heading and the lesson grid. All texts use the language current
 * at construction. Two notifier connections keep the screen live: beliefs changes update the
 * badge's count, and holiday pack changes recolour the lessons heading. Resize and show both run
 * applyWindowSize, which reserves room for the shell's bottom bar and lays out the grid again,
 * because the grid's columns follow the window. Tapping a tile goes through openLesson, which
 * pushes the lesson route only when the tier check passes.
 */
#include "features/student/home/StudentHomeScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemeMetrics.h"
#include "core/theme/ThemeProviders.h"
#include "core/widgets/portal/PortalHeader.h"
#include "core/widgets/portal/SettingsGroup.h"
#include "core/widgets/shell/StudentNavShell.h"
#include "core/widgets/tutorial/PortalTutorialTrigger.h"
#include "features/shared/coaching/content/CoachingContent.h"
#include "features/shared/subscription/TierGate.h"
#include "features/student/beliefs/data/BeliefsProviders.h"
#include "features/student/home/HomeFeatureCard.h"
#include "features/student/home/LessonGrid.h"
#include "features/student/home/LessonTile.h"
#include "features/student/home/StudentStatusBadge.h"
#include "features/student/home/StudentTutorialSteps.h"
#include "features/student/home/content/StudentHomeScreenContent.h"
#include "features/student/lessons/LessonCatalog.h"
#include "features/student/links/LinkRequestsCard.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace lumivra {

namespace {

constexpr int kSideMargin = theme_space::section;
constexpr int kBottomGap = theme_space::page; // below the last row, above the shell's bar

} // namespace

StudentHomeScreen::StudentHomeScreen(const Profile &profile, QWidget *parent) : QWidget(parent), m_profile(profile)
{
    setObjectName(QStringLiteral("StudentHomeScreen"));
    const QString language = localeProvider().languageCode();
    const StudentHomeScreenContent &texts = localized(studentHomeScreenContent(), language);
    const CoachingContent &coaching = localized(coachingContent(), language);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("StudentHomeScroll"));
    // A resizable content widget takes the viewport's width, so the grid's height-for-width
    // decides how far the column scrolls.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Transparent, so the home shows the backdrop behind every routed page.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, #StudentHomeCanvas { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);

    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("StudentHomeCanvas"));
    content->setAutoFillBackground(false);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(kSideMargin, theme_space::inset, kSideMargin, kBottomGap);
    m_column->setSpacing(0);

    m_column->addWidget(
        new widgets::PortalHeader(profile, [] { routerProvider().push(QStringLiteral("/student/settings")); }, content));
    m_column->addSpacing(theme_space::block);
    // People who typed the student's code wait here for an answer.
    auto *requests = new LinkRequestsCard(content);
    m_column->addWidget(requests);
    m_column->addSpacing(theme_space::block);
    // The count is read once here; the beliefs connection at the end keeps it current afterwards.
    m_badge = new StudentStatusBadge(profile, currentBeliefCount(), content);
    m_column->addWidget(m_badge);
    m_column->addSpacing(theme_space::block);
    m_coaching = new HomeFeatureCard(QStringLiteral("assets/images/lessons/nilocoaching.jpg"), coaching.title,
                                     coaching.entrySubtitle,
                                     [] { routerProvider().push(QStringLiteral("/coaching")); }, content);
    m_column->addWidget(m_coaching);
    m_column->addSpacing(theme_space::block);
    m_assessments = new HomeFeatureCard(QStringLiteral("assets/images/lessons/assessment_card.png"),
                                        texts.assessmentsTitle, texts.assessmentsSubtitle,
                                        [] { routerProvider().push(QStringLiteral("/student/assessment")); }, content);
    m_column->addWidget(m_assessments);
    m_column->addSpacing(theme_space::section);
    auto *lessonsHeading = new widgets::HomeSectionHeader(texts.lessonsHeading, content);
    m_column->addWidget(lessonsHeading);
    m_column->addSpacing(theme_space::block);

    m_grid = new LessonGrid(content);
    for (const LessonInfo &lesson : lessonCatalog()) {
        const QString id = lesson.id;
        // The id is copied into the lambda so each tile opens its own lesson; the tile gets its
        // parent from addTile.
        m_grid->addTile(new LessonTile(lesson, lessonTitleFor(id, language), [this, id] { openLesson(id); }));
    }
    m_column->addWidget(m_grid);
    m_column->addStretch(1);
    scroll->setWidget(content);

    // Like the greeting above it, the heading turns white over a holiday scene.
    const auto followBackdrop = [lessonsHeading] {
        // Any pack present in the optional counts as a holiday scene when picking the greeting
        // colour.
        const widgets::PortalHeader::Backdrop backdrop{holidayPackProvider().value().has_value(), false};
        const QString color = widgets::PortalHeader::greetingColor(backdrop).name();
        for (QLabel *label : lessonsHeading->findChildren<QLabel *>()) {
            label->setStyleSheet(QStringLiteral("color: %1;").arg(color));
        }
    };
    // Run once now for the current pack, then again on every pack change.
    followBackdrop();
    connect(&holidayPackProvider(), &HolidayPackNotifier::changed, this, followBackdrop);

    BeliefsHolder &beliefs = beliefsProvider();
    connect(&beliefs, &Notifier::changed, this, [this] { m_badge->setBeliefCount(currentBeliefCount()); });
}

int StudentHomeScreen::currentBeliefCount()
{
    const auto &beliefs = beliefsProvider().value();
    return beliefs.hasData() ? int(beliefs.data().size()) : 0;
}

LessonTile *StudentHomeScreen::tileFor(const QString &lessonId) const
{
    // Linear search in catalogue order; returns nullptr when no tile has the id.
    for (LessonTile *tile : m_grid->tiles()) {
        if (tile->lesson().id == lessonId) {
            return tile;
        }
    }
    return nullptr;
}

void StudentHomeScreen::openLesson(const QString &lessonId)
{
    const std::optional<LessonInfo> lesson = findLesson(lessonId);
    // An id not in the catalogue is ignored without any feedback.
    if (!lesson) {
        return;
    }
    const QString language = localeProvider().languageCode();
    // The check receives the lesson's localized description and title and its required tier; only
    // a true result opens the lesson route.
    if (checkTierAccess(this, m_profile.tier, lessonDescriptionFor(lessonId, language),
                        lessonTitleFor(lessonId, language), lesson->requiredTier)) {
        routerProvider().push(QStringLiteral("/student/lessons/") + lessonId);
    }
}

void StudentHomeScreen::applyWindowSize()
{
    // The shell's clearance is rounded to whole pixels and added to the base gap, so the last grid
    // row can scroll clear of the bottom bar.
    const int bottom = kBottomGap + int(std::lround(widgets::StudentNavShell::bottomClearance(this)));
    const QMargins margins = m_column->contentsMargins();
    // Margins are set only when the bottom value changed, which spares a relayout of the column on
    // every resize.
    if (margins.bottom() != bottom) {
        m_column->setContentsMargins(margins.left(), margins.top(), margins.right(), bottom);
    }
    // The grid's column count depends on the window rather than its own width, so the grid is laid
    // out again even when its own size did not change.
    m_grid->relayout();
}

void StudentHomeScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyWindowSize();
}

void StudentHomeScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Running it on show also covers a window that was resized while the home was hidden.
    applyWindowSize();
}

QWidget *buildStudentHome(const Profile &profile, QWidget *parent)
{
    // The screen is created without a parent and handed to the trigger, along with the tier and
    // the student step builder for its tutorial.
    return new widgets::PortalTutorialTrigger(QStringLiteral("student"), profile.tier, &studentTutorialSteps,
                                              new StudentHomeScreen(profile), parent);
}

} // namespace lumivra
