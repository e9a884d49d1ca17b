/*
 * Builds the FAQ screen as an accordion of cards. FaqsScreen asks faqEntries for the route's
 * audience in the current locale language, makes one FaqCard per entry in list order, and connects
 * each card's headerClicked to toggle with that card's index. toggle passes the index to the
 * FaqAccordion, then reads isOpen for every card and pushes the result into setExpanded. The
 * accordion alone decides which answers show, and the cards only mirror it. Cards start collapsed,
 * and the language is read once, at construction.
 */
#include "features/shared/faqs/FaqsScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/MaterialIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Width handed to centredColumn for the column that holds the cards.
constexpr int kColumnWidth = 760;

// Plain text format stops Qt's rich-text autodetection from treating an FAQ string as HTML. Word
// wrap lets long questions and paragraphs break inside the column.
QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Picks the chevron from the state: expand_less when open, expand_more when closed. It is drawn in
// the brand colour at size 24 and rendered for the given device pixel ratio so it stays sharp on
// high-density screens.
QPixmap expandIcon(bool expanded, qreal devicePixelRatio)
{
    return widgets::materialPixmap(expanded ? QStringLiteral("expand_less") : QStringLiteral("expand_more"),
                                   QColor(theme_colors::brand), 24, devicePixelRatio);
}

} // namespace

FaqCard::FaqCard(const FaqEntry &entry, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("faqCard"));
    setAttribute(Qt::WA_StyledBackground);
    // The ID selector limits the border and radius to the card itself, so child widgets don't draw
    // their own frame. WA_StyledBackground lets this QFrame subclass paint the stylesheet
    // background.
    setStyleSheet(themeStyle(QStringLiteral("#faqCard { background: {white}; border: 1px solid {border};"
                                            " border-radius: %1; }")).arg(cssPx(theme_radius::card)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // A flat button holding labels, so the question wraps and the whole row takes the click.
    m_header = new QPushButton(this);
    m_header->setObjectName(QStringLiteral("faqHeader"));
    m_header->setFlat(true);
    m_header->setCursor(Qt::PointingHandCursor);
    m_header->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; }"));
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(theme_space::inset, theme_space::beside, theme_space::block, theme_space::beside);
    row->setSpacing(theme_space::block);
    QLabel *question = wrappedLabel(QString::fromUtf8(entry.question), m_header);
    question->setObjectName(QStringLiteral("faqQuestion"));
    question->setStyleSheet(themeStyle(QStringLiteral("color: {heading}; font-weight: 700; font-size: 15px;")));
    // The labels ignore the mouse so presses reach the button underneath. Without this, a click on
    // the question text would not emit clicked.
    question->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(question, 1);
    m_icon = new QLabel(m_header);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_icon->setPixmap(expandIcon(false, devicePixelRatioF()));
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    layout->addWidget(m_header);
    // The card only forwards the click and never expands itself. The open state is decided by
    // FaqsScreen's accordion.
    connect(m_header, &QPushButton::clicked, this, &FaqCard::headerClicked);

    m_answer = new QWidget(this);
    m_answer->setObjectName(QStringLiteral("faqAnswer"));
    auto *answerLayout = new QVBoxLayout(m_answer);
    answerLayout->setContentsMargins(theme_space::inset, 0, theme_space::inset, theme_space::inset);
    answerLayout->setSpacing(theme_space::small);
    for (const char *line : entry.lines) {
        QLabel *paragraph = wrappedLabel(QString::fromUtf8(line), m_answer);
        paragraph->setObjectName(QStringLiteral("faqLine"));
        paragraph->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Answer text can be selected and copied, but it does not react as links.
        paragraph->setTextInteractionFlags(Qt::TextSelectableByMouse);
        paragraph->setStyleSheet(themeStyle(QStringLiteral("color: {body}; font-size: 14px;")));
        answerLayout->addWidget(paragraph);
    }
    // Answers start hidden, which matches m_expanded starting false and the closed icon set above.
    m_answer->setVisible(false);
    layout->addWidget(m_answer);
    // The header grows with a wrapped question.
    m_header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

void FaqCard::setExpanded(bool expanded)
{
    // Skips the pixmap rebuild when nothing changes. toggle calls this on every card after each
    // click, so most calls hit this return.
    if (expanded == m_expanded) {
        return;
    }
    m_expanded = expanded;
    m_answer->setVisible(expanded);
    m_icon->setPixmap(expandIcon(expanded, devicePixelRatioF()));
}

FaqsScreen::FaqsScreen(FaqAudience audience, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaqsScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // "FAQs" reads the same in every language.
    layout->addWidget(account_ui::appBar(this, QStringLiteral("FAQs")));
    QVBoxLayout *column =
        account_ui::centredColumn(this, layout, kColumnWidth, account_ui::OnBackdrop::Bare);
    column->setContentsMargins(0, theme_space::tight, 0, theme_space::tight);
    column->setSpacing(theme_space::block);
    // The language is read only here, so a locale change after construction does not rebuild the
    // cards.
    const auto entries = faqEntries(audience, localeProvider().languageCode());
    for (const FaqEntry &entry : entries) {
        // Captured by value. Cards are only appended in this loop, so the third card gets 2, its
        // index in m_cards and in the accordion.
        const qsizetype position = m_cards.size();
        auto *card = new FaqCard(entry, this);
        connect(card, &FaqCard::headerClicked, this, [this, position] { toggle(position); });
        m_cards.append(card);
        column->addWidget(card);
    }
    // The stretch after the cards keeps them packed at the top when they are shorter than the
    // screen.
    column->addStretch(1);
}

void FaqsScreen::toggle(qsizetype position)
{
    // Whatever FaqAccordion does with the clicked index, every card is resynced afterwards. A card
    // whose state changed as a side effect also updates, and setExpanded ignores the cards that
    // did not change.
    m_accordion.toggle(position);
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        m_cards[i]->setExpanded(m_accordion.isOpen(i));
    }
}

} // namespace lumivra
