// The Reward XP screen as a teacher and a parent against the real server.
#include "support/PortalHomeProbe.h"
#include "support/SignedInServerFixture.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/MessageBar.h"
#include "features/shared/xp/RewardXpScreen.h"
#include "features/shared/xp/data/RewardableStudentsProvider.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Returns the text of the last visible MessageBar found, or an empty string when none shows.
QString messageBarText()
{
    const QList<widgets::MessageBar *> bars = visibleWidgets<widgets::MessageBar>();
    return bars.isEmpty() ? QString() : bars.last()->text();
}

void tap(QWidget *widget)
{
    // Left-clicks the centre of the widget's own rectangle. This works on any QWidget, unlike
    // QAbstractButton::click.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

class RewardScreen : public SignedInServerFixture {
protected:
    // Signs up a student whose email is the lower-cased name at example.test, and returns the new
    // profile id.
    QString student(const char *name)
    {
        const QString n = QString::fromLatin1(name);
        return signUp(n, n.toLower() + QStringLiteral("@example.test"), PortalRole::Student).id;
    }
    // Shows the screen at a fixed size and waits up to 10 seconds for the rewardable-students
    // provider to stop loading, so the student chips exist before the test looks for them.
    std::unique_ptr<RewardXpScreen> open(const char *scope, RewardCatalogue catalogue)
    {
        auto screen = std::make_unique<RewardXpScreen>(QString::fromLatin1(scope), catalogue);
        screen->resize(900, 1200);
        screen->show();
        waitUntil([] { return !rewardableStudentsProvider().value().isLoading(); }, 10000);
        return screen;
    }
    // Matches the "label" property among children named "rewardTile". Returns nullptr when no tile
    // carries that label, for instance in another language.
    static QWidget *tile(QWidget *screen, const QString &label)
    {
        for (QWidget *w : screen->findChildren<QWidget *>(QStringLiteral("rewardTile")))
            if (w->property("label").toString() == label)
                return w;
        return nullptr;
    }
    // Reads the student's XP total directly from the profiles table.
    int xpOf(const QString &id) { return scalar(QStringLiteral("select xp_total from profiles where id = '%1'").arg(id)).toInt(); }
};

TEST_F(RewardScreen, TeacherAwardsAPresetToThreeStudentsAndACustomReward)
{
    // Builds class 7A with three students. The provider is invalidated afterwards so the screen
    // fetches the new membership instead of an earlier result.
    const QString a = student("Ana"), b = student("Ben"), c = student("Cai");
    const QString teacher = signUp(QStringLiteral("Tess"), QStringLiteral("tess@example.test"), PortalRole::Teacher).id;
    const QString klass = scalar(QStringLiteral("insert into classes (name, teacher_id) values ('7A', '%1') returning id").arg(teacher));
    for (const QString &s : {a, b, c})
        exec(QStringLiteral("insert into teacher_class_students (class_id, student_id) values ('%1', '%2')").arg(klass, s));
    rewardableStudentsProvider().invalidate();
    auto screen = open("your class", RewardCatalogue::Teacher);

    // With no student selected, a tile only shows a message, and the scope passed to open fills
    // its {scope}.
    tap(tile(screen.get(), QStringLiteral("Neat Work")));
    EXPECT_EQ(messageBarText(), QStringLiteral("Select at least one of your class first."));

    const QList<QPushButton *> chips = screen->findChildren<QPushButton *>(QStringLiteral("studentChip"));
    ASSERT_EQ(chips.size(), 3);
    for (QPushButton *chip : chips)
        chip->click();
    tap(tile(screen.get(), QStringLiteral("Neat Work")));
    // An award counts as done once the screen is no longer busy and its selection is cleared.
    // ASSERT stops the test if that takes more than 10 seconds.
    ASSERT_TRUE(waitUntil([&] { return !screen->busy() && screen->selection().isEmpty(); }, 10000));
    EXPECT_EQ(messageBarText(), QStringLiteral("Awarded 7 XP to 3 student(s)"));
    // There is one xp_events row per selected student, each carrying the tile's XP of 7 and its
    // label as category.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from xp_events where amount = 7 and category = 'Neat Work' and "
                                    "awarded_by = '%1'").arg(teacher)),
              QStringLiteral("3"));
    EXPECT_EQ(xpOf(b), 7);

    // The selection is empty here, yet the invalid-amount message appears, so the amount is
    // checked before the selection.
    for (const char *bad : {"0", "-3", "abc", ""}) {
        screen->xpField()->setText(QString::fromLatin1(bad));
        screen->findChild<QPushButton *>(QStringLiteral("awardCustom"))->click();
        EXPECT_EQ(messageBarText(), QStringLiteral("Enter a valid XP amount.")) << bad;
    }
    // Reselects only student a for the limit and custom-award checks.
    for (QPushButton *chip : screen->findChildren<QPushButton *>(QStringLiteral("studentChip"))) {
        if (chip->property("studentId").toString() == a) {
            chip->click();
        }
    }
    // The server takes at most 100 XP a row: more is refused before anything is sent.
    for (const char *tooMuch : {"101", "250", "100000"}) {
        screen->xpField()->setText(QString::fromLatin1(tooMuch));
        screen->findChild<QPushButton *>(QStringLiteral("awardCustom"))->click();
        EXPECT_EQ(messageBarText(), QStringLiteral("You can award at most 100 XP at a time.")) << tooMuch;
        EXPECT_FALSE(screen->busy()) << tooMuch;
    }
    EXPECT_EQ(screen->selection().size(), 1) << "the selection stays for a smaller amount";
    EXPECT_EQ(xpOf(a), 7);
    // 100 is the limit itself and is accepted. A reason that is blank after trimming is recorded
    // as "Custom reward".
    screen->xpField()->setText(QStringLiteral("100"));
    screen->reasonField()->setText(QStringLiteral("   "));
    screen->findChild<QPushButton *>(QStringLiteral("awardCustom"))->click();
    ASSERT_TRUE(waitUntil([&] { return !screen->busy() && screen->selection().isEmpty(); }, 10000));
    EXPECT_EQ(scalar(QStringLiteral("select category from xp_events where amount = 100")), QStringLiteral("Custom reward"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from xp_events where amount > 100")), QStringLiteral("0"));
    // 7 from the preset plus 100 from the custom award gives 107.
    EXPECT_EQ(xpOf(a), 107);
    EXPECT_EQ(screen->xpField()->text(), QStringLiteral("100")) << "the XP field keeps its text";
}

TEST_F(RewardScreen, ParentWithoutChildrenSeesNoStudentsAndTheScopeInSpanish)
{
    signUp(QStringLiteral("Pat"), QStringLiteral("pat@example.test"), PortalRole::Parent);
    localeProvider().setLocale(QStringLiteral("es"));
    // A parent with no children gets the "noStudents" label. Option names and messages turn
    // Spanish, while the scope text passed to open is inserted as given.
    auto screen = open("your children", RewardCatalogue::Parent);
    EXPECT_NE(screen->findChild<QLabel *>(QStringLiteral("noStudents")), nullptr);
    QWidget *dishes = tile(screen.get(), QStringLiteral("Lavar los platos"));
    ASSERT_NE(dishes, nullptr) << "Spanish option names";
    tap(dishes);
    EXPECT_EQ(messageBarText(), QStringLiteral("Primero selecciona al menos a uno de your children."));
    // 150 is refused with the limit message even though no child is selected, so the limit check
    // comes before the selection check.
    screen->xpField()->setText(QStringLiteral("150"));
    screen->findChild<QPushButton *>(QStringLiteral("awardCustom"))->click();
    EXPECT_EQ(messageBarText(), QStringLiteral("Puedes dar como máximo 100 XP a la vez."));
    const QList<QLabel *> labels = screen->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel *label) {
        return label->text() == QStringLiteral("Da hasta 100 XP a la vez, con tu propio motivo.");
    })) << "the hint names the limit";
    // Restores English so later tests do not start with a Spanish locale.
    localeProvider().setLocale(QStringLiteral("en"));
}

} // namespace
