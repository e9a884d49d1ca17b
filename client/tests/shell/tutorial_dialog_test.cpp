/*
 * Checks TutorialDialog paging with three steps, the translated chrome text with its English
 * fall-back, and that showPortalTutorial shows nothing for an empty step list.
 */
#include "core/widgets/tutorial/TutorialDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumivra::widgets;

namespace {
TutorialSteps threeSteps()
{
    return {{QStringLiteral("home"), QStringLiteral("One"), QStringLiteral("First")},
            {QStringLiteral("school"), QStringLiteral("Two"), QStringLiteral("Second")},
            {QStringLiteral("stars"), QStringLiteral("Three"), QStringLiteral("Third")}};
}
} // namespace

TEST(TutorialDialog, NextBackAndDoneWalkThePages)
{
    TutorialDialog dialog(QStringLiteral("en"), threeSteps());
    dialog.show();
    auto *next = dialog.findChild<QPushButton *>(QStringLiteral("TutorialNext"));
    auto *back = dialog.findChild<QPushButton *>(QStringLiteral("TutorialBack"));
    ASSERT_TRUE(next && back);
    // Back is hidden on the first page, and Next reads Done on the last page.
    EXPECT_FALSE(back->isVisible());
    EXPECT_EQ(next->text(), QStringLiteral("Next"));
    next->click();
    EXPECT_EQ(dialog.currentPage(), 1);
    EXPECT_TRUE(back->isVisible());
    next->click();
    EXPECT_EQ(next->text(), QStringLiteral("Done"));
    back->click();
    EXPECT_EQ(dialog.currentPage(), 1);
    // From page 1, the first click reaches the last page and the second, now Done, closes the
    // dialog.
    next->click();
    next->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(TutorialDialog, ChromeIsTranslatedWithEnglishFallBack)
{
    struct Case {
        const char *code;
        const char *skip;
    };
    // xx has no chrome of its own, so it falls back to the English Skip.
    const Case cases[] = {{"en", "Skip"}, {"es", "Omitir"}, {"af", "Slaan oor"}, {"xx", "Skip"}};
    for (const Case &c : cases) {
        EXPECT_STREQ(tutorialChromeFor(QString::fromLatin1(c.code)).skip, c.skip) << c.code;
    }
}

TEST(TutorialDialog, EmptyStepsShowNothing)
{
    QWidget parent;
    auto task = showPortalTutorial(&parent, QStringLiteral("en"), {});
    // With no steps, the returned task is ready at once and no dialog is created under the parent.
    EXPECT_TRUE(task.isReady());
    EXPECT_TRUE(parent.findChildren<TutorialDialog *>().isEmpty());
}
