// Texts of the lesson player, the exercise shell and the beliefs journal in
// every language, and the media host address.
#include "core/supabase/MediaHost.h"
#include "features/shared/lesson_player/content/LessonPlayerContent.h"
#include "features/student/beliefs/content/BeliefsJournalContent.h"
#include "features/student/lessons/data/LessonVideos.h"

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

// The language codes every content table is checked against.
const char *const kLanguages[] = {"en", "es", "af", "zu", "st"};

void expectFilled(const QString &text, const char *code)
{
    // Trims first, so text made only of spaces counts as empty.
    EXPECT_FALSE(text.trimmed().isEmpty()) << code;
}

TEST(PlayerContent, EveryLanguageHasEveryText)
{
    for (const char *code : kLanguages) {
        const QString lang = QString::fromLatin1(code);
        // localized picks the entry for one language code out of a content table.
        const LessonPlayerContent &p = localized(lessonPlayerContent(), lang);
        for (const QString &t : {p.videoComingSoon, p.watchVideo, p.readInstead, p.startExercise,
                                 p.openPhonicsHelper, p.videoFailed, p.retry, p.textPlaceholder})
            expectFilled(t, code);
        const ExerciseShellContent &shell = localized(exerciseShellContent(), lang);
        expectFilled(shell.next, code);
        expectFilled(shell.finish, code);

        const BeliefsJournalScreenContent &j = localized(beliefsJournalScreenContent(), lang);
        // The placeholders must survive translation, so the count and error can still be
        // substituted at run time.
        EXPECT_TRUE(j.manyReasons.contains(QStringLiteral("{count}"))) << code;
        EXPECT_TRUE(j.loadFailed.contains(QStringLiteral("{error}"))) << code;
        const AddBeliefScreenContent &a = localized(addBeliefScreenContent(), lang);
        EXPECT_TRUE(a.saveFailed.contains(QStringLiteral("{error}"))) << code;
        for (const QString &t : a.reasonLabels)
            expectFilled(t, code);
        const BeliefDetailScreenContent &d = localized(beliefDetailScreenContent(), lang);
        for (const QString &t : d.sectionTitles)
            expectFilled(t, code);
        // addAnother must differ from the English text in every other language, which catches an
        // untranslated copy.
        if (lang != QLatin1String("en")) {
            EXPECT_NE(d.addAnother, localized(beliefDetailScreenContent(), QStringLiteral("en")).addAnother) << code;
        }
    }
    EXPECT_EQ(localized(lessonPlayerContent(), QStringLiteral("en")).videoFailed,
              QStringLiteral("Couldn't load this video"));
}

TEST(MediaHost, BaseAddressFromTheSettingOrBesideTheBackend)
{
    // The variable is cleared first so it cannot override the explicit setting.
    qunsetenv("LUMIVRA_MEDIA_BASE_URL");
    // With an explicit base, the file name is appended after a slash.
    configureMediaHost(QStringLiteral("http://127.0.0.1:5000/media"), QUrl(QStringLiteral("http://x.test")));
    EXPECT_EQ(mediaUrl(QStringLiteral("beliefs.mp4")).toString(), QStringLiteral("http://127.0.0.1:5000/media/beliefs.mp4"));
    // With no setting, the base is "/media/" under the backend's address.
    configureMediaHost(std::nullopt, QUrl(QStringLiteral("http://127.0.0.1:54321")));
    EXPECT_EQ(mediaUrl(QStringLiteral("phonics/blends_1.mp4")).toString(),
              QStringLiteral("http://127.0.0.1:54321/media/phonics/blends_1.mp4"));
    // The environment variable wins over the explicit argument. It is read when configureMediaHost
    // is called, so unsetting it afterwards keeps that base.
    qputenv("LUMIVRA_MEDIA_BASE_URL", "https://media.example.test/v/");
    configureMediaHost(QStringLiteral("http://ignored.test/"), QUrl(QStringLiteral("http://x.test")));
    qunsetenv("LUMIVRA_MEDIA_BASE_URL");
    EXPECT_EQ(lessonVideoUrl(QStringLiteral("how_to_revise"))->toString(),
              QStringLiteral("https://media.example.test/v/how_to_revise.mp4"));
    // Lessons without a video, and unknown ids, return nullopt.
    EXPECT_FALSE(lessonVideoUrl(QStringLiteral("phonics")).has_value());
    EXPECT_FALSE(lessonVideoUrl(QStringLiteral("reading")).has_value());
    EXPECT_FALSE(lessonVideoUrl(QStringLiteral("unknown")).has_value());
}

} // namespace
