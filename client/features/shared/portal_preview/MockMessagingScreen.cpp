/*
 * Builds a sample messaging list for a portal preview from fake contacts chosen by the current
 * language. Each ContactRow shows an initial badge, the name and a one-line role and preview, and
 * calls back with its index on a tap. openContact looks the contact up again and covers this
 * screen with a MockChatScreen for it. openOver creates the list and covers a given screen with
 * it.
 */
#include "features/shared/portal_preview/MockMessagingScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/account/CoverPage.h"
#include "features/shared/portal_preview/MockChatScreen.h"
#include "features/shared/portal_preview/content/FakeContact.h"
#include "features/shared/portal_preview/content/MockMessagingContent.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

std::string languageCode() { return localeProvider().languageCode().toStdString(); }

class ContactRow final : public QFrame {
public:
    ContactRow(const FakeContact &contact, std::function<void()> onTap, QWidget *parent)
        : QFrame(parent), m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(theme_space::inset, theme_space::list, theme_space::inset, theme_space::list);
        const QString name = QString::fromUtf8(contact.name);
        // The badge shows the name's first character, upper-cased; an empty name leaves the badge
        // blank.
        auto *badge = new QLabel(name.left(1).toUpper(), this);
        badge->setFixedSize(40, 40);
        badge->setAlignment(Qt::AlignCenter);
        badge->setStyleSheet(themeStyle(QStringLiteral("background: {brand@38}; color: {brand}; border-radius: %1;"
                                            " font-weight: 700;")).arg(cssPx(theme_radius::roundEnds(40))));
        row->addWidget(badge);
        auto *texts = new QVBoxLayout();
        texts->setSpacing(theme_space::lines);
        auto *nameLabel = new QLabel(name, this);
        nameLabel->setStyleSheet(themeStyle(QStringLiteral("font-weight: 600; color: {heading};")));
        texts->addWidget(nameLabel);
        auto *line = new QLabel(this);
        line->setStyleSheet(themeStyle(QStringLiteral("color: {muted};")));
        // With an ignored horizontal policy and no minimum width, the line can shrink below its
        // text, so a long preview never widens the row.
        line->setMinimumWidth(0);
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The full text is kept apart from the label so that each resize elides from it, not from
        // an already shortened copy.
        m_line = QString::fromUtf8(contact.roleLabel) + QStringLiteral(" · ") + QString::fromUtf8(contact.preview);
        m_lineLabel = line;
        texts->addWidget(line);
        row->addLayout(texts, 1);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QFrame::resizeEvent(event);
        // One line, cut with an ellipsis.
        m_lineLabel->setText(m_lineLabel->fontMetrics().elidedText(m_line, Qt::ElideRight, m_lineLabel->width()));
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Only a left-button release still inside the row counts, so dragging off the row before
        // releasing cancels the tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            m_onTap();
        }
    }

private:
    std::function<void()> m_onTap;
    QString m_line;
    QLabel *m_lineLabel;
};

} // namespace

MockMessagingScreen::MockMessagingScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MockMessagingScreen"));
    setStyleSheet(themeStyle(QStringLiteral("#MockMessagingScreen { background: {surfacePale}; }")));
    const MockMessagingContent &content = localized(mockMessagingContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QWidget(this);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(theme_space::gap, theme_space::gap, theme_space::inset, theme_space::gap);
    auto *back = new QToolButton(bar);
    back->setObjectName(QStringLiteral("backButton"));
    back->setIcon(widgets::materialIcon(QStringLiteral("arrow_back"), QColor(theme_colors::body)));
    back->setIconSize(QSize(24, 24));
    back->setAutoRaise(true);
    // Back deletes this screen after the click is handled.
    connect(back, &QToolButton::clicked, this, &QWidget::deleteLater);
    barRow->addWidget(back);
    barRow->addWidget(account_ui::heading(content.title, bar, 16), 1);
    layout->addWidget(bar);

    const std::span<const FakeContact> contacts = fakeContactsFor(languageCode());
    int index = 0;
    for (const FakeContact &contact : contacts) {
        // Dividers go only between rows, so four contacts get three dividers.
        if (index > 0) {
            auto *divider = new QFrame(this);
            divider->setFrameShape(QFrame::HLine);
            divider->setStyleSheet(themeStyle(QStringLiteral("color: {border};")));
            layout->addWidget(divider);
        }
        // The index is captured by value, so the third row opens contact 2 and is named contact_2.
        auto *row = new ContactRow(contact, [this, index] { openContact(index); }, this);
        row->setObjectName(QStringLiteral("contact_%1").arg(index));
        layout->addWidget(row);
        ++index;
    }
    layout->addStretch(1);
}

MockMessagingScreen *MockMessagingScreen::openOver(QWidget *screen)
{
    auto *page = new MockMessagingScreen();
    CoverPage::cover(page, screen);
    return page;
}

void MockMessagingScreen::openContact(int index)
{
    // The contacts are fetched again for the current language; an index outside that list opens
    // nothing.
    const std::span<const FakeContact> contacts = fakeContactsFor(languageCode());
    if (index < 0 || static_cast<size_t>(index) >= contacts.size()) {
        return;
    }
    const MockMessagingContent &content = localized(mockMessagingContent(), localeProvider().languageCode());
    // The chat is placed over this list screen, not over the previewed home.
    CoverPage::cover(new MockChatScreen(contacts[static_cast<size_t>(index)], content), this);
}

} // namespace lumivra
