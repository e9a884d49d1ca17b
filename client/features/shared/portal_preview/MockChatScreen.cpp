/*
 * Builds one read-only sample conversation from a contact's messages: a bar whose back button
 * deletes the screen, a strip with the localized banner, a scrolling list of bubbles and a
 * disabled input that shows only a hint. The constructor keeps each bubble in m_bubbles.
 * resizeEvent uses that list to size every bubble to its text, capped at a share of the window
 * width, so long texts wrap.
 */
#include "features/shared/portal_preview/MockChatScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/account/AccountUi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// The share of the window width a bubble may take; an 800-wide window caps bubbles at 600.
constexpr double kBubbleWidthShare = 0.75;

class Bubble final : public QLabel {
public:
    Bubble(const QString &text, bool mine, QWidget *parent) : QLabel(text, parent)
    {
        setWordWrap(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setContentsMargins(theme_space::block, theme_space::gap, theme_space::block, theme_space::gap);
        // The viewer's own messages get the brand colour with white text, and the other side's a
        // neutral colour with ink text; both get pill-rounded corners.
        const QString colours = mine ? QStringLiteral("background: {brand}; color: white;")
                                     : QStringLiteral("background: {neutralBorder}; color: {ink};");
        setStyleSheet(themeStyle(colours + QStringLiteral(" border-radius: %1;").arg(cssPx(theme_radius::pill))));
    }
};

} // namespace

MockChatScreen::MockChatScreen(const FakeContact &contact, const MockMessagingContent &content, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MockChatScreen"));
    setStyleSheet(themeStyle(QStringLiteral("#MockChatScreen { background: {surfacePale}; }")));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, theme_space::block);
    layout->setSpacing(0);

    auto *bar = new QWidget(this);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(theme_space::gap, theme_space::gap, theme_space::inset, theme_space::gap);
    auto *back = new QToolButton(bar);
    back->setObjectName(QStringLiteral("backButton"));
    back->setIcon(widgets::materialIcon(QStringLiteral("arrow_back"), QColor(theme_colors::body)));
    back->setIconSize(QSize(24, 24));
    back->setAutoRaise(true);
    // The screen deletes itself after the click is handled, so nothing else has to close it.
    connect(back, &QToolButton::clicked, this, &QWidget::deleteLater);
    barRow->addWidget(back);
    barRow->addWidget(account_ui::heading(QString::fromUtf8(contact.name), bar, 16), 1);
    layout->addWidget(bar);

    auto *strip = new QLabel(content.banner, this);
    strip->setObjectName(QStringLiteral("sampleStrip"));
    strip->setAlignment(Qt::AlignCenter);
    strip->setStyleSheet(themeStyle(QStringLiteral("background: {warningPale}; color: {warningText}; font-size: 12px; padding: 4px;")));
    layout->addWidget(strip);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *list = new QWidget(scroll);
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(theme_space::inset, theme_space::block, theme_space::inset, theme_space::block);
    listLayout->setSpacing(theme_space::gap);
    // A leading stretch pushes the viewer's messages to the right; a trailing one keeps the other
    // side's on the left.
    for (const FakeMessage &message : contact.messages) {
        auto *row = new QHBoxLayout();
        auto *bubble = new Bubble(QString::fromUtf8(message.text), message.sentByViewer, list);
        m_bubbles.append(bubble);
        if (message.sentByViewer) {
            row->addStretch(1);
            row->addWidget(bubble);
        } else {
            row->addWidget(bubble);
            row->addStretch(1);
        }
        listLayout->addLayout(row);
    }
    // The final stretch keeps a short conversation at the top of the scroll area.
    listLayout->addStretch(1);
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);

    m_input = new QLineEdit(this);
    m_input->setObjectName(QStringLiteral("messageInput"));
    m_input->setPlaceholderText(content.inputHint);
    // Disabled so that nothing can be typed; only the placeholder hint shows.
    m_input->setEnabled(false);
    m_input->setMinimumHeight(40);
    m_input->setStyleSheet(themeStyle(QStringLiteral("QLineEdit { background: white; border: 1px solid {borderStrong};"
                                          " border-radius: %1; padding: 6px 14px; }"))
                               .arg(cssPx(theme_radius::roundEnds(40))));
    auto *inputRow = new QHBoxLayout();
    inputRow->setContentsMargins(theme_space::inset, theme_space::gap, theme_space::inset, 0);
    inputRow->addWidget(m_input);
    layout->addLayout(inputRow);
}

void MockChatScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // As wide as the text needs, up to 75 % of the window; longer texts wrap.
    const int maxWidth = static_cast<int>(window()->width() * kBubbleWidthShare);
    for (QWidget *bubble : std::as_const(m_bubbles)) {
        auto *label = static_cast<QLabel *>(bubble);
        const QMargins margins = label->contentsMargins();
        // The natural width is the text's one-line advance plus both side margins and 4 spare
        // pixels. For example, a 150-wide text with margins of 10 each gives 174, which is kept in
        // a 400-wide window whose cap is 300, while a 500-wide text is held at 300.
        const int natural = label->fontMetrics().horizontalAdvance(label->text()) + margins.left() + margins.right() + 4;
        label->setFixedWidth(qMin(natural, maxWidth));
    }
}

} // namespace lumivra
