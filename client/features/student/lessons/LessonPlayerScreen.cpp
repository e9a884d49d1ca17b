/*
 * Builds the screen for one lesson, top to bottom. It holds an app bar with the localised title,
 * the video player, a two-segment watch/read toggle, the written sections as cards and a card that
 * opens the exercise. Lessons whose catalog entry has the phonics flag also get a button to the
 * phonics helper. The toggle buttons and the written container are kept in members so setReadMode
 * can flip them later. Labels come from lessonPlayerContent for the language in effect when each
 * builder runs, and both ways out push fixed routes through routerProvider.
 */
#include "features/student/lessons/LessonPlayerScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/account/AccountUi.h"
#include "features/shared/lesson_player/LessonColors.h"
#include "features/shared/lesson_player/LessonVideoPlayer.h"
#include "features/shared/lesson_player/content/LessonPlayerContent.h"
#include "features/student/lessons/LessonCatalog.h"
#include "features/student/lessons/data/LessonVideos.h"
#include "features/student/lessons/content/LessonTextContent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Looked up afresh on each call with the current language code. Nothing in this file re-reads it
// after the widgets are built, so shown labels do not follow a later language change.
const LessonPlayerContent &lessonPlayerTexts()
{
    return localized(lessonPlayerContent(), localeProvider().languageCode());
}

// Makes a rounded, bordered card and returns its inner column through the out-parameter, so
// callers add labels to *column, not to the box. The #lessonCard selector keeps the style from
// spreading to child labels.
QWidget *card(QWidget *parent, QVBoxLayout **column)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("lessonCard"));
    box->setAttribute(Qt::WA_StyledBackground);
    // The two-string arg fills %1 and %2; the following arg fills %3, the lowest marker left.
    box->setStyleSheet(QStringLiteral("#lessonCard { background: %1; border-radius: %3; border: 1px solid %2; }")
                           .arg(lesson_colors::card().name(), lesson_colors::track().name())
                           .arg(cssPx(theme_radius::card)));
    *column = new QVBoxLayout(box);
    (*column)->setContentsMargins(theme_space::insetWide, theme_space::beside, theme_space::insetWide,
                                  theme_space::beside);
    return box;
}

// The card that opens the exercise: the whole card is one button.
class ExerciseCard final : public QWidget {
public:
    // Stores the callback and lays out icon, wrapping label and chevron in one row. The label
    // takes the stretch, so long text wraps instead of pushing the chevron out.
    ExerciseCard(const QString &label, std::function<void()> open, QWidget *parent)
        : QWidget(parent), m_open(std::move(open))
    {
        setObjectName(QStringLiteral("exerciseCard"));
        setAttribute(Qt::WA_StyledBackground);
        setCursor(Qt::PointingHandCursor);
        // Strong focus lets keyboard users tab to the card, which keyPressEvent needs in order to
        // receive Enter or Space.
        setFocusPolicy(Qt::StrongFocus);
        setStyleSheet(QStringLiteral("#exerciseCard { background: %1; border-radius: %3; border: 1px solid %2; }")
                          .arg(lesson_colors::card().name(), lesson_colors::track().name())
                          .arg(cssPx(theme_radius::card)));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(theme_space::insetWide, theme_space::inset, theme_space::insetWide, theme_space::inset);
        auto *icon = new QLabel(this);
        icon->setPixmap(widgets::materialPixmap(QStringLiteral("extension"), lesson_colors::heading(), 28,
                                                devicePixelRatioF()));
        row->addWidget(icon);
        auto *text = new QLabel(label, this);
        text->setObjectName(QStringLiteral("exerciseCardLabel"));
        text->setWordWrap(true);
        text->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600; color: %1;").arg(lesson_colors::ink().name()));
        row->addWidget(text, 1);
        auto *chevron = new QLabel(this);
        chevron->setPixmap(widgets::materialPixmap(QStringLiteral("chevron_right"), lesson_colors::muted(), 24,
                                                   devicePixelRatioF()));
        row->addWidget(chevron);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Fires only when the left button is released inside the card, so pressing and then
        // dragging out cancels the open, as with a normal button.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            m_open();
        }
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Return, Enter and Space open the card and consume the event. Other keys go to the base
        // class so focus navigation keeps working.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
            m_open();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> m_open;
};

} // namespace

// Widgets are added in on-screen order. setReadMode dereferences m_written, which is assigned only
// after buildToggle has connected the toggle buttons. This works because their clicks can only
// arrive after the constructor returns.
LessonPlayerScreen::LessonPlayerScreen(const QString &lessonId, QWidget *parent) : QWidget(parent), m_lessonId(lessonId)
{
    setObjectName(QStringLiteral("LessonPlayerScreen"));
    const LessonPlayerContent &t = lessonPlayerTexts();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, lessonTitleFor(lessonId, localeProvider().languageCode())));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 860, account_ui::OnBackdrop::Bare);
    column->setSpacing(theme_space::inset);

    // The three texts are passed in the order coming-soon, failed and retry; lessonVideoUrl alone
    // decides what the player loads.
    m_player = new LessonVideoPlayer(lessonVideoUrl(lessonId), {t.videoComingSoon, t.videoFailed, t.retry}, this);
    column->addWidget(m_player);
    column->addWidget(buildToggle());
    m_written = buildWrittenLesson();
    // Starts hidden to match the Watch segment that buildToggle checks. setReadMode is what shows
    // it.
    m_written->setVisible(false);
    column->addWidget(m_written);
    column->addWidget(buildExerciseCard());
    // findLesson gives nullopt for ids outside the catalog, so those lessons never get the button.
    // In the catalog only reading_and_conceptualizing sets the flag.
    if (const auto lesson = findLesson(lessonId); lesson && lesson->showsPhonicsHelper) {
        auto *helper = new QPushButton(account_ui::buttonText(t.openPhonicsHelper), this);
        helper->setObjectName(QStringLiteral("openPhonicsHelper"));
        helper->setIcon(widgets::materialIcon(QStringLiteral("record_voice_over"), Qt::white, 20));
        helper->setMinimumHeight(44);
        helper->setCursor(Qt::PointingHandCursor);
        account_ui::styleFilled(helper);
        connect(helper, &QPushButton::clicked, this,
                [] { routerProvider().push(QStringLiteral("/student/lessons/phonics-helper")); });
        column->addWidget(helper);
    }
    column->addStretch(1);
}

// Two checkable buttons drawn as one pill: the left one rounds its left corners, the right one its
// right corners, and equal stretch splits the width. They are not in an exclusive group. Clicking
// the already checked segment unchecks it, and setReadMode's explicit setChecked then puts it
// back.
QWidget *LessonPlayerScreen::buildToggle()
{
    const LessonPlayerContent &t = lessonPlayerTexts();
    auto *toggle = new QWidget(this);
    toggle->setObjectName(QStringLiteral("readModeToggle"));
    auto *row = new QHBoxLayout(toggle);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Captures by reference, which is fine because it only runs inside this function.
    const auto segment = [&](const QString &label, const QString &icon, const QString &name, bool left) {
        auto *button = new QPushButton(account_ui::buttonText(label), toggle);
        button->setObjectName(name);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(40);
        button->setIcon(widgets::materialIcon(icon, lesson_colors::heading(), 20));
        const QString radius = (left ? QStringLiteral("border-top-left-radius: %1; border-bottom-left-radius: %1;")
                                     : QStringLiteral("border-top-right-radius: %1; border-bottom-right-radius: %1;"))
                                   .arg(cssPx(theme_radius::roundEnds(40)));
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; %4 "
                                             "padding: 6px 16px; font-weight: 600; }"
                                             "QPushButton:checked { background: %5; }")
                                  .arg(lesson_colors::card().name(), lesson_colors::ink().name(),
                                       lesson_colors::neutral().name(), radius, lesson_colors::tint().name()));
        row->addWidget(button, 1);
        return button;
    };
    m_watch = segment(t.watchVideo, QStringLiteral("play_arrow"), QStringLiteral("watchVideo"), true);
    m_read = segment(t.readInstead, QStringLiteral("article"), QStringLiteral("readInstead"), false);
    // Watch starts checked, matching m_readMode's false default and the hidden written lesson.
    m_watch->setChecked(true);
    connect(m_watch, &QPushButton::clicked, this, [this] { setReadMode(false); });
    connect(m_read, &QPushButton::clicked, this, [this] { setReadMode(true); });
    return toggle;
}

// Keeps the flag, both segments and the written cards in step. For example, setReadMode(true)
// checks Read, unchecks Watch and shows the cards, whether it is called from a click or from code.
void LessonPlayerScreen::setReadMode(bool readMode)
{
    // The video keeps playing where it is; only the text appears or goes.
    m_readMode = readMode;
    m_watch->setChecked(!readMode);
    m_read->setChecked(readMode);
    m_written->setVisible(readMode);
}

// Asks the text tables for this lesson's sections in the current language. With none it shows a
// single placeholder card; otherwise it shows one card per section, heading above body, in table
// order.
QWidget *LessonPlayerScreen::buildWrittenLesson()
{
    auto *written = new QWidget(this);
    written->setObjectName(QStringLiteral("writtenLesson"));
    auto *list = new QVBoxLayout(written);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(theme_space::block);
    // id holds the UTF-8 bytes the string_view refers to, so it has to live until the lookup
    // returns.
    const QByteArray id = m_lessonId.toUtf8();
    const auto sections = lessonTextSectionsFor(std::string_view(id.constData(), std::size_t(id.size())),
                                                localeProvider().languageCode().toStdString());
    if (sections.empty()) {
        QVBoxLayout *column = nullptr;
        QWidget *box = card(written, &column);
        auto *placeholder = new QLabel(lessonPlayerTexts().textPlaceholder, box);
        placeholder->setWordWrap(true);
        column->addWidget(placeholder);
        list->addWidget(box);
        return written;
    }
    for (const LessonTextSection &section : sections) {
        QVBoxLayout *column = nullptr;
        QWidget *box = card(written, &column);
        auto *heading = new QLabel(QString::fromUtf8(section.heading), box);
        heading->setObjectName(QStringLiteral("sectionHeading"));
        heading->setWordWrap(true);
        heading->setStyleSheet(
            QStringLiteral("font-size: 17px; font-weight: 700; color: %1;").arg(lesson_colors::heading().name()));
        column->addWidget(heading);
        // The body is HTML-escaped before being wrapped in a paragraph, so characters such as < or
        // & in lesson text show literally instead of being taken as markup. The wrapper only sets
        // the line height.
        auto *body = new QLabel(
            QStringLiteral("<p style=\"line-height: 150%;\">%1</p>").arg(QString::fromUtf8(section.body).toHtmlEscaped()),
            box);
        body->setObjectName(QStringLiteral("sectionBody"));
        body->setWordWrap(true);
        body->setTextInteractionFlags(Qt::TextSelectableByMouse);
        body->setStyleSheet(QStringLiteral("font-size: 15px; color: %1;").arg(lesson_colors::ink().name()));
        column->addWidget(body);
        list->addWidget(box);
    }
    return written;
}

QWidget *LessonPlayerScreen::buildExerciseCard()
{
    // For lesson beliefs this gives /student/lessons/beliefs/exercise, the route registered to
    // build the exercise.
    const QString target = QStringLiteral("/student/lessons/") + m_lessonId + QStringLiteral("/exercise");
    // target is captured by value because the card keeps the callback after this function returns.
    return new ExerciseCard(lessonPlayerTexts().startExercise, [target] { routerProvider().push(target); }, this);
}

} // namespace lumivra
