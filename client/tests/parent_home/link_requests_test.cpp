/*
 * Runs the student's link-request card against a real signed-in server session. A parent asks by
 * the student's code through the add-child repository, and a teacher asks through a SQL function.
 * The test then signs in as the student, shows the card, declines the teacher, accepts the parent
 * and checks the rows left in the database. A second test checks the card's localized texts in
 * five languages.
 */
#include "support/SignedInServerFixture.h"

#include "features/parent/children/AddChildRepository.h"
#include "features/student/links/LinkRequestsCard.h"
#include "features/student/links/data/LinkRequestsProvider.h"
#include "features/student/links/content/LinkRequestsContent.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

// A parent and a teacher ask a student by code; the student sees who asks on
// the home card and answers there.
class LinkRequestsCardTest : public SignedInServerFixture {
protected:
    // Builds one "who|what" string per request row, in findChildren order, so the expected list
    // also fixes the order the card shows requests in.
    QStringList whoLines(LinkRequestsCard *card)
    {
        QStringList lines;
        for (QWidget *row : card->findChildren<QWidget *>(QStringLiteral("linkRequest"))) {
            lines.append(row->findChild<QLabel *>(QStringLiteral("linkRequestWho"))->text() + QLatin1Char('|')
                         + row->findChild<QLabel *>(QStringLiteral("linkRequestWhat"))->text());
        }
        return lines;
    }
};

TEST_F(LinkRequestsCardTest, TheStudentSeesWhoAsksAndAcceptsOrDeclines)
{
    const Profile student = signUp(QStringLiteral("Sam"), QStringLiteral("sam@example.test"), PortalRole::Student);
    // Read from the database; this code is what both the parent and the teacher use to ask.
    const QString code = scalar(QStringLiteral("select unique_code from profiles where id = '%1'").arg(student.id));
    runSync(authRepositoryProvider().signOut());
    const Profile teacher = signUp(QStringLiteral("Tess"), QStringLiteral("tess@example.test"), PortalRole::Teacher);
    exec(QStringLiteral("insert into classes (teacher_id, name) values ('%1', 'Maths 7B')").arg(teacher.id));
    runSync(authRepositoryProvider().signOut());
    const Profile parent = signUp(QStringLiteral("Pat"), QStringLiteral("pat@example.test"), PortalRole::Parent);
    // Asking by code only creates a pending request. The outcome reports pending with the
    // student's name, and no parent_child_links row exists until the student answers.
    const ChildLinkOutcome asked = runSync(addChildRepositoryProvider().linkExisting(code, parent.id));
    EXPECT_TRUE(asked.pending);
    EXPECT_EQ(asked.displayName, QStringLiteral("Sam"));
    // The teacher's request goes straight through the SQL function; the subquery finds Maths 7B
    // because it is the only class.
    exec(QStringLiteral("select private.request_link('class', '%1', '%2', null, (select id from classes))")
             .arg(teacher.id, code));
    runSync(authRepositoryProvider().signOut());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from parent_child_links")), QStringLiteral("0"));

    runSync(authRepositoryProvider().signInWithPassword(QStringLiteral("sam@example.test"), QStringLiteral("first-pass-1")));
    // Invalidated so the card fetches requests for the student now signed in rather than an
    // earlier result.
    linkRequestsProvider().invalidate();
    auto card = std::make_unique<LinkRequestsCard>();
    card->resize(600, 500);
    card->show();
    ASSERT_TRUE(waitUntil([&] { return card->requests().size() == 2; }, 10000));
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(whoLines(card.get()),
              (QStringList{QStringLiteral("Pat · Parent|Pat wants to link with you as your parent. They will see your "
                                          "progress and your messages."),
                           QStringLiteral("Tess · Teacher|Tess wants to add you to the class Maths 7B.")}));

    const QList<QPushButton *> accepts = card->findChildren<QPushButton *>(QStringLiteral("acceptLinkRequest"));
    const QList<QPushButton *> declines = card->findChildren<QPushButton *>(QStringLiteral("declineLinkRequest"));
    ASSERT_EQ(accepts.size(), 2);
    ASSERT_EQ(declines.size(), 2);
    // Index 1 is the teacher, as the row order checked above shows. The wait needs one request
    // left and the card idle before the remaining accept button is clicked.
    QTest::mouseClick(declines.at(1), Qt::LeftButton); // the teacher
    ASSERT_TRUE(waitUntil([&] { return card->requests().size() == 1 && !card->isBusy(); }, 10000));
    QTest::mouseClick(card->findChild<QPushButton *>(QStringLiteral("acceptLinkRequest")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return card->requests().isEmpty() && !card->isBusy(); }, 10000));
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from parent_child_links where parent_id = '%1' and child_id = '%2'")
                         .arg(parent.id, student.id)),
              QStringLiteral("1"));
    // Declining adds no class membership, and the status read from link_requests is expected to be
    // declined.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from teacher_class_students")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select status from link_requests")), QStringLiteral("declined"));
}

// Each language needs an entry. Every sentence naming the asker needs {name}, the class sentence
// also needs {class}, and the remaining labels may not be blank.
TEST(LinkRequestsContentTest, EveryLanguageNamesWhoAsksAndWhere)
{
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("af"),
                                    QStringLiteral("zu"), QStringLiteral("st")}) {
        const auto found = linkRequestsContent().find(language);
        ASSERT_NE(found, linkRequestsContent().end()) << language.toStdString();
        const LinkRequestsContent &texts = found->second;
        for (const QString &sentence : {texts.parentAsks, texts.classAsks, texts.schoolAsks, texts.accepted}) {
            EXPECT_TRUE(sentence.contains(QStringLiteral("{name}"))) << language.toStdString();
        }
        EXPECT_TRUE(texts.classAsks.contains(QStringLiteral("{class}"))) << language.toStdString();
        for (const QString &text : {texts.heading, texts.safetyHint, texts.accept, texts.decline, texts.declined,
                                    texts.answerFailed}) {
            EXPECT_FALSE(text.trimmed().isEmpty()) << language.toStdString();
        }
    }
}
