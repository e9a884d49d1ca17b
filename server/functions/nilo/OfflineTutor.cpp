/*
 * Builds Nilo's reply without any network, from fixed lines per language and mode. reply reads the
 * latest student turn for cues (a topic, a sum, a vocabulary word, and whether the student is
 * stuck, thanking or asking), then picks one branch of lines. A Composer seeded by a hash of the
 * whole conversation chooses each line, so the same conversation always gets the same reply and a
 * longer one gets a different reply. The Composer avoids lines Nilo has already said in earlier
 * turns and in this reply, and it fills in {topic}, {word}, {a}, {b}, {tens} and {ones}.
 */
#include "functions/nilo/OfflineTutor.h"

#include <QRegularExpression>

namespace lumivra::functions::nilo {

namespace {

// Any language code other than these four, including an empty one, falls back to English.
const TutorMaterial &materialFor(const QString &language)
{
    if (language == QLatin1String("es")) {
        return spanishMaterial();
    }
    if (language == QLatin1String("af")) {
        return afrikaansMaterial();
    }
    if (language == QLatin1String("zu")) {
        return zuluMaterial();
    }
    if (language == QLatin1String("st")) {
        return sesothoMaterial();
    }
    return englishMaterial();
}

// Hashes the persona, the language, and each turn's text and photo size, writing the size as
// decimal text. The photo bytes themselves are not hashed. After each field a separator byte is
// mixed in, so "ab" followed by "c" hashes differently from "a" followed by "bc".
quint64 conversationSeed(const TutorRequest &request)
{
    quint64 hash = 1469598103934665603ULL; // FNV-1a
    const auto mix = [&hash](const QByteArray &bytes) {
        for (const char c : bytes) {
            hash = (hash ^ quint8(c)) * 1099511628211ULL;
        }
        hash = (hash ^ 0xffU) * 1099511628211ULL;
    };
    mix(request.persona.toUtf8());
    mix(request.language.toUtf8());
    for (const ChatTurn &turn : request.turns) {
        mix(turn.text.toUtf8());
        mix(QByteArray::number(turn.photo.size()));
    }
    return hash;
}

// This is a plain substring test and it is case-sensitive. The caller passes lowercased text, so a
// word list entry with capitals would never match.
bool containsAny(const QString &text, const Lines &words)
{
    for (const char *word : words) {
        if (text.contains(QString::fromUtf8(word))) {
            return true;
        }
    }
    return false;
}

struct Sum {
    qint64 a = 0;
    qint64 b = 0;
    QChar op; // '*', '+', '-', '/'
};

// "12 x 7", "12*7", "12 times 7", "20 ÷ 4", "9 keer 3" ...
std::optional<Sum> findSum(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "(\\d{1,9})\\s*(x|×|\\*|\\+|-|−|/|÷|times|multiplied by|plus|minus|divided by|keer|maal|plus|min|gedeel deur|"
        "por|más|menos|entre|dividido (?:entre|por))\\s*(\\d{1,9})"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString op = match.captured(2);
    Sum sum;
    sum.a = match.captured(1).toLongLong();
    sum.b = match.captured(3).toLongLong();
    static const QStringList times{QStringLiteral("x"), QStringLiteral("×"), QStringLiteral("*"), QStringLiteral("times"),
                                   QStringLiteral("multiplied by"), QStringLiteral("keer"), QStringLiteral("maal"),
                                   QStringLiteral("por")};
    static const QStringList plus{QStringLiteral("+"), QStringLiteral("plus"), QStringLiteral("más")};
    static const QStringList minus{QStringLiteral("-"), QStringLiteral("−"), QStringLiteral("minus"), QStringLiteral("min"),
                                   QStringLiteral("menos")};
    // Whatever is not in the three lists becomes division: "/", "÷", "divided by", "gedeel deur",
    // "entre" and the "dividido" forms.
    sum.op = times.contains(op) ? QLatin1Char('*')
             : plus.contains(op) ? QLatin1Char('+')
             : minus.contains(op) ? QLatin1Char('-')
                                  : QLatin1Char('/');
    return sum;
}

// The word a vocabulary question is about: quoted, or the longest word of a short message.
QString findWord(const QString &text)
{
    static const QRegularExpression quoted(QStringLiteral("[\"“”'‘’«]([\\p{L}\\-]{2,30})[\"“”'‘’»]"));
    const QRegularExpressionMatch match = quoted.match(text);
    if (match.hasMatch()) {
        return match.captured(1);
    }
    static const QRegularExpression words(QStringLiteral("[\\p{L}\\-]+"));
    QStringList found;
    for (auto it = words.globalMatch(text); it.hasNext();) {
        found.append(it.next().captured(0));
    }
    // Example: "what is photosynthesis" has three words and gives "photosynthesis"; "what does it
    // mean" has four words and gives nothing. On a tie the first longest word wins, and a longest
    // word under 3 letters gives nothing.
    if (found.isEmpty() || found.size() > 3) {
        return {};
    }
    QString longest;
    for (const QString &word : found) {
        if (word.size() > longest.size()) {
            longest = word;
        }
    }
    return longest.size() >= 3 ? longest : QString();
}

// Picks one line of `lines`, starting where the seed points, that Nilo has
// not said yet in this conversation (else one not said in its last turn).
class Composer {
public:
    // `said` holds Nilo's earlier turns in order. `values` maps placeholder names, without their
    // braces, to their text.
    Composer(quint64 seed, const QStringList &said, QHash<QString, QString> values)
        : m_seed(seed), m_said(said), m_values(std::move(values))
    {
    }

    QString pick(const Lines &lines, int salt, const std::function<bool(const QString &)> &usable = {})
    {
        if (lines.empty()) {
            return {};
        }
        // Different salts start at different places within the same conversation. Example: with
        // seed 0, salt 1 and 5 lines, start = 7919 % 5 = 4.
        const std::size_t start = std::size_t((m_seed >> (salt % 48)) + quint64(salt) * 7919U) % lines.size();
        QString fallback;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const QString raw = QString::fromUtf8(lines[(start + i) % lines.size()]);
            if (usable && !usable(raw)) {
                continue;
            }
            const QString line = fill(raw);
            if (m_used.contains(line)) {
                continue;
            }
            if (!saidBefore(raw, line)) {
                m_used.insert(line);
                return line;
            }
            // The fallback is the first filled line that does not appear in Nilo's last turn. If
            // there is none, an empty string is returned, and the caller drops it.
            if (fallback.isEmpty() && (m_said.isEmpty() || !m_said.last().contains(line))) {
                fallback = line;
            }
        }
        m_used.insert(fallback);
        return fallback;
    }

private:
    // Said already, also with another {word} or {topic} filled in.
    [[nodiscard]] bool saidBefore(const QString &raw, const QString &line) const
    {
        // Each fixed piece of a template that has at least 12 non-blank characters counts on its
        // own. Example: once Nilo has said "Let's look at fractions together", the same template
        // filled with another topic counts as said, because "Let's look at " matches.
        static const QRegularExpression placeholder(QStringLiteral("\\{\\w+\\}"));
        QStringList parts{line};
        for (const QString &fixed : raw.split(placeholder)) {
            if (fixed.trimmed().size() >= 12) {
                parts.append(fixed);
            }
        }
        for (const QString &text : m_said) {
            for (const QString &part : parts) {
                if (text.contains(part)) {
                    return true;
                }
            }
        }
        return false;
    }
    [[nodiscard]] QString fill(QString line) const
    {
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
            line.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
        }
        return line;
    }

    quint64 m_seed;
    QStringList m_said;
    QHash<QString, QString> m_values;
    // Holds the lines picked so far for this reply, so two picks in one answer never repeat each
    // other.
    QSet<QString> m_used;
};

enum class Phase { Question, Step, Check };

// After the first answer: questions first, then steps, then a check, and round again.
Phase phaseOf(int answered)
{
    // The cycle has 8 steps. Example: answered 1 gives Question, 3 gives Step, 5 gives Check, and
    // 9 wraps back to Question.
    static constexpr std::array<Phase, 8> kOrder{Phase::Question, Phase::Question, Phase::Step, Phase::Step,
                                                 Phase::Check,    Phase::Step,     Phase::Question, Phase::Check};
    // The caller only uses this when answered is at least 1; a first reply goes to the opener
    // branch instead.
    return kOrder[std::size_t(answered - 1) % kOrder.size()];
}

} // namespace

QCoro::Task<TutorReply> OfflineTutor::answer(TutorRequest request)
{
    TutorReply reply;
    reply.text = OfflineTutor::reply(request);
    co_return reply;
}

QString OfflineTutor::reply(const TutorRequest &request)
{
    const TutorMaterial &material = materialFor(request.language);
    Persona persona = Persona::HomeworkHelper;
    personaFromKey(request.persona, &persona);
    // The mode's lines are indexed by the persona's enum value.
    const ModeLines &mode = material.modes[std::size_t(persona)];

    QStringList said;
    QStringList earlierStudent;
    for (const ChatTurn &turn : request.turns) {
        (turn.fromStudent ? earlierStudent : said).append(turn.text);
    }
    const ChatTurn last = request.turns.isEmpty() ? ChatTurn{} : request.turns.last();
    if (!earlierStudent.isEmpty()) {
        earlierStudent.removeLast();
    }
    const QString text = last.text.toLower();
    // Counts Nilo's earlier turns, so 0 means this is the first reply.
    const int answered = int(said.size());

    // The topic named now, or earlier in the conversation.
    QString topic;
    bool topicIsNew = false;
    // A stem in the current message wins over the earlier ones. Among stems, the first one in the
    // material's order wins. Earlier student messages are searched from the newest back.
    for (const auto &[stem, name] : material.topics) {
        if (text.contains(QString::fromUtf8(stem))) {
            topic = QString::fromUtf8(name);
            topicIsNew = true;
            break;
        }
    }
    for (qsizetype i = earlierStudent.size() - 1; i >= 0 && topic.isEmpty(); --i) {
        for (const auto &[stem, name] : material.topics) {
            if (earlierStudent[i].toLower().contains(QString::fromUtf8(stem))) {
                topic = QString::fromUtf8(name);
                break;
            }
        }
    }
    const bool vocab = persona == Persona::VocabHelper;
    // A vocabulary word is looked for only after the opener, in the original case of the text.
    const QString word = vocab && answered > 0 ? findWord(last.text) : QString();
    const std::optional<Sum> sum = findSum(text);
    // Students often write in English whatever the language of the screen.
    const TutorMaterial &english = englishMaterial();
    const bool stuck = containsAny(text, material.stuckWords) || containsAny(text, english.stuckWords);
    const bool thanked = containsAny(text, material.thanksWords) || containsAny(text, english.thanksWords);
    const bool asked = text.trimmed().endsWith(QLatin1Char('?')) || containsAny(text, material.questionWords)
                       || containsAny(text, english.questionWords);

    QHash<QString, QString> values;
    values.insert(QStringLiteral("topic"), topic);
    values.insert(QStringLiteral("word"), word);
    if (sum) {
        values.insert(QStringLiteral("a"), QString::number(sum->a));
        values.insert(QStringLiteral("b"), QString::number(sum->b));
        // Example: a = 47 gives tens 40 and ones 7.
        values.insert(QStringLiteral("tens"), QString::number(sum->a / 10 * 10));
        values.insert(QStringLiteral("ones"), QString::number(sum->a % 10));
    }
    Composer compose(conversationSeed(request), said, values);
    // Lines that name a topic or word only when there is one.
    const auto named = [&topic, &word](const QString &line) {
        return (topic.isEmpty() ? !line.contains(QStringLiteral("{topic}")) : true)
               && (word.isEmpty() ? !line.contains(QStringLiteral("{word}")) : true);
    };
    const auto body = [&](Phase phase, int salt) {
        const Lines &lines = phase == Phase::Question ? mode.questions : phase == Phase::Step ? mode.steps : mode.checks;
        return compose.pick(lines, salt, named);
    };

    QStringList parts;
    // The branches go in priority order: the opener, thanks without a sum or a question, a sum,
    // being stuck, a photo, and then the phase cycle. Each pick has its own salt.
    if (answered == 0) {
        parts << compose.pick(mode.openers, 1);
        if (!last.photo.isEmpty()) {
            parts << compose.pick(material.photo, 2);
        }
    } else if (thanked && !sum && !asked) {
        parts << compose.pick(material.thanks, 3) << body(Phase::Check, 4);
    } else if (sum) {
        // Example: 47 splits into 40 + 7, but 40 or 7 do not, so lines that use {tens} are skipped
        // for them.
        const bool split = sum->a >= 10 && sum->a % 10 != 0;
        const Lines &lines = sum->op == QLatin1Char('*')   ? material.multiply
                             : sum->op == QLatin1Char('+') ? material.add
                             : sum->op == QLatin1Char('-') ? material.subtract
                                                           : material.divide;
        parts << compose.pick(material.acknowledgements, 5)
              << compose.pick(lines, 6, [split](const QString &line) { return split || !line.contains(QStringLiteral("{tens}")); });
        if (stuck) {
            parts << compose.pick(material.encouragements, 7);
        }
    } else if (stuck) {
        parts << compose.pick(material.stuck, 8) << body(Phase::Step, 9);
    } else if (!last.photo.isEmpty()) {
        parts << compose.pick(material.photo, 10) << body(Phase::Question, 11);
    } else {
        if (vocab && !word.isEmpty()) {
            parts << compose.pick(material.wordLead, 12);
        } else if (topicIsNew && !topic.isEmpty()) {
            parts << compose.pick(material.topicLead, 13);
        } else if (asked || answered % 2 == 1) {
            parts << compose.pick(material.acknowledgements, 14);
        }
        const Phase phase = phaseOf(answered);
        parts << body(phase, 15);
        // Example: answered 4 lands on Step and is even, so an encouragement follows; answered 3
        // is also Step but odd, so none is added.
        if (phase == Phase::Step && answered % 2 == 0) {
            parts << compose.pick(material.encouragements, 16);
        }
    }
    // Drops the empty strings from exhausted picks, so the join leaves no doubled spaces.
    parts.removeAll(QString());
    QString answer = parts.join(QLatin1Char(' '));
    if (said.contains(answer)) { // every line was used up: say something new around it
        answer = compose.pick(material.encouragements, 17) + QLatin1Char(' ') + answer;
    }
    return answer;
}

} // namespace lumivra::functions::nilo
