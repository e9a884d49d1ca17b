#include "features/shared/portal_preview/MockChatScreen.h"

#include "core/theme/ThemeColors.h"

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

constexpr double kBubbleWidthShare = 0.75;

class Bubble final : public QLabel {
public:
    Bubble(const QString &text, bool mine, QWidget *parent) : QLabel(text, parent)
    {
        setWordWrap(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setContentsMargins(12, 8, 12, 8);
        setStyleSheet(mine ? themeStyle(QStringLiteral("background: {brand}; color: white; border-radius: 16px;"))
                           : themeStyle(QStringLiteral("background: {neutralBorder}; color: {ink}; border-radius: 16px;")));
    }
};

} // namespace

MockChatScreen::MockChatScreen(const FakeContact &contact, const MockMessagingContent &content, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MockChatScreen"));
    setStyleSheet(themeStyle(QStringLiteral("#MockChatScreen { background: {surfacePale}; }")));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(0);

    auto *bar = new QWidget(this);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(8, 8, 16, 8);
    auto *back = new QToolButton(bar);
    back->setObjectName(QStringLiteral("backButton"));
    back->setIcon(widgets::materialIcon(QStringLiteral("arrow_back"), QColor(theme_colors::body)));
    back->setIconSize(QSize(24, 24));
    back->setAutoRaise(true);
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
    listLayout->setContentsMargins(16, 12, 16, 12);
    listLayout->setSpacing(8);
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
    listLayout->addStretch(1);
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);

    m_input = new QLineEdit(this);
    m_input->setObjectName(QStringLiteral("messageInput"));
    m_input->setPlaceholderText(content.inputHint);
    m_input->setEnabled(false);
    m_input->setMinimumHeight(40);
    m_input->setStyleSheet(themeStyle(QStringLiteral("QLineEdit { background: white; border: 1px solid {borderStrong};"
                                          " border-radius: 20px; padding: 6px 14px; }")));
    auto *inputRow = new QHBoxLayout();
    inputRow->setContentsMargins(16, 8, 16, 0);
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
        const int natural = label->fontMetrics().horizontalAdvance(label->text()) + margins.left() + margins.right() + 4;
        label->setFixedWidth(qMin(natural, maxWidth));
    }
}

} // namespace lumivra
