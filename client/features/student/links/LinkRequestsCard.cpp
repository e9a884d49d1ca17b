/*
 * Shows the student's waiting link requests as a card that rebuilds itself whenever the shared
 * link-requests provider reports a change. refresh() clears the layout and builds one framed
 * block: a heading, one row per request from row(), and a safety hint. When there is nothing to
 * show, it hides the card instead. Each row's buttons call answer(), a coroutine that sends the
 * choice through the repository, invalidates the provider so the list is fetched again, and
 * reports the outcome in a message bar. m_busy and the disabled card stop a second answer from
 * starting while one is in flight.
 */
#include "features/student/links/LinkRequestsCard.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/supabase/BackendError.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/kit/MessageBar.h"
#include "features/student/links/data/LinkRequestsProvider.h"
#include "features/student/links/data/LinkRequestsRepository.h"
#include "features/student/links/content/LinkRequestsContent.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// The locale is read on every call, so text built after a language change uses the new language.
const LinkRequestsContent &linkRequestsTexts() { return localized(linkRequestsContent(), localeProvider().languageCode()); }

QString sentence(const LinkRequest &request)
{
    const LinkRequestsContent &content = linkRequestsTexts();
    // Any kind other than Parent or Class falls through to schoolAsks.
    const QString &text = request.kind == LinkRequest::Kind::Parent  ? content.parentAsks
                          : request.kind == LinkRequest::Kind::Class ? content.classAsks
                                                                     : content.schoolAsks;
    // Both placeholders are passed for every kind, but only classAsks uses {class}. For example, a
    // Class request from "A" for class "7B" reads "A wants to add you to the class 7B." in
    // English.
    return fillPlaceholders(text, {{QStringLiteral("name"), request.requesterName},
                                   {QStringLiteral("class"), request.className}});
}

} // namespace

LinkRequestsCard::LinkRequestsCard(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("LinkRequestsCard"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(theme_space::gap);
    // Every change of the provider rebuilds the card; the call below draws whatever value is
    // already there.
    connect(&linkRequestsProvider(), &Notifier::changed, this, &LinkRequestsCard::refresh);
    refresh();
}

void LinkRequestsCard::refresh()
{
    // takeAt(0) returns null once the layout is empty. Widgets go through deleteLater, so a widget
    // whose own signal led here is not destroyed while that signal is still being delivered.
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->deleteLater();
        }
        delete item;
    }
    const AsyncValue<QList<LinkRequest>> &state = linkRequestsProvider().value();
    // Loading and error both count as no requests, so the card stays hidden rather than showing a
    // spinner or an error.
    m_requests = state.isLoading() || state.hasError() ? QList<LinkRequest>() : state.data();
    setVisible(!m_requests.isEmpty());
    if (m_requests.isEmpty()) {
        return;
    }
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("linkRequestsFrame"));
    // The {…} names are left for themeStyle, and %1 gets the dialog radius through arg(). The
    // second rule keeps the labels inside transparent and borderless, so they sit on the frame's
    // wash.
    frame->setStyleSheet(themeStyle(QStringLiteral("QFrame#linkRequestsFrame { background: {attentionWash}; border-radius: %1;"
                                                   " border: 1px solid {attentionBorder}; }"
                                                   "QFrame#linkRequestsFrame QLabel { background: transparent; border: none; }"))
                             .arg(cssPx(theme_radius::dialog)));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(theme_space::inset, theme_space::beside, theme_space::inset, theme_space::beside);
    column->setSpacing(theme_space::list);
    auto *headingRow = new QHBoxLayout;
    auto *icon = new QLabel(frame);
    // The icon is drawn at the widget's device pixel ratio, so it stays sharp on high-density
    // screens.
    icon->setPixmap(widgets::materialPixmap(QStringLiteral("person_add"), QColor(theme_colors::attentionIcon), 24, devicePixelRatioF()));
    headingRow->addWidget(icon);
    auto *heading = new QLabel(linkRequestsTexts().heading, frame);
    heading->setObjectName(QStringLiteral("linkRequestsHeading"));
    heading->setStyleSheet(themeStyle(QStringLiteral("color: {attentionHeading}; font-weight: bold; font-size: 15px;")));
    headingRow->addWidget(heading, 1);
    column->addLayout(headingRow);
    for (const LinkRequest &request : m_requests) {
        column->addWidget(row(request));
    }
    auto *hint = new QLabel(linkRequestsTexts().safetyHint, frame);
    hint->setObjectName(QStringLiteral("linkRequestsHint"));
    hint->setWordWrap(true);
    hint->setStyleSheet(themeStyle(QStringLiteral("color: {warningText}; font-size: 12px;")));
    column->addWidget(hint);
    m_layout->addWidget(frame);
}

QWidget *LinkRequestsCard::row(const LinkRequest &request)
{
    auto *row = new QFrame(this);
    row->setObjectName(QStringLiteral("linkRequest"));
    row->setStyleSheet(themeStyle(QStringLiteral("QFrame#linkRequest { background: white; border-radius: %1;"
                                                 " border: 1px solid {attentionBorderSoft}; }"))
                           .arg(cssPx(theme_radius::box)));
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(theme_space::block, theme_space::list, theme_space::block, theme_space::list);
    column->setSpacing(theme_space::tight);
    const QString language = localeProvider().languageCode();
    // A role this app does not know arrives as no value, and then only the name is shown;
    // otherwise the line reads as the name, a middle dot, and the role label.
    const QString role = request.requesterRole ? portalRoleLabel(*request.requesterRole, language) : QString();
    auto *who = new QLabel(role.isEmpty() ? request.requesterName : request.requesterName + QStringLiteral(" · ") + role,
                           row);
    who->setObjectName(QStringLiteral("linkRequestWho"));
    who->setStyleSheet(themeStyle(QStringLiteral("color: {heading}; font-weight: 600;")));
    column->addWidget(who);
    auto *what = new QLabel(sentence(request), row);
    what->setObjectName(QStringLiteral("linkRequestWhat"));
    what->setWordWrap(true);
    what->setStyleSheet(themeStyle(QStringLiteral("color: {secondary}; font-size: 13px;")));
    column->addWidget(what);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *decline = new QPushButton(linkRequestsTexts().decline, row);
    decline->setObjectName(QStringLiteral("declineLinkRequest"));
    decline->setCursor(Qt::PointingHandCursor);
    decline->setStyleSheet(themeStyle(QStringLiteral("QPushButton { color: {secondary}; background: {surfaceSoft}; border: none;"
                                                     " border-radius: %1; padding: 6px 14px; }"))
                               .arg(cssPx(theme_radius::button)));
    auto *accept = new QPushButton(linkRequestsTexts().accept, row);
    accept->setObjectName(QStringLiteral("acceptLinkRequest"));
    accept->setCursor(Qt::PointingHandCursor);
    accept->setStyleSheet(themeStyle(QStringLiteral("QPushButton { color: white; background: {success}; border: none;"
                                                    " border-radius: %1; padding: 6px 14px; font-weight: 600; }"))
                              .arg(cssPx(theme_radius::button)));
    buttons->addWidget(decline);
    buttons->addWidget(accept);
    column->addLayout(buttons);
    // Each lambda captures the request by value, so a click still carries its data after refresh()
    // replaces m_requests.
    connect(decline, &QPushButton::clicked, this, [this, request] { answer(request, false); });
    connect(accept, &QPushButton::clicked, this, [this, request] { answer(request, true); });
    return row;
}

// The request is taken by value because the coroutine suspends; a reference into m_requests could
// dangle once refresh() rebuilds the list.
QCoro::Task<void> LinkRequestsCard::answer(LinkRequest request, bool accept)
{
    // A click while an answer is pending is ignored.
    if (m_busy) {
        co_return;
    }
    m_busy = true;
    setEnabled(false);
    // The texts are copied before suspending, so the message uses the ones in effect when the
    // button was pressed.
    const LinkRequestsContent content = linkRequestsTexts();
    // The card may be deleted while awaiting. self then turns null, and the code below stops
    // touching members.
    QPointer<LinkRequestsCard> self(this);
    std::optional<QString> failure;
    try {
        co_await linkRequestsRepositoryProvider().answer(request.id, accept);
    } catch (...) {
        // Catching every exception lets the coroutine reach the point where m_busy is cleared; the
        // error text is kept for the message.
        failure = errorMessage(std::current_exception());
    }
    // Answered or not, the list is read again (another device may have answered).
    linkRequestsProvider().invalidate();
    // invalidate() above touches only the shared provider, so it runs even when the card is gone.
    if (!self) {
        co_return;
    }
    m_busy = false;
    setEnabled(true);
    // A failure takes precedence over the choice and shows the failure prefix plus the error text.
    // Otherwise the message is the accepted text with {name} filled in, or the declined text.
    widgets::MessageBar::show(this, failure ? content.answerFailed + *failure
                              : accept      ? fillPlaceholders(content.accepted, {{QStringLiteral("name"),
                                                                                   request.requesterName}})
                                            : content.declined);
}

} // namespace lumivra
