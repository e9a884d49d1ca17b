/*
 * Checks the FAQ accordion's one-open-card rule on its own, then through a shown FaqsScreen. The
 * first test drives FaqAccordion through table-driven steps. After each step it compares
 * openPosition against isOpen for every position. The fixture tests build a screen for an audience
 * and click card headers. They then read back each card's expanded state and answer visibility,
 * and check that the question and answer labels match faqEntries for the chosen language.
 */
#include "features/shared/faqs/FaqsScreen.h"
#include "features/shared/faqs/data/FaqAccordion.h"

#include "core/i18n/LocaleNotifier.h"
#include "support/ClientFixture.h"

#include "CoroSync.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <vector>

using namespace lumivra;
using namespace lumivra::testing;

// Each case starts from a fresh accordion, so a step depends only on the earlier steps in the same
// case.
TEST(FaqAccordion, AtMostOneCardIsOpen)
{
    struct Step {
        // open and close become setExpanded with true and false; toggle calls toggle.
        enum { open, close, toggle } action;
        qsizetype position;
        // nullopt means no card should be open after the step.
        std::optional<qsizetype> openAfter;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"opening one card", {{Step::open, 0, 0}}},
        {"opening another closes the first", {{Step::open, 0, 0}, {Step::open, 2, 2}}},
        {"closing the open card leaves none", {{Step::open, 2, 2}, {Step::close, 2, std::nullopt}}},
        {"closing a card that is not open changes nothing", {{Step::open, 1, 1}, {Step::close, 3, 1}}},
        {"toggling opens, then closes", {{Step::toggle, 4, 4}, {Step::toggle, 4, std::nullopt}}},
        {"toggling another moves the open card", {{Step::toggle, 4, 4}, {Step::toggle, 0, 0}}},
        {"opening the open card keeps it open", {{Step::open, 5, 5}, {Step::open, 5, 5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FaqAccordion accordion;
        // A new accordion starts with nothing open.
        EXPECT_EQ(accordion.openPosition(), std::nullopt);
        for (const Step &step : c.steps) {
            if (step.action == Step::open) {
                accordion.setExpanded(step.position, true);
            } else if (step.action == Step::close) {
                accordion.setExpanded(step.position, false);
            } else {
                accordion.toggle(step.position);
            }
            EXPECT_EQ(accordion.openPosition(), step.openAfter);
            // Positions 0 to 7 cover every position the cases use (up to 5) plus some never
            // touched, so isOpen may be true only at openAfter. For example, after opening 0 then
            // 2, only position 2 may report open.
            for (qsizetype position = 0; position < 8; ++position) {
                EXPECT_EQ(accordion.isOpen(position), step.openAfter == position);
            }
        }
    }
}

class FaqsScreenTest : public ClientFixture {
protected:
    // Nothing answers there: these screens read only built-in content.
    void SetUp() override
    {
        ClientFixture::SetUp();
        connectTo(QStringLiteral("http://127.0.0.1:9"));
    }

    // For each card it also checks that the answer widget is visible exactly when the card is
    // expanded, so a card that reports open but hides its answer fails here.
    static std::vector<bool> openStates(const FaqsScreen &screen)
    {
        std::vector<bool> states;
        for (const FaqCard *card : screen.cards()) {
            states.push_back(card->isExpanded());
            EXPECT_EQ(card->answer()->isVisible(), card->isExpanded());
        }
        return states;
    }
};

TEST_F(FaqsScreenTest, OpeningAnEntryClosesTheOpenOneAtOnce)
{
    FaqsScreen screen(FaqAudience::teacherSchool);
    screen.resize(800, 900);
    screen.show();
    // The teacher-school audience has 22 entries; asserting stops the test before it indexes cards
    // that are not there.
    ASSERT_EQ(screen.cards().size(), 22);
    std::vector<bool> expected(22, false);
    EXPECT_EQ(openStates(screen), expected);

    QTest::mouseClick(screen.cards()[0]->header(), Qt::LeftButton);
    expected[0] = true;
    EXPECT_EQ(openStates(screen), expected);

    QTest::mouseClick(screen.cards()[2]->header(), Qt::LeftButton);
    expected[0] = false;
    expected[2] = true;
    EXPECT_EQ(openStates(screen), expected);

    // Clicking the open card's header again closes it, leaving the accordion with no open
    // position.
    QTest::mouseClick(screen.cards()[2]->header(), Qt::LeftButton);
    expected[2] = false;
    EXPECT_EQ(openStates(screen), expected);
    EXPECT_EQ(screen.accordion().openPosition(), std::nullopt);
}

TEST_F(FaqsScreenTest, CardsFollowTheAudienceAndTheLanguage)
{
    struct Case {
        FaqAudience audience;
        const char *language;
        qsizetype count;
    };
    const Case cases[] = {
        {FaqAudience::student, "en", 10},
        {FaqAudience::teacherSchool, "zu", 22},
        {FaqAudience::parent, "st", 19},
        {FaqAudience::agent, "af", 21},
    };
    for (const Case &c : cases) {
        // The locale is set before the screen is built, so the cards it creates read the chosen
        // language.
        runSync(localeProvider().setLocale(QString::fromLatin1(c.language)));
        FaqsScreen screen(c.audience);
        // faqEntries for the same audience and language gives the expected texts, compared to the
        // cards by index.
        const auto entries = faqEntries(c.audience, QString::fromLatin1(c.language));
        ASSERT_EQ(screen.cards().size(), c.count) << c.language;
        for (qsizetype i = 0; i < c.count; ++i) {
            const auto *question = screen.cards()[i]->findChild<QLabel *>(QStringLiteral("faqQuestion"));
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->text(), QString::fromUtf8(entries[i].question));
            const QList<QLabel *> lines = screen.cards()[i]->answer()->findChildren<QLabel *>(QStringLiteral("faqLine"));
            ASSERT_EQ(lines.size(), static_cast<qsizetype>(entries[i].lines.size()));
            // Only the last answer line is compared by text; the count check above catches missing
            // or extra lines.
            EXPECT_EQ(lines.last()->text(), QString::fromUtf8(entries[i].lines.back()));
        }
    }
}
