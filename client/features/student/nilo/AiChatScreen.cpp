/*
 * Builds Nilo's chat screen: a scrolling column of message bubbles with a typing spinner, an error
 * line, and an input row with a photo button, a text box and a send button. AiChatScreen owns an
 * AiChatSession, and every changed signal from it runs refresh. refresh adds bubbles only for
 * messages past m_shown, so bubbles are never rebuilt or removed. The send button, the Enter key
 * and the photo buttons all act on the session, and its changes come back through refresh.
 * MessageBubble lays out one message and fetches Nilo's reference picture itself. TypingIndicator
 * spins only while it is shown.
 */
#include "features/student/nilo/AiChatScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "features/student/nilo/content/AiChatContent.h"
#include "features/student/nilo/data/AiChatSession.h"
#include "features/student/nilo/data/GeminiClient.h"

#include <QBuffer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivra {

namespace {

// Side of the pending-photo thumbnail in pixels; the 22-pixel remove button sits in its top-right
// corner.
constexpr int kThumbSize = 72;
// Widest a photo is shown inside a bubble; narrower pictures keep their own size.
constexpr int kPhotoWidth = 220;
constexpr int kSendSize = 40;
// Quality passed to QImage::save when a picked photo is re-encoded as JPEG.
constexpr int kJpegQuality = 85;
// Share of the screen width a bubble may take; on a 400-pixel-wide screen a bubble is at most
// int(400 * 0.78) = 312 wide.
constexpr double kBubbleShare = 0.78;

// The texts are looked up on each call, so they follow the locale in force at the time of use.
const AiChatContent &texts() { return localized(aiChatContent(), localeProvider().languageCode()); }

QString bubbleCorners(bool fromStudent)
{
    // The theme's chat-bubble radius, and its smallest one for the corner by the sender.
    const QString round = cssPx(theme_radius::pill);
    const QString tail = cssPx(theme_radius::checkBox);
    // The tail radius goes on the corner by the sender: bottom-right for the student, bottom-left
    // for Nilo. The other three corners stay round.
    return QStringLiteral("border-top-left-radius: %1; border-top-right-radius: %1; border-bottom-left-radius: %2; "
                          "border-bottom-right-radius: %3;")
        .arg(round, fromStudent ? round : tail, fromStudent ? tail : round);
}

// Bytes that don't decode give a null pixmap. Wider images are scaled down to `width`, keeping
// their aspect ratio.
QPixmap scaledTo(const QByteArray &bytes, int width)
{
    QPixmap pixmap;
    if (!pixmap.loadFromData(bytes)) {
        return {};
    }
    return pixmap.width() > width ? pixmap.scaledToWidth(width, Qt::SmoothTransformation) : pixmap;
}

} // namespace

MessageBubble::MessageBubble(const ChatMessage &message, QWidget *parent)
    : QFrame(parent), m_fromStudent(message.isFromStudent())
{
    // The style sheet selector below matches on this object name, so the two must agree.
    setObjectName(m_fromStudent ? QStringLiteral("studentBubble") : QStringLiteral("niloBubble"));
    // Without this attribute the style sheet's background would not be painted for this QFrame
    // subclass.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(themeStyle(m_fromStudent ? QStringLiteral("QFrame#studentBubble { background: {brand}; %1 }")
                                           : QStringLiteral("QFrame#niloBubble { background: {white}; border: 1px solid {brand@0.25}; %1 }"))
                      .arg(bubbleCorners(m_fromStudent)));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(theme_space::block, theme_space::gap, theme_space::block, theme_space::gap);
    column->setSpacing(theme_space::small);
    // The student's own photo goes above the text; it is decoded again from the stored JPEG bytes.
    if (!message.imageBytes.isEmpty()) {
        auto *photo = new QLabel(this);
        photo->setObjectName(QStringLiteral("bubblePhoto"));
        photo->setPixmap(scaledTo(message.imageBytes, kPhotoWidth));
        column->addWidget(photo);
    }
    m_text = new QLabel(message.text, this);
    m_text->setObjectName(QStringLiteral("bubbleText"));
    m_text->setWordWrap(true);
    // Plain text, so any markup in a message shows exactly as typed.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setStyleSheet(themeStyle(m_fromStudent ? QStringLiteral("color: {white}; font-size: 14px; border: none;")
                                                   : QStringLiteral("color: {ink}; font-size: 14px; border: none;")));
    column->addWidget(m_text);
    // Only Nilo's turns that have a reference address get a picture label. It stays hidden until
    // the download decodes, so a failed fetch leaves no empty gap.
    if (!m_fromStudent && !message.referenceImageUrl.isEmpty()) {
        m_picture = new QLabel(this);
        m_picture->setObjectName(QStringLiteral("referencePicture"));
        m_picture->setStyleSheet(QStringLiteral("border: none;"));
        m_picture->hide();
        column->addWidget(m_picture);
        if (!message.referenceImageTitle.isEmpty()) {
            // The localized template is copied before its {title} placeholder is replaced, so the
            // shared content is left unchanged.
            m_caption = new QLabel(QString(texts().referenceCaption).replace(QStringLiteral("{title}"), message.referenceImageTitle), this);
            m_caption->setObjectName(QStringLiteral("referenceCaption"));
            m_caption->setWordWrap(true);
            m_caption->setStyleSheet(themeStyle(QStringLiteral("color: {brand}; font-size: 11px; border: none;")));
            column->addWidget(m_caption);
        }
        // Not awaited: the constructor returns at once, and the picture appears whenever the fetch
        // completes.
        loadPicture(message.referenceImageUrl);
    }
}

// Long texts wrap at the room inside the margins, and short ones keep the bubble as narrow as
// their widest line. For example, with a width of 312 and side margins adding up to 32, the room
// is 280; a single 120-pixel line gets a minimum width of 122.
void MessageBubble::fitTo(int width)
{
    setMaximumWidth(width);
    const QMargins margins = layout()->contentsMargins();
    const int room = width - margins.left() - margins.right();
    m_text->ensurePolished(); // its style sheet's font size, before it is measured
    int natural = 0;
    for (const QString &line : m_text->text().split(QLatin1Char('\n'))) {
        // Only explicit line breaks are measured, so a long paragraph counts at its full unwrapped
        // width and is then capped at room.
        natural = std::max(natural, m_text->fontMetrics().horizontalAdvance(line) + 2);
    }
    m_text->setMinimumWidth(std::min(natural, room));
}

QCoro::Task<void> MessageBubble::loadPicture(QString url)
{
    // The guard notices when the bubble is deleted during the fetch, for example when the screen
    // closes; after that, m_picture must not be touched.
    QPointer<MessageBubble> self(this);
    const QByteArray bytes = co_await geminiClientProvider().fetchPicture(url);
    if (!self) {
        co_return;
    }
    // Empty or undecodable bytes give a null pixmap, and the picture then stays hidden.
    const QPixmap pixmap = scaledTo(bytes, kPhotoWidth);
    if (!pixmap.isNull()) {
        m_picture->setPixmap(pixmap);
        m_picture->show();
    }
}

TypingIndicator::TypingIndicator(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("typingIndicator"));
    setAttribute(Qt::WA_StyledBackground);
    // The 16-pixel spinner ring is centred inside this fixed size.
    setFixedSize(56, 32);
    setStyleSheet(themeStyle(QStringLiteral("QFrame#typingIndicator { background: {white}; border-radius: %1; }"))
                      .arg(cssPx(theme_radius::pill)));
    m_timer = new QTimer(this);
    // Each 80 ms tick turns the arc 30 degrees, so a full turn takes 12 ticks, or 960 ms.
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 30) % 360;
        update();
    });
}

void TypingIndicator::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // The timer runs only while the indicator is shown, so a hidden indicator causes no repaints.
    m_timer->start();
}

void TypingIndicator::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    m_timer->stop();
}

void TypingIndicator::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(theme_colors::brand), 2.5);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const QRectF ring(width() / 2.0 - 8, height() / 2.0 - 8, 16, 16);
    // QPainter measures angles in sixteenths of a degree. Negating m_angle makes the 270-degree
    // arc turn clockwise as the angle grows, and the arc leaves a 90-degree gap.
    painter.drawArc(ring, -m_angle * 16, 270 * 16);
}

// The session is parented to the screen, so it is deleted with the screen. Its language is fixed
// when the screen is created.
AiChatScreen::AiChatScreen(const AiChatMode &mode, QWidget *parent)
    : QWidget(parent), m_session(new AiChatSession(mode, localeProvider().languageCode(), this))
{
    setObjectName(QStringLiteral("AiChatScreen"));
    const AiChatContent &t = texts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QLabel *title = nullptr;
    // appBar hands back its title label through the pointer. The label is then rewritten as rich
    // text with the status line under the title, both HTML-escaped so their characters show as
    // written.
    layout->addWidget(account_ui::appBar(this, mode.title, &title));
    title->setTextFormat(Qt::RichText);
    title->setText(mode.title.toHtmlEscaped()
                   + themeStyle(QStringLiteral("<br><span style=\"font-size: 11px; font-weight: normal; color: {muted};\">%1</span>"))
                         .arg(mode.status.toHtmlEscaped()));

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("chatScroll"));
    // The page tracks the viewport width and there is never a horizontal bar, so bubbles wrap
    // instead of scrolling sideways.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto *page = new QWidget(m_scroll);
    m_list = new QVBoxLayout(page);
    m_list->setContentsMargins(theme_space::inset, theme_space::inset, theme_space::inset, theme_space::inset);
    m_list->setSpacing(theme_space::gap);
    // The typing indicator and the stretch after it are always the page's last two items. refresh
    // inserts each new row before them. The stretch keeps a short conversation at the top.
    m_typing = new TypingIndicator(page);
    m_list->addWidget(m_typing, 0, Qt::AlignLeft);
    m_list->addStretch(1);
    m_scroll->setWidget(page);
    layout->addWidget(m_scroll, 1);

    m_error = new widgets::ErrorLine(this);
    m_error->setContentsMargins(theme_space::inset, 0, theme_space::inset, theme_space::tight);
    layout->addWidget(m_error);

    auto *inputArea = new QWidget(this);
    inputArea->setObjectName(QStringLiteral("chatInputArea"));
    inputArea->setAttribute(Qt::WA_StyledBackground);
    inputArea->setStyleSheet(themeStyle(QStringLiteral("QWidget#chatInputArea { background: {white}; border-top: 1px solid {border}; }")));
    auto *inputColumn = new QVBoxLayout(inputArea);
    inputColumn->setContentsMargins(theme_space::block, theme_space::gap, theme_space::block, theme_space::gap);
    inputColumn->setSpacing(theme_space::gap);

    // The thumbnail and its remove button are placed by fixed geometry inside this holder, not by
    // a layout, so the button overlaps the thumbnail's corner.
    m_pending = new QWidget(inputArea);
    m_pending->setFixedSize(kThumbSize, kThumbSize);
    m_pendingThumb = new QLabel(m_pending);
    m_pendingThumb->setObjectName(QStringLiteral("pendingPhoto"));
    m_pendingThumb->setGeometry(0, 0, kThumbSize, kThumbSize);
    m_pendingThumb->setScaledContents(true);
    m_pendingThumb->setStyleSheet(QStringLiteral("border-radius: %1;").arg(cssPx(theme_radius::box)));
    auto *cancel = new QToolButton(m_pending);
    cancel->setObjectName(QStringLiteral("removePhoto"));
    cancel->setToolTip(t.removePhoto);
    cancel->setIcon(widgets::materialIcon(QStringLiteral("cancel"), QColor(theme_colors::ink), 18));
    cancel->setAutoRaise(true);
    cancel->setGeometry(kThumbSize - 22, 0, 22, 22);
    // Removal goes through the session; its changed signal makes refresh hide the holder.
    connect(cancel, &QToolButton::clicked, this, [this] { m_session->clearPendingPhoto(); });
    inputColumn->addWidget(m_pending);

    auto *row = new QHBoxLayout;
    row->setSpacing(theme_space::gap);
    m_photo = new QToolButton(inputArea);
    m_photo->setObjectName(QStringLiteral("attachPhoto"));
    m_photo->setToolTip(t.attachPhoto);
    m_photo->setIcon(widgets::materialIcon(QStringLiteral("image"), QColor(theme_colors::brand)));
    m_photo->setIconSize(QSize(24, 24));
    m_photo->setAutoRaise(true);
    m_photo->setCursor(Qt::PointingHandCursor);
    connect(m_photo, &QToolButton::clicked, this, [this] { pickPhoto(); });
    row->addWidget(m_photo, 0, Qt::AlignBottom);

    m_input = new QPlainTextEdit(inputArea);
    m_input->setObjectName(QStringLiteral("chatInput"));
    m_input->setPlaceholderText(t.inputHint);
    // Tab moves focus instead of inserting a tab character.
    m_input->setTabChangesFocus(true);
    m_input->setStyleSheet(themeStyle(QStringLiteral(
        "QPlainTextEdit { background: {surfacePale}; border: 1px solid {borderStrong}; border-radius: %1; padding: 4px; }"
        "QPlainTextEdit:focus { border: 1px solid {brand}; }")).arg(cssPx(theme_radius::button)));
    // The filter sees Enter before the editor does, so Enter can send instead of inserting a line
    // break.
    m_input->installEventFilter(this);
    connect(m_input, &QPlainTextEdit::textChanged, this, [this] {
        fitInput();
        // Keeps the send button in step with each keystroke; refresh also updates it when loading
        // or the pending photo changes.
        m_send->setEnabled(m_session->canSend(m_input->toPlainText()));
    });
    row->addWidget(m_input, 1);

    m_send = new QToolButton(inputArea);
    m_send->setObjectName(QStringLiteral("sendMessage"));
    m_send->setToolTip(t.send);
    m_send->setIcon(widgets::materialIcon(QStringLiteral("arrow_upward"), QColor(theme_colors::white)));
    m_send->setIconSize(QSize(22, 22));
    m_send->setFixedSize(kSendSize, kSendSize);
    m_send->setCursor(Qt::PointingHandCursor);
    m_send->setStyleSheet(themeStyle(QStringLiteral("QToolButton { background: {brand}; border: none; border-radius: %1; }"
                                                    "QToolButton:disabled { background: {faint}; }"))
                              .arg(cssPx(theme_radius::roundEnds(kSendSize))));
    connect(m_send, &QToolButton::clicked, this, [this] { send(); });
    row->addWidget(m_send, 0, Qt::AlignBottom);
    inputColumn->addLayout(row);
    layout->addWidget(inputArea);

    // Order matters: changed is connected before open, so the session's first change (loading
    // begins) reaches refresh and the spinner shows. open is not awaited.
    fitInput();
    connect(m_session, &AiChatSession::changed, this, &AiChatScreen::refresh);
    refresh();
    m_session->open();
}

QList<MessageBubble *> AiChatScreen::bubbles() const
{
    // Bubbles are parented to the page itself, because the rows are layouts and not widgets. So
    // the page's direct MessageBubble children are all of the bubbles.
    return m_scroll->widget()->findChildren<MessageBubble *>(QString(), Qt::FindDirectChildrenOnly);
}

// isHidden rather than isVisible, so the answer is right even while the screen itself isn't shown.
bool AiChatScreen::isTypingShown() const { return !m_typing->isHidden(); }

void AiChatScreen::refresh()
{
    const QList<ChatMessage> &messages = m_session->messages();
    // Before the screen has its real size, its width is floored at 320, which gives bubbles
    // int(320 * 0.78) = 249.
    const int width = int(double(std::max(this->width(), 320)) * kBubbleShare);
    // Worked out before the loop advances m_shown.
    const bool added = m_shown < messages.size();
    // m_shown counts the bubbles already made. The session only ever appends messages, so the
    // messages past m_shown are the new ones.
    for (; m_shown < messages.size(); ++m_shown) {
        // A row with the bubble on its sender's side (a word-wrapped text gets its
        // height for its width only without alignment flags).
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        auto *bubble = new MessageBubble(messages[m_shown], m_scroll->widget());
        bubble->fitTo(width);
        if (bubble->isFromStudent()) {
            row->addStretch(1);
        }
        row->addWidget(bubble);
        if (!bubble->isFromStudent()) {
            row->addStretch(1);
        }
        // Above the typing indicator and the closing stretch.
        m_list->insertLayout(m_list->count() - 2, row);
    }
    const bool loading = m_session->isLoading();
    m_typing->setVisible(loading);
    m_photo->setEnabled(!loading);
    m_send->setEnabled(m_session->canSend(m_input->toPlainText()));
    const QByteArray &photo = m_session->pendingPhoto();
    m_pending->setVisible(!photo.isEmpty());
    if (!photo.isEmpty()) {
        QPixmap thumb;
        thumb.loadFromData(photo);
        m_pendingThumb->setPixmap(thumb);
    }
    // The server's own text wins when there is one; otherwise the localized generic message for
    // the call that failed is shown.
    switch (m_session->failure()) {
    case AiChatSession::Failure::None:
        m_error->clearError();
        break;
    case AiChatSession::Failure::Opening:
        m_error->showError(m_session->failureText().isEmpty() ? texts().connectionFailed : m_session->failureText());
        break;
    case AiChatSession::Failure::Answer:
        m_error->showError(m_session->failureText().isEmpty() ? texts().answerFailed : m_session->failureText());
        break;
    }
    // Scrolls only when a bubble was added or an answer is awaited, so the newest item comes into
    // view. Other changes, such as a new pending photo, leave the scroll position alone.
    if (added || loading) {
        scrollToEnd();
    }
}

QCoro::Task<void> AiChatScreen::send()
{
    const QString text = m_input->toPlainText();
    // Checked before clearing, so input that can't be sent stays in the box.
    if (!m_session->canSend(text)) {
        co_return;
    }
    // Cleared before the await, so anything typed while the answer loads goes into an empty box.
    m_input->clear();
    // photoAttached becomes the turn's text when only a photo is sent.
    co_await m_session->send(text, texts().photoAttached);
}

void AiChatScreen::attachPhoto(const QImage &image)
{
    // A null image means the file could not be read as an image; any earlier pending photo is
    // kept.
    if (image.isNull()) {
        m_error->showError(texts().photoUnreadable);
        return;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Converted to RGB32 first because JPEG has no alpha channel.
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", kJpegQuality);
    m_session->setPendingPhoto(jpeg);
}

void AiChatScreen::pickPhoto()
{
    // No picking while an answer is awaited; the photo button is disabled then as well.
    if (m_session->isLoading()) {
        return;
    }
    // Modal dialog; it returns an empty path when cancelled.
    const QString path = QFileDialog::getOpenFileName(this, texts().pickPhoto, QString(),
                                                      QStringLiteral("Images (*.jpg *.jpeg *.png *.webp *.bmp *.gif)"));
    if (!path.isEmpty()) {
        attachPhoto(QImage(path));
    }
}

bool AiChatScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_input && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Return is the main keyboard key and Enter is the keypad key.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::ShiftModifier)) {
            send();
            return true; // Enter sends (or, while loading, does nothing); Shift+Enter breaks the line
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AiChatScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No 320 floor here, because a resize gives the widget its real width.
    const int width = int(double(this->width()) * kBubbleShare);
    for (MessageBubble *bubble : bubbles()) {
        bubble->fitTo(width);
    }
}

void AiChatScreen::fitInput()
{
    // One to four lines high; beyond four it scrolls.
    const int lines = int(m_input->document()->size().height());
    m_input->setVerticalScrollBarPolicy(lines > 4 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const int margin = int(m_input->document()->documentMargin());
    // The height is the line rows plus the document margin on both sides, 4 px of padding on both
    // sides, a 1 px border on both sides, and 4 more. For example, 2 lines at 17 px spacing with a
    // margin of 4 give 34 + 8 + 8 + 2 + 4 = 56.
    m_input->setFixedHeight(std::clamp(lines, 1, 4) * m_input->fontMetrics().lineSpacing() + 2 * margin + 2 * 4 + 2 * 1 + 4);
}

void AiChatScreen::scrollToEnd()
{
    // Deferred to the next event loop pass, so the layout has grown the page and the scroll bar's
    // maximum includes the new content.
    QTimer::singleShot(0, this, [this] {
        QScrollBar *bar = m_scroll->verticalScrollBar();
        auto *animation = new QPropertyAnimation(bar, "value", this);
        animation->setDuration(250);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        animation->setEndValue(bar->maximum());
        // The animation deletes itself when it stops.
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

} // namespace lumivra
