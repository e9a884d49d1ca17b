/*
 * Builds a full-size overlay on top of the opener widget. It has a top bar with a back arrow and
 * the title, a scroll area holding one block per TermsSection, and a footer with a hint and a
 * confirm button that starts disabled. Scrolling to within kTermsEndSlack of the end enables the
 * button, through checkEnd() and then markReached(). A text with nothing to scroll is caught once
 * after the first show. open() waits on a shared Answer, which is set either by finish() or by the
 * destructor, so the awaiting caller always gets exactly one true or false.
 */
#include "features/shared/terms/TermsViewerScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/account/AccountUi.h"
#include "features/shared/terms/TermsScrollRule.h"
#include "features/shared/terms/content/TermsViewerContent.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Makes one wrapped, mouse-selectable 13-point label. The caller passes a QFont::Weight value as
// an int, and the cast turns it back into the enum.
QLabel *textLabel(const QString &text, QWidget *parent, int weight)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = label->font();
    font.setPointSize(13);
    font.setWeight(static_cast<QFont::Weight>(weight));
    label->setFont(font);
    return label;
}

// Stacks one section top to bottom in this order: bold title, a horizontal rule in the theme
// border colour, every paragraph, then every bullet. Paragraphs therefore always come before
// bullets. Each bullet gets a "•  " prefix and a left indent of theme_space::gap, and the bottom
// margin of theme_space::block separates this section from the next. The strings are decoded as
// UTF-8.
QWidget *sectionWidget(const TermsSection &section, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, theme_space::block);
    layout->setSpacing(theme_space::small);
    layout->addWidget(textLabel(QString::fromUtf8(section.title), box, QFont::ExtraBold));
    auto *divider = new QFrame(box);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(themeStyle(QStringLiteral("color: {border};")));
    layout->addWidget(divider);
    for (const char *paragraph : section.paragraphs) {
        layout->addWidget(textLabel(QString::fromUtf8(paragraph), box, QFont::Normal));
    }
    for (const char *bullet : section.bullets) {
        QLabel *item = textLabel(QStringLiteral("•  ") + QString::fromUtf8(bullet), box, QFont::Normal);
        item->setContentsMargins(theme_space::gap, 0, 0, 0);
        layout->addWidget(item);
    }
    return box;
}

} // namespace

QCoro::Task<bool> TermsViewerScreen::open(QWidget *opener, QString title, std::span<const TermsSection> sections)
{
    // The viewer becomes a child of the opener, so deleting the opener also deletes the viewer.
    auto *viewer = new TermsViewerScreen(opener, title, sections);
    // The Answer is held through its own shared_ptr because finish() deletes the viewer later, and
    // the destructor may also run before this coroutine resumes.
    std::shared_ptr<Answer> answer = viewer->m_answer;
    viewer->show();
    viewer->raise();
    viewer->setFocus();
    // The value is checked again after every wake-up, and the wait only ends once a value is set.
    while (!answer->value) {
        co_await answer->waiters.wait();
    }
    co_return *answer->value;
}

// Texts are chosen by the current language code when the viewer is built. A later language change
// does not update an open viewer.
TermsViewerScreen::TermsViewerScreen(QWidget *opener, const QString &title, std::span<const TermsSection> sections)
    : QWidget(opener)
{
    setObjectName(QStringLiteral("TermsViewerScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#TermsViewerScreen { background: white; }"));
    setFocusPolicy(Qt::StrongFocus);
    const TermsViewerContent &texts = localized(termsViewerContent(), localeProvider().languageCode());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, theme_space::inset);
    auto *bar = new QWidget(this);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(theme_space::gap, theme_space::gap, theme_space::inset, theme_space::gap);
    auto *back = new QToolButton(bar);
    back->setObjectName(QStringLiteral("backButton"));
    back->setIcon(widgets::materialIcon(QStringLiteral("arrow_back"), QColor(theme_colors::body)));
    back->setIconSize(QSize(24, 24));
    back->setAutoRaise(true);
    // The back arrow answers false right away; there is no need to have reached the end.
    connect(back, &QToolButton::clicked, this, [this] { finish(false); });
    barRow->addWidget(back);
    barRow->addWidget(account_ui::heading(title, bar, 16), 1);
    layout->addWidget(bar);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("termsScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *text = new QWidget(m_scroll);
    text->setObjectName(QStringLiteral("termsText"));
    text->setStyleSheet(QStringLiteral("#termsText { background: white; }"));
    auto *textLayout = new QVBoxLayout(text);
    textLayout->setContentsMargins(theme_space::page, theme_space::gap, theme_space::page, theme_space::gap);
    for (const TermsSection &section : sections) {
        textLayout->addWidget(sectionWidget(section, text));
    }
    // The stretch keeps short texts packed at the top rather than spread over the page.
    textLayout->addStretch(1);
    m_scroll->setWidget(text);
    layout->addWidget(m_scroll, 1);

    auto *footer = new QVBoxLayout();
    footer->setContentsMargins(theme_space::page, theme_space::gap, theme_space::page, 0);
    m_hint = new QLabel(texts.hint, this);
    m_hint->setObjectName(QStringLiteral("scrollHint"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setStyleSheet(themeStyle(QStringLiteral("color: {muted};")));
    footer->addWidget(m_hint);
    m_confirm = new QPushButton(texts.button, this);
    m_confirm->setObjectName(QStringLiteral("confirmTermsButton"));
    account_ui::styleFilled(m_confirm);
    // Stays disabled until markReached() runs.
    m_confirm->setEnabled(false);
    connect(m_confirm, &QPushButton::clicked, this, [this] { finish(true); });
    footer->addWidget(m_confirm);
    layout->addLayout(footer);

    // Every scroll movement re-checks the end. A text that never scrolls never emits this signal,
    // which is why showEvent() checks separately.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { checkEnd(); });
    // Watching the opener lets eventFilter() keep the overlay the same size as the opener.
    // setGeometry() gives it the starting size.
    opener->installEventFilter(this);
    setGeometry(opener->rect());
}

// Runs when the viewer is destroyed without an answer, for example when its opener is deleted. It
// records false and wakes the waiters, so open() still returns instead of waiting for ever. When
// finish() has already answered, nothing is done here.
TermsViewerScreen::~TermsViewerScreen()
{
    if (!m_answer->value) {
        m_answer->value = false;
        m_answer->waiters.notifyAll();
    }
}

// The first answer wins, and any later call is ignored. A confirm that comes before the end is
// reached is dropped, whether it comes from a click or from a direct finish(true), so the viewer
// stays open. Deletion is deferred with deleteLater(), so the click handler that called this
// returns before the widget goes away.
void TermsViewerScreen::finish(bool confirmed)
{
    if (m_answer->value) {
        return;
    }
    if (confirmed && !m_endReached) {
        return;
    }
    m_answer->value = confirmed;
    m_answer->waiters.notifyAll();
    hide();
    deleteLater();
}

bool TermsViewerScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes of the opener matter. Calling the base class means the event is never
    // swallowed, and the opener still gets it.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

void TermsViewerScreen::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the viewer the same way the back arrow does.
    if (event->key() == Qt::Key_Escape) {
        finish(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Runs its check only on the first show. The zero-delay timer waits until layout has set the
// scroll range. The QPointer skips the check if the viewer was deleted in the meantime.
void TermsViewerScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstFrameChecked) {
        return;
    }
    m_firstFrameChecked = true;
    // After the first frame the layout is done and the scroll range is known.
    QPointer<TermsViewerScreen> self(this);
    QTimer::singleShot(0, this, [self] {
        // Only a maximum of exactly 0 counts here. A text that overflows by 10 pixels still has
        // maximum 10, so it needs one scroll movement before checkEnd() can mark it reached.
        if (self && self->m_scroll->verticalScrollBar()->maximum() == 0) {
            self->markReached();
        }
    });
}

// Example: with maximum 1000, value 976 leaves 24 pixels, which is within the slack, so the end is
// reached. Value 975 leaves 25 pixels, so it is not.
void TermsViewerScreen::checkEnd()
{
    const QScrollBar *bar = m_scroll->verticalScrollBar();
    if (termsEndReached(bar->value(), bar->maximum())) {
        markReached();
    }
}

// A one-way latch. Once reached, scrolling back up never hides the button again, and repeated
// calls do nothing.
void TermsViewerScreen::markReached()
{
    if (m_endReached) {
        return;
    }
    m_endReached = true;
    m_hint->hide();
    m_confirm->setEnabled(true);
}

} // namespace lumivra
