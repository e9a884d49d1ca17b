/*
 * Tests OfflineTutor::reply, which writes Nilo's answer from the conversation held in a
 * TutorRequest, using each language's TutorMaterial lines. The helpers open a request with a
 * student turn and append each reply as a Nilo turn, so every later call sees the whole history.
 * They also split replies into sentences and look for material lines within them. Across all
 * personas and languages the tests check the reply's language, that no sentence repeats, and that
 * sums are guided with their numbers but never answered. They also check the order of questions,
 * steps and checks, the reactions to being stuck, thanks, photos and topics, and that equal
 * conversations get equal answers.
 */
#include "functions/nilo/OfflineTutor.h"
#include "support/TestText.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace lumivra::functions::nilo;

namespace {

// Five languages and six personas give 30 conversations in the first test.
const char *const kLanguages[] = {"en", "es", "af", "zu", "st"};
const char *const kPersonas[] = {"belief_builder", "vocab_helper",    "homework_helper",
                                 "content_helper", "revision_master", "phonics_helper"};

// Common words of each language: every reply has some.
QRegularExpression markerOf(const QString &language)
{
    // These are rough language markers: each pattern lists common short words. The zu entry also
    // accepts words by their prefix or suffix.
    static const QHash<QString, QString> markers{
        {str("en"), str("\\b(you|your|the|let's|what|is|a|to|me)\\b")},
        {str("es"), str("\\b(tu|tú|te|la|el|de|que|qué|en|un|una|con|lo|es|por)\\b")},
        {str("af"), str("\\b(jy|jou|ons|die|wat|is|'n|en|van|om|my)\\b")},
        {str("zu"), str("\\b(\\w*akho|ukuthi|masi\\w+|ngi\\w+|yini|kuwe|kahle|kuhle|lowo|manje|uma|noma|bese|futhi|"
                        "isi\\w+|izi\\w+|uku\\w+|ama\\w+)\\b")},
        {str("st"), str("\\b(hao|ho|ya|re|ke|wena|eng|jwang|hantle|le|ka|o|a)\\b")},
    };
    // The match is case-insensitive and bounded by \b, so the words must stand alone.
    return QRegularExpression(markers.value(language), QRegularExpression::CaseInsensitiveOption);
}

// Every line of the English material, to tell an answer in another language from it.
QString englishCorpus()
{
    // All lines are joined with newlines into one string, and the lines of each mode are followed
    // by the shared reaction and arithmetic lists. A sentence found anywhere in it came from the
    // English material.
    const TutorMaterial &m = englishMaterial();
    QString corpus;
    const auto add = [&corpus](const Lines &lines) {
        for (const char *line : lines) {
            corpus += QString::fromUtf8(line) + QLatin1Char('\n');
        }
    };
    for (const ModeLines &mode : m.modes) {
        for (const Lines *lines : {&mode.openers, &mode.questions, &mode.steps, &mode.checks}) {
            add(*lines);
        }
    }
    for (const Lines *lines : {&m.acknowledgements, &m.encouragements, &m.stuck, &m.thanks, &m.photo, &m.topicLead,
                               &m.wordLead, &m.multiply, &m.add, &m.subtract, &m.divide}) {
        add(*lines);
    }
    return corpus;
}

// What a student might write, per language: an idea, being stuck, a question, agreement, an attempt.
QStringList studentTurns(const QString &language)
{
    // Each language has five student turns in a fixed order: an idea, being stuck, a question,
    // agreement and an attempt. An unknown code gives an empty list.
    static const QHash<QString, QStringList> turns{
        {str("en"), {str("I think it is about plants"), str("I don't know"), str("How do I start?"), str("ok"),
                     str("I wrote my first answer down")}},
        {str("es"), {str("Creo que trata de las plantas"), str("No sé"), str("¿Cómo empiezo?"), str("vale"),
                     str("Escribí mi primera respuesta")}},
        {str("af"), {str("Ek dink dit gaan oor plante"), str("Ek weet nie"), str("Hoe begin ek?"), str("oukei"),
                     str("Ek het my eerste antwoord neergeskryf")}},
        {str("zu"), {str("Ngicabanga ukuthi kumayelana nezitshalo"), str("Angazi"), str("Ngiqala kanjani?"),
                     str("kulungile"), str("Ngibhale impendulo yami yokuqala")}},
        {str("st"), {str("Ke nahana hore e bua ka dimela"), str("Ha ke tsebe"), str("Ke qala jwang?"), str("ho lokile"),
                     str("Ke ngotse karabo ya ka ya pele")}},
    };
    return turns.value(language);
}

TutorRequest start(const char *persona, const char *language, const QString &opening)
{
    // The request holds one student turn (true) with no photo or type; answerAndKeep marks Nilo's
    // turns with false.
    TutorRequest request;
    request.persona = str(persona);
    request.language = str(language);
    request.turns.append(ChatTurn{true, opening, {}, {}});
    return request;
}

// Nilo's answer, appended to the conversation.
QString answerAndKeep(TutorRequest &request)
{
    // The reply is appended so that the next call is made with a history that includes it, as a
    // real chat would send.
    const QString reply = OfflineTutor::reply(request);
    request.turns.append(ChatTurn{false, reply, {}, {}});
    return reply;
}

QStringList sentencesOf(const QString &text)
{
    QStringList sentences;
    // The split comes after ., ! or ? followed by whitespace, and the lookbehind keeps the mark.
    // For example, "Great! What next?" gives "Great!" and "What next?".
    for (const QString &part : text.split(QRegularExpression(str("(?<=[.!?])\\s+")), Qt::SkipEmptyParts)) {
        sentences.append(part.trimmed());
    }
    return sentences;
}

bool hasLine(const QString &reply, const Lines &lines)
{
    for (const char *line : lines) {
        // {topic} is filled with "fractions" before the substring test, so a line with that
        // placeholder matches only a reply about fractions.
        if (reply.contains(QString::fromUtf8(line).replace(str("{topic}"), str("fractions")))) {
            return true;
        }
    }
    return false;
}

} // namespace

// Every mode in every language keeps a six-turn conversation going in the
// student's language, without saying any sentence twice.
TEST(OfflineTutor, EveryModeAndLanguageHoldsAConversationWithoutRepeatingItself)
{
    // Each conversation gets six replies: one to the greeting and one to each of the five student
    // turns.
    for (const char *language : kLanguages) {
        for (const char *persona : kPersonas) {
            SCOPED_TRACE(std::string(persona) + " " + language);
            TutorRequest request = start(persona, language, str("Hi Nilo!"));
            QStringList said{answerAndKeep(request)};
            for (const QString &text : studentTurns(str(language))) {
                request.turns.append(ChatTurn{true, text, {}, {}});
                said.append(answerAndKeep(request));
            }
            QSet<QString> sentences;
            for (const QString &reply : said) {
                ASSERT_FALSE(reply.trimmed().isEmpty());
                EXPECT_TRUE(markerOf(str(language)).match(reply).hasMatch()) << reply.toStdString();
                EXPECT_FALSE(reply.contains(QLatin1Char('{'))) << reply.toStdString(); // every placeholder filled
                for (const QString &sentence : sentencesOf(reply)) {
                    // The set spans the whole conversation, so a sentence repeated in a later
                    // reply counts too.
                    EXPECT_FALSE(sentences.contains(sentence)) << "said twice: " << sentence.toStdString();
                    sentences.insert(sentence);
                }
            }
            if (QLatin1String(language) != QLatin1String("en")) { // nothing from the English material
                // The corpus is built once for the whole test, not for each conversation.
                static const QString english = englishCorpus();
                for (const QString &reply : said) {
                    for (const QString &sentence : sentencesOf(reply)) {
                        EXPECT_FALSE(english.contains(sentence)) << sentence.toStdString();
                    }
                }
            }
        }
    }
}

TEST(OfflineTutor, GuidesThroughASumWithoutGivingTheResult)
{
    struct Case {
        const char *language;
        const char *question;
        const char *result;
        QStringList named; // the numbers the guidance works with
    };
    const Case cases[] = {
        {"en", "what is 12 x 7", "84", {str("12"), str("7")}},
        {"en", "What's 12 times 7?", "84", {str("12"), str("7")}},
        {"en", "25 + 17 = ?", "42", {str("25"), str("17")}},
        {"en", "what is 93 - 45", "48", {str("93"), str("45")}},
        {"en", "56 ÷ 8", "7", {str("56"), str("8")}},
        {"es", "¿cuánto es 12 x 7?", "84", {str("12"), str("7")}},
        {"af", "wat is 12 x 7?", "84", {str("12"), str("7")}},
        {"zu", "yini u-12 x 7?", "84", {str("12"), str("7")}},
        {"st", "12 x 7 ke bokae?", "84", {str("12"), str("7")}},
    };
    for (const Case &c : cases) {
        // Each question is tried in the three personas that help with school work.
        for (const char *persona : {"homework_helper", "content_helper", "revision_master"}) {
            SCOPED_TRACE(std::string(c.language) + " " + persona + ": " + c.question);
            // Asked at once after the greeting, and again later in the conversation.
            TutorRequest request = start(persona, c.language, str("Hi Nilo, I need help with my homework."));
            // In round 0 the question comes right after the greeting reply. Round 1 first answers
            // the student's "ok" and then asks again, later in the conversation.
            for (int round = 0; round < 2; ++round) {
                answerAndKeep(request);
                request.turns.append(ChatTurn{true, str(c.question), {}, {}});
                const QString reply = OfflineTutor::reply(request);
                // The \b bounds keep the number from matching inside a longer one. For example,
                // "7" is forbidden as a word but allowed inside "17" or "70".
                const QRegularExpression result(str("\\b%1\\b").arg(QLatin1String(c.result)));
                EXPECT_FALSE(result.match(reply).hasMatch()) << reply.toStdString();
                for (const QString &number : c.named) {
                    // Both operands must appear, so the reply works with the student's numbers.
                    EXPECT_TRUE(reply.contains(number)) << reply.toStdString();
                }
                request.turns.append(ChatTurn{true, str("ok"), {}, {}});
            }
        }
    }
}

// Questions first, then steps, then a check; reactions to what the student said.
TEST(OfflineTutor, MovesFromQuestionsToStepsToChecksAndReactsToTheStudent)
{
    // The homework lines are found by using Persona::HomeworkHelper as an index into modes.
    const ModeLines &homework = englishMaterial().modes[std::size_t(Persona::HomeworkHelper)];
    TutorRequest request = start("homework_helper", "en", str("Hi Nilo, I need help with my homework."));
    EXPECT_TRUE(hasLine(answerAndKeep(request), homework.openers));
    // Five replies follow the opener: two questions, two steps and then a check.
    const Lines *expected[] = {&homework.questions, &homework.questions, &homework.steps, &homework.steps,
                               &homework.checks};
    for (const Lines *lines : expected) {
        // The same neutral answer is given every turn, so only the conversation's length changes
        // between them.
        request.turns.append(ChatTurn{true, str("It's a worksheet about the topic we did in class"), {}, {}});
        const QString reply = answerAndKeep(request);
        EXPECT_TRUE(hasLine(reply, *lines)) << reply.toStdString();
    }

    const struct {
        QString text;
        QByteArray photo;
        const Lines *lines;
    } reactions[] = {
        {str("I don't know"), {}, &englishMaterial().stuck},
        {str("Thank you Nilo!"), {}, &englishMaterial().thanks},
        {str("(photo attached)"), QByteArray("\xFF\xD8\xFF", 3), &englishMaterial().photo},
        {str("We are doing fractions"), {}, &englishMaterial().topicLead},
    };
    // Each reaction starts a fresh content_helper conversation, so earlier reactions do not affect
    // it.
    for (const auto &reaction : reactions) {
        TutorRequest asked = start("content_helper", "en", str("Hi Nilo, I'd like help studying a subject."));
        answerAndKeep(asked);
        asked.turns.append(ChatTurn{true, reaction.text, reaction.photo, str("image/jpeg")});
        const QString reply = OfflineTutor::reply(asked);
        EXPECT_TRUE(hasLine(reply, *reaction.lines)) << reply.toStdString();
        // The topic case must also repeat the student's topic word.
        if (reaction.text.contains(str("fractions"))) {
            EXPECT_TRUE(reply.contains(str("fractions"))) << reply.toStdString();
        }
    }

    // Written in English on an Afrikaans screen: understood, answered in Afrikaans.
    for (const auto &[text, lines] : {std::pair{"I don't know", &afrikaansMaterial().stuck},
                                      std::pair{"Thank you!", &afrikaansMaterial().thanks}}) {
        // English text on an Afrikaans screen must get the Afrikaans stuck and thanks lines.
        TutorRequest mixed = start("homework_helper", "af", str("Hi Nilo, I need help with my homework."));
        answerAndKeep(mixed);
        mixed.turns.append(ChatTurn{true, str(text), {}, {}});
        const QString reply = OfflineTutor::reply(mixed);
        EXPECT_TRUE(hasLine(reply, *lines)) << reply.toStdString();
    }

    // The vocabulary helper works with the word the student asks about.
    TutorRequest vocab = start("vocab_helper", "en", str("Hi Nilo, I'd like help learning a new word."));
    answerAndKeep(vocab);
    vocab.turns.append(ChatTurn{true, str("What does \"enormous\" mean?"), {}, {}});
    // The word is repeated in double quotes, as the student wrote it.
    EXPECT_TRUE(OfflineTutor::reply(vocab).contains(str("\"enormous\"")));
}

TEST(OfflineTutor, TheSameConversationGetsTheSameAnswerAndAnotherOneMayNot)
{
    TutorRequest one = start("revision_master", "af", str("Hi Nilo, I am ready to start revising."));
    answerAndKeep(one);
    one.turns.append(ChatTurn{true, str("Ons skryf môre wiskunde"), {}, {}});
    // A copy of one with the same turns is made so the two replies can be compared.
    const TutorRequest again = one;
    // Identical conversations must give identical replies, so nothing carries over between calls.
    EXPECT_EQ(OfflineTutor::reply(one), OfflineTutor::reply(again));

    QSet<QString> openers;
    // Five different greetings to the same persona give at least two different openers.
    for (const char *text : {"Hi Nilo!", "Hello", "Hi there Nilo", "Good morning", "Hey"}) {
        openers.insert(OfflineTutor::reply(start("phonics_helper", "en", str(text))));
    }
    EXPECT_GT(openers.size(), 1); // the seed comes from the conversation
}
