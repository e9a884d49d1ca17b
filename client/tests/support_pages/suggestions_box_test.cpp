/*
 * Tests the suggestions box screen against a fake HTTP server that gives answers a real server
 * cannot, and checks that every language has every text. Each case connects the client to a fresh
 * FakeHttpServer, types into the screen's field and runs send to completion. It then inspects the
 * recorded request, the error line, the field and any visible message bar. Only status 200 clears
 * the field and shows the sent message. Any other answer shows the server's error text, or the
 * localized sendFailed text, and keeps what was typed.
 */
#include "features/shared/suggestions_box/SuggestionsBoxScreen.h"
#include "features/shared/suggestions_box/content/SuggestionsBoxContent.h"
#include "features/shared/suggestions_box/data/SuggestionsRepository.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/MessageBar.h"
#include "support/ClientFixture.h"
#include "support/FakeHttpServer.h"
#include "support/PortalHomeProbe.h"

#include "CoroSync.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// The English texts, used as expected values for both failure and success.
const SuggestionsBoxContent &english() { return localized(suggestionsBoxContent(), QStringLiteral("en")); }

// Returns the text of the first visible message bar, or an empty string when none is shown.
QString shownMessage()
{
    for (widgets::MessageBar *bar : visibleWidgets<widgets::MessageBar>()) {
        return bar->text();
    }
    return {};
}

} // namespace

// Answers a real server cannot be made to give (other 2xx, no reason, no answer) and what the
// screen shows for each.
class SuggestionsBoxAnswers : public ClientFixture {};

TEST_F(SuggestionsBoxAnswers, OnlyStatus200CountsAsSentAndTheTextStaysOtherwise)
{
    FakeResponse dropped;
    // dropConnection makes the server close without answering, which gives the "no answer" case.
    dropped.dropConnection = true;
    struct Case {
        const char *name;
        FakeResponse response;
        QString error; // empty: sent
    };
    const Case cases[] = {
        {"200", FakeResponse::json(200, "{}"), QString()},
        {"200 with an error text is still sent", FakeResponse::json(200, R"({"error":"ignored"})"), QString()},
        {"201 without a reason", FakeResponse::json(201, "{}"), english().sendFailed},
        {"202 with a reason", FakeResponse::json(202, R"({"error":"Queued for later."})"), QStringLiteral("Queued for later.")},
        {"400 with a reason", FakeResponse::json(400, R"({"error":"The suggestion is too long."})"),
         QStringLiteral("The suggestion is too long.")},
        {"500 without a body", FakeResponse::json(500, ""), english().sendFailed},
        {"no answer", dropped, english().sendFailed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHttpServer server([&](const FakeRequest &) { return c.response; });
        connectTo(server.url());
        SuggestionsBoxScreen screen;
        screen.resize(600, 700);
        screen.show();
        // The leading and trailing spaces and the newline test trimming. The request body must
        // hold the trimmed message, while a failure must keep the untrimmed text in the field.
        screen.messageField()->setPlainText(QStringLiteral("  More maths games, please \n"));
        runSync(screen.send());
        // Whatever the answer, sending must end with the screen and its button out of the busy
        // state.
        EXPECT_FALSE(screen.isSending());
        EXPECT_FALSE(screen.sendButton()->isBusy());
        ASSERT_GE(server.requests().size(), 1);
        EXPECT_EQ(server.requests().first().path(), QStringLiteral("/functions/v1/submit-suggestion"));
        EXPECT_EQ(QJsonDocument::fromJson(server.requests().first().body).object(),
                  QJsonObject({{QStringLiteral("message"), QStringLiteral("More maths games, please")}}));
        // An empty error in the case table means the send counts as sent.
        if (c.error.isEmpty()) {
            EXPECT_TRUE(screen.errorLine()->isHidden());
            EXPECT_EQ(screen.messageField()->toPlainText(), QString());
            EXPECT_EQ(shownMessage(), english().sent);
        } else {
            EXPECT_FALSE(screen.errorLine()->isHidden());
            EXPECT_EQ(screen.errorLine()->text(), c.error);
            EXPECT_EQ(screen.messageField()->toPlainText(), QStringLiteral("  More maths games, please \n"));
        }
    }
}

TEST_F(SuggestionsBoxAnswers, OnlySpacesAreNeverSent)
{
    FakeHttpServer server([](const FakeRequest &) { return FakeResponse::json(200, "{}"); });
    connectTo(server.url());
    SuggestionsBoxScreen screen;
    screen.show();
    // An empty string, spaces only, and mixed spaces, newlines and a tab.
    for (const QString &blank : {QString(), QStringLiteral("   "), QStringLiteral(" \n\t \n")}) {
        screen.messageField()->setPlainText(blank);
        runSync(screen.send());
        EXPECT_EQ(screen.errorLine()->text(), english().messageRequired);
        EXPECT_FALSE(screen.errorLine()->isHidden());
        EXPECT_EQ(screen.messageField()->toPlainText(), blank);
        // The repository itself also refuses blank text with std::invalid_argument, so the
        // screen's check is not the only guard.
        EXPECT_THROW(runSync(suggestionsRepositoryProvider().submit(blank)), std::invalid_argument);
    }
    // Blank input sends no request at all and shows no sent message.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(shownMessage().isEmpty());
}

TEST(SuggestionsBoxContent, EveryLanguageHasEveryText)
{
    for (const char *code : {"en", "es", "af", "zu", "st"}) {
        const auto found = suggestionsBoxContent().find(QString::fromLatin1(code));
        ASSERT_NE(found, suggestionsBoxContent().end()) << code;
        const SuggestionsBoxContent &t = found->second;
        for (const QString &text : {t.title, t.intro, t.hint, t.messageRequired, t.sendFailed, t.sent, t.send}) {
            EXPECT_FALSE(text.trimmed().isEmpty()) << code;
        }
        // Outside English, the intro and sent texts must differ from the English ones, which
        // catches a language left as a copy of English.
        if (QLatin1String(code) != QLatin1String("en")) {
            EXPECT_NE(t.intro, english().intro) << code;
            EXPECT_NE(t.sent, english().sent) << code;
        }
    }
}
