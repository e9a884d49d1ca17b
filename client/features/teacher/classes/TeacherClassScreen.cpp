/*
 * Shows the signed-in teacher's classes as tappable cards in a refreshable list and creates new
 * ones. Everything on screen follows teacherClassesProvider: showClasses redraws on each changed
 * notification, and both a refresh and a finished create only invalidate the provider rather than
 * editing cards directly. Tapping a card pushes the detail route with the class name in its query.
 * The floating New class button is placed by hand, so it is repositioned on every resize and show.
 */
#include "features/teacher/classes/TeacherClassScreen.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/ListStates.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/kit/RefreshableList.h"
#include "features/teacher/classes/ClassDialogs.h"
#include "features/teacher/classes/content/ClassesContent.h"
#include "features/teacher/classes/data/ClassProviders.h"
#include "features/teacher/classes/data/ClassRepository.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace lumivra {

namespace {

const TeacherClassContent &classListTexts()
{
    return localized(teacherClassContent(), localeProvider().languageCode());
}

// One class: a round group icon, the name, its roster size and a chevron; a
// tap opens the class.
class ClassCard final : public QFrame {
public:
    // The info is copied so the tap handler still has the id and name later.
    ClassCard(const ClassInfo &info, QWidget *parent) : QFrame(parent), m_info(info)
    {
        setObjectName(QStringLiteral("classCard"));
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(themeStyle(QStringLiteral("#classCard { background: {white}; border: 1px solid {border}; "
                                                "border-radius: %1; }"))
                          .arg(cssPx(theme_radius::card)));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(theme_space::inset, theme_space::block, theme_space::block, theme_space::block);
        row->setSpacing(theme_space::beside);
        auto *icon = new QLabel(this);
        icon->setFixedSize(40, 40);
        icon->setAlignment(Qt::AlignCenter);
        icon->setStyleSheet(themeStyle(QStringLiteral("background: {brandPale}; border-radius: %1;"))
                                .arg(cssPx(theme_radius::roundEnds(40))));
        icon->setPixmap(widgets::materialPixmap(QStringLiteral("groups"), QColor(theme_colors::brand), 22, devicePixelRatioF()));
        row->addWidget(icon);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(theme_space::lines);
        auto *name = new QLabel(info.name, this);
        name->setObjectName(QStringLiteral("className"));
        name->setStyleSheet(themeStyle(QStringLiteral("font-size: 16px; font-weight: 700; color: {heading};")));
        texts->addWidget(name);
        const TeacherClassContent &t = classListTexts();
        // Exactly 1 uses oneStudent; 0 and every other count use manyStudents, e.g. 3 fills
        // "{count}" with "3".
        auto *count = new QLabel(fillPlaceholders(info.studentCount == 1 ? t.oneStudent : t.manyStudents,
                                                  {{QStringLiteral("count"), QString::number(info.studentCount)}}),
                                 this);
        count->setObjectName(QStringLiteral("classStudentCount"));
        count->setStyleSheet(themeStyle(QStringLiteral("color: {muted};")));
        texts->addWidget(count);
        row->addLayout(texts, 1);
        auto *chevron = new QLabel(this);
        chevron->setPixmap(widgets::materialPixmap(QStringLiteral("chevron_right"), QColor(theme_colors::muted), 24,
                                                   devicePixelRatioF()));
        row->addWidget(chevron);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Acting on release only inside the card lets a press that is dragged off the card cancel
        // the tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            // The name is percent-encoded so characters such as spaces, "&" or "?" cannot break
            // the query, e.g. "Year 5" is sent as "Year%205"; the id is appended as it is.
            routerProvider().push(QStringLiteral("/teacher/class/") + m_info.id + QStringLiteral("?name=")
                                  + QString::fromLatin1(QUrl::toPercentEncoding(m_info.name)));
        }
    }

private:
    ClassInfo m_info;
};

} // namespace

TeacherClassScreen::TeacherClassScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TeacherClassScreen"));
    const TeacherClassContent &t = classListTexts();
    m_list = RefreshableList::fillScreen(this, t.title);
    // A refresh only invalidates; the cards are rebuilt when the provider later emits changed.
    connect(m_list, &RefreshableList::refreshRequested, this, [] { teacherClassesProvider().invalidate(); });

    m_newClass = widgets::floatingAddButton(t.newClass, QStringLiteral("newClass"), this);
    connect(m_newClass, &QPushButton::clicked, this, [this] { newClass(); });

    connect(&teacherClassesProvider(), &Notifier::changed, this, &TeacherClassScreen::showClasses);
    // Run once directly to show whatever state the provider already holds.
    showClasses();
}

void TeacherClassScreen::showClasses()
{
    const TeacherClassContent &t = classListTexts();
    const AsyncValue<QList<ClassInfo>> &state = teacherClassesProvider().value();
    // A false result means the list is showing something other than items, such as the load error
    // or empty text passed in, so no cards are built.
    if (!m_list->showStateOf(state, t.loadFailed, t.empty)) {
        return;
    }
    QList<QWidget *> cards;
    for (const ClassInfo &info : state.data()) {
        // Cards are created without a parent and handed to showItems as a whole.
        cards.append(new ClassCard(info, nullptr));
    }
    m_list->showItems(cards);
}

QCoro::Task<void> TeacherClassScreen::newClass()
{
    const TeacherClassContent &t = classListTexts();
    // The dialog and the create request are both awaited, and the screen may be gone by the time
    // either finishes.
    QPointer<TeacherClassScreen> self(this);
    const std::optional<QString> name = co_await askForClassName(this, t.newClass, QString(), t.create);
    // Read after the dialog closes, so a user who signed out while it was open creates nothing.
    const std::optional<QString> userId = currentUserIdProvider().value();
    // A cancel, a blank name ("   " trims to empty), a missing user or a destroyed screen all end
    // here without a request.
    if (!self || !name || name->isEmpty() || !userId) {
        co_return;
    }
    try {
        co_await classRepositoryProvider().createClass(*name, *userId);
    } catch (...) {
        // Silent: the list stays as it was.
    }
    // Invalidated after success and failure alike, so the list reloads from the server either way.
    if (self) {
        teacherClassesProvider().invalidate();
    }
}

void TeacherClassScreen::placeNewClass()
{
    widgets::placeFloatingButton(m_newClass, this, theme_space::section);
}

void TeacherClassScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeNewClass();
}

void TeacherClassScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeNewClass();
}

} // namespace lumivra
