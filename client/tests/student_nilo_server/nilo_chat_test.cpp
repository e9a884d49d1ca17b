/*
 * Tests the AI chat: how the message type maps requests and answers with no server, and the
 * homework chat screen against a live signed-in server. On show the screen sends a hidden opening
 * message, so its first bubble is an answer. Each student turn then adds one bubble for the
 * message and one for the reply. While an answer is pending the screen disables send and photo and
 * ignores Enter, and settle waits on the session's loading flag. A server refusal shows the
 * server's text in the error line, while an unreachable server or a failed answer shows the
 * screen's own texts.
 */
#include "features/student/nilo/AiChatScreen.h"
#include "features/student/nilo/data/AiChatSession.h"
#include "features/student/nilo/data/ChatMessage.h"

#include "core/widgets/kit/ErrorLine.h"
#include "support/SignedInServerFixture.h"

#include "CoroSync.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Dereferences the mode found for the homework-assist route, so that route must exist in the mode
// table.
const AiChatMode &homework() { return *aiChatModeForRoute(QStringLiteral("/student/homework/assist")); }

class NiloAgainstServer : public SignedInServerFixture {
protected:
    // Waits until the screen's session has no answer pending.
    static void settle(const AiChatScreen &screen)
    {
        // Waits up to ten seconds. The result is ignored, so a timeout falls through to the
        // assertions that follow.
        waitUntil([&screen] { return !screen.session().isLoading(); }, 10000);
    }
};

} // namespace

TEST(ChatMessage, TheRelaysMapsCarryAPhotoOnlyWhenThereIsOne)
{
    // A text-only message maps to just a role of user and the text, with no image keys.
    EXPECT_EQ(ChatMessage::fromStudent(QStringLiteral("Hi")).toRequest(),
              (QJsonObject{{QStringLiteral("role"), QStringLiteral("user")}, {QStringLiteral("text"), QStringLiteral("Hi")}}));
    // With image bytes, the request also carries them base64-encoded together with a MIME type;
    // the three bytes here encode to the four characters checked below.
    const QJsonObject photo = ChatMessage::fromStudent(QStringLiteral("x"), QByteArray("\xFF\xD8\xFF", 3)).toRequest();
    EXPECT_EQ(photo.value(QStringLiteral("imageBase64")).toString(), QStringLiteral("/9j/"));
    EXPECT_EQ(photo.value(QStringLiteral("imageMimeType")).toString(), QStringLiteral("image/jpeg"));

    // An empty answer still gives a model message, with empty text.
    const ChatMessage empty = ChatMessage::fromAnswer(QJsonObject{});
    EXPECT_EQ(empty.role, QStringLiteral("model"));
    EXPECT_TRUE(empty.text.isEmpty());
    const ChatMessage untitled = ChatMessage::fromAnswer(
        QJsonObject{{QStringLiteral("text"), QStringLiteral("Look")},
                    {QStringLiteral("referenceImage"), QJsonObject{{QStringLiteral("src"), QStringLiteral("http://127.0.0.1:9/a.jpg")}}}});
    // The picture URL comes from referenceImage's src. There is no title there, so the title stays
    // empty.
    EXPECT_EQ(untitled.referenceImageUrl, QStringLiteral("http://127.0.0.1:9/a.jpg"));
    EXPECT_TRUE(untitled.referenceImageTitle.isEmpty());
    // An untitled picture gets no caption.
    MessageBubble bubble(untitled);
    EXPECT_EQ(bubble.pictureCaption(), nullptr);
    // The mode table holds six modes.
    ASSERT_EQ(aiChatModes().size(), 6U);
}

// The hidden opening message brings Nilo's first answer; the student's turns follow.
TEST_F(NiloAgainstServer, AStudentChatsWithNiloAndCanSendAPhotoAlone)
{
    signUp(QStringLiteral("Thandi"), QStringLiteral("thandi@example.test"), PortalRole::Student);
    AiChatScreen screen(homework());
    screen.resize(480, 640);
    screen.show();
    // Right after show the opening is still in flight, so the typing indicator is on and send is
    // disabled.
    EXPECT_TRUE(screen.isTypingShown());
    EXPECT_FALSE(screen.sendButton()->isEnabled());
    settle(screen);
    ASSERT_EQ(screen.bubbles().size(), 1);
    EXPECT_FALSE(screen.bubbles()[0]->isFromStudent());
    EXPECT_FALSE(screen.bubbles()[0]->textLabel()->text().isEmpty());
    EXPECT_FALSE(screen.isTypingShown());

    // The surrounding spaces are trimmed in the bubble, as checked below.
    screen.input()->setPlainText(QStringLiteral("  what is 12 x 7  "));
    QTest::keyClick(screen.input(), Qt::Key_Return); // Enter sends
    // The input is cleared as soon as the message is sent.
    EXPECT_TRUE(screen.input()->toPlainText().isEmpty());
    EXPECT_FALSE(screen.photoButton()->isEnabled()); // while the answer is pending
    screen.input()->setPlainText(QStringLiteral("again"));
    QTest::keyClick(screen.input(), Qt::Key_Return); // does nothing while loading
    settle(screen);
    ASSERT_EQ(screen.bubbles().size(), 3);
    EXPECT_EQ(screen.bubbles()[1]->textLabel()->text(), QStringLiteral("what is 12 x 7"));
    // The reply must not contain 84, the product asked for.
    EXPECT_FALSE(screen.bubbles()[2]->textLabel()->text().contains(QStringLiteral("84")));
    // The second Enter was ignored while loading, so its text is still in the input.
    EXPECT_EQ(screen.input()->toPlainText(), QStringLiteral("again"));

    // Only a photo: "(photo attached)" with the photo.
    screen.input()->clear();
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // An attached photo alone enables send, even with an empty input.
    screen.attachPhoto(image);
    EXPECT_TRUE(screen.sendButton()->isEnabled());
    runSync(screen.send());
    // Two more bubbles: the photo message and its answer. The photo message is the fourth stored
    // message.
    ASSERT_EQ(screen.bubbles().size(), 5);
    const ChatMessage &sent = screen.session().messages()[3];
    EXPECT_EQ(sent.text, QStringLiteral("(photo attached)"));
    // The stored bytes are checked against the same three-byte prefix used in the mapping test.
    EXPECT_TRUE(sent.imageBytes.startsWith("\xFF\xD8\xFF"));
    EXPECT_TRUE(screen.session().pendingPhoto().isEmpty());
    EXPECT_TRUE(screen.errorLine()->isHidden());
    // The usage count is three: the opening, the first question and the photo; the ignored "again"
    // made no request.
    EXPECT_EQ(scalar(QStringLiteral("select day_count from private.nilo_usage")), QStringLiteral("3"));
}

TEST_F(NiloAgainstServer, RefusalsShowTheServersTextAndTheMessageStays)
{
    // The server refuses a teacher account.
    signUp(QStringLiteral("Pat"), QStringLiteral("pat@example.test"), PortalRole::Teacher);
    AiChatScreen screen(homework());
    screen.show();
    settle(screen);
    EXPECT_TRUE(screen.bubbles().isEmpty()); // the opening failed: nothing shown
    EXPECT_FALSE(screen.errorLine()->isHidden());
    EXPECT_EQ(screen.errorLine()->text(), QStringLiteral("Nilo is only for students."));

    // The student can still type a first message; it stays after the failure.
    screen.input()->setPlainText(QStringLiteral("Hello?"));
    // The failed send keeps the student's bubble and records an Answer failure, and the error line
    // keeps the server's text.
    runSync(screen.send());
    ASSERT_EQ(screen.bubbles().size(), 1);
    EXPECT_TRUE(screen.bubbles()[0]->isFromStudent());
    EXPECT_EQ(screen.session().failure(), AiChatSession::Failure::Answer);
    EXPECT_EQ(screen.errorLine()->text(), QStringLiteral("Nilo is only for students."));
}

TEST_F(NiloAgainstServer, WithoutAnAnswerTheScreenShowsItsOwnTexts)
{
    signUp(QStringLiteral("Sipho"), QStringLiteral("sipho@example.test"), PortalRole::Student);
    // Reset after sign-up, so the session exists but no request ever gets an answer.
    m_server.reset(); // nobody answers any more
    AiChatScreen screen(homework());
    screen.show();
    settle(screen);
    // The failed opening shows the connection text, and the failed send below shows a different
    // text.
    EXPECT_EQ(screen.errorLine()->text(), QStringLiteral("Could not reach Nilo. Please check your connection and try again."));
    screen.input()->setPlainText(QStringLiteral("Hello?"));
    runSync(screen.send());
    EXPECT_EQ(screen.errorLine()->text(), QStringLiteral("Nilo had trouble responding. Please try again."));
}
