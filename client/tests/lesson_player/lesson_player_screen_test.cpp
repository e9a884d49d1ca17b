// The lesson player page: the toggle, the written sections, the exercise card
// and "Open Phonics Master" for the one lesson that has it.
#include "core/router/RouterProvider.h"
#include "core/supabase/MediaHost.h"
#include "features/shared/lesson_player/LessonVideoPlayer.h"
#include "features/student/lessons/LessonPlayerScreen.h"
#include "support/ClientFixture.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// open points both the media base and the client at port 9 on the local host, so the screen opens
// without a working backend or media host.
class LessonPlayerPage : public ClientFixture {
protected:
    std::unique_ptr<LessonPlayerScreen> open(const char *id)
    {
        setMediaBaseUrl(QUrl(unreachableUrlForMedia()));
        connectTo(QStringLiteral("http://127.0.0.1:9")); // the screen reads the student's progress
        auto screen = std::make_unique<LessonPlayerScreen>(QString::fromLatin1(id));
        screen->resize(900, 900);
        screen->show();
        return screen;
    }
    static QString unreachableUrlForMedia() { return QStringLiteral("http://127.0.0.1:9/media/"); }
};

TEST_F(LessonPlayerPage, ReadInsteadShowsTheSectionsAndLeavesTheVideoAlone)
{
    auto screen = open("beliefs");
    auto *written = screen->findChild<QWidget *>(QStringLiteral("writtenLesson"));
    ASSERT_NE(written, nullptr);
    EXPECT_FALSE(written->isVisible());
    // The phase is captured before the toggle so it can be compared afterwards.
    const auto phase = screen->videoPlayer()->phase();
    screen->findChild<QPushButton *>(QStringLiteral("readInstead"))->click();
    EXPECT_TRUE(screen->readMode());
    EXPECT_TRUE(written->isVisible());
    EXPECT_EQ(screen->videoPlayer()->phase(), phase) << "the toggle does not touch the video";
    const QList<QLabel *> headings = written->findChildren<QLabel *>(QStringLiteral("sectionHeading"));
    // The beliefs lesson has eight written sections, the first headed "Objective".
    ASSERT_EQ(headings.size(), 8);
    EXPECT_EQ(headings[0]->text(), QStringLiteral("Objective"));
    EXPECT_EQ(screen->findChild<QPushButton *>(QStringLiteral("openPhonicsHelper")), nullptr);
    // watchVideo switches back and hides the written sections again.
    screen->findChild<QPushButton *>(QStringLiteral("watchVideo"))->click();
    EXPECT_FALSE(written->isVisible());
}

TEST_F(LessonPlayerPage, OnlyReadingAndConceptualizingOffersPhonicsMaster)
{
    for (const char *id : {"beliefs", "brain_and_mind", "understanding_strategy", "virtual_reading", "how_to_revise",
                           "how_to_learn_anything"}) {
        // Each temporary screen is destroyed at the end of its statement.
        EXPECT_EQ(open(id)->findChild<QPushButton *>(QStringLiteral("openPhonicsHelper")), nullptr) << id;
    }
    EXPECT_NE(open("reading_and_conceptualizing")->findChild<QPushButton *>(QStringLiteral("openPhonicsHelper")),
              nullptr);
}

// The page scrolls: the media area still gets its 16:9 height, not just its controls.
TEST_F(LessonPlayerPage, TheMediaAreaKeepsItsShapeInTheScrollingPage)
{
    // Three window sizes, one of them shorter than the 16:9 height of its width. Read mode adds
    // long text, so the page must scroll.
    for (const QSize size : {QSize(900, 900), QSize(1280, 800), QSize(600, 500)}) {
        auto screen = open("beliefs");
        screen->resize(size);
        screen->setReadMode(true); // long text: the page scrolls
        LessonVideoPlayer *video = screen->videoPlayer();
        // Allows one pixel for integer rounding: at width 900 the target is 8100/16 = 506, so a
        // height of 505 still passes.
        ASSERT_TRUE(waitUntil([&] { return video->height() >= video->width() * 9 / 16 - 1; }, 2000))
            << size.width() << "x" << size.height() << ": " << video->width() << "x" << video->height();
    }
}

TEST_F(LessonPlayerPage, AnUnknownLessonStillOpensWithoutAVideo)
{
    auto screen = open("no_such_lesson");
    // An unknown id gets no video, the id itself as the title, and no written sections.
    EXPECT_EQ(screen->videoPlayer()->phase(), VideoLoadState::Phase::NoVideo);
    EXPECT_EQ(screen->findChild<QLabel *>(QStringLiteral("appBarTitle"))->text(), QStringLiteral("no_such_lesson"));
    screen->setReadMode(true);
    EXPECT_EQ(screen->findChild<QWidget *>(QStringLiteral("writtenLesson"))->findChildren<QLabel *>(QStringLiteral("sectionHeading")).size(),
              0);
}

} // namespace
