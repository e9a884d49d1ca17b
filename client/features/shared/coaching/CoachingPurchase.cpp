/*
 * Drives coaching purchases and the free-hour sheet from any screen. buyCoachingPackage first asks
 * a signed-in parent (outside a test run) for a child through pickCoachingChild. That function is
 * a modal dialog whose button list fillChildren rebuilds from the children provider. The
 * repository's checkout request is then handed to openPaymentPageFrom, and any failure shows in
 * the message bar. One file-wide flag blocks a second purchase while one is running, and
 * showCoachingInquiryForm hosts a new inquiry form in a bottom sheet.
 */
#include "features/shared/coaching/CoachingPurchase.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/BottomSheet.h"
#include "core/widgets/kit/MessageBar.h"
#include "features/parent/children/ParentChildrenProvider.h"
#include "features/shared/coaching/CoachingInquiryForm.h"
#include "features/shared/coaching/content/CoachingContent.h"
#include "features/shared/coaching/data/CoachingRepository.h"
#include "features/shared/subscription/PaymentPage.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

#include <memory>

namespace lumivra {

namespace {

const CoachingInquiryContent &inquiryTexts()
{
    // Fetched on each call, so the dialog uses the language active when it opens.
    return localized(coachingInquiryContent(), localeProvider().languageCode());
}

// The dialog's list: refilled whenever the children holder changes.
void fillChildren(QDialog *dialog, QVBoxLayout *list, const std::shared_ptr<QString> &chosen)
{
    // Old rows are removed first; deleteLater defers widget deletion to the event loop instead of
    // deleting a row in the middle of a signal, and each layout item is deleted directly.
    while (QLayoutItem *item = list->takeAt(0)) {
        if (item->widget() != nullptr) {
            item->widget()->deleteLater();
        }
        delete item;
    }
    const auto &state = parentChildrenProvider().value();
    if (state.isLoading()) {
        auto *busy = new QProgressBar(dialog);
        // A 0..0 range makes the bar an indeterminate busy indicator while the children load.
        busy->setRange(0, 0);
        busy->setTextVisible(false);
        busy->setMaximumHeight(4);
        list->addWidget(busy);
        return;
    }
    // Loading is checked before error, so exactly one of spinner, error text or child rows is
    // shown.
    if (state.hasError()) {
        auto *failure = new QLabel(state.errorMessage(), dialog);
        failure->setWordWrap(true);
        failure->setStyleSheet(themeStyle(QStringLiteral("color: {danger};")));
        list->addWidget(failure);
        return;
    }
    for (const ParentChild &child : state.data()) {
        auto *row = new QPushButton(account_ui::buttonText(child.displayName), dialog);
        row->setObjectName(QStringLiteral("CoachingChild"));
        // The id is also stored as a row property, alongside the copy the click handler captures.
        row->setProperty("childId", child.id);
        row->setCursor(Qt::PointingHandCursor);
        row->setMinimumHeight(40);
        row->setStyleSheet(themeStyle(QStringLiteral(
            "QPushButton { text-align: left; padding: 8px 12px; background: {white}; color: {heading};"
            " border: 1px solid {border}; border-radius: %1; } QPushButton:hover { background: {brandWash}; }"))
                               .arg(cssPx(theme_radius::button)));
        // Copied out of the loop variable, so the lambda keeps its own id after the state changes.
        const QString id = child.id;
        QObject::connect(row, &QPushButton::clicked, dialog, [dialog, chosen, id] {
            *chosen = id;
            dialog->accept();
        });
        list->addWidget(row);
    }
}

bool &purchaseRunning()
{
    // A function-local static shared by every call of buyCoachingPackage in the process.
    static bool running = false;
    return running;
}

} // namespace

QCoro::Task<std::optional<QString>> pickCoachingChild(QWidget *parent)
{
    const CoachingInquiryContent &t = inquiryTexts();
    // A QPointer because the parent may delete the dialog while the coroutine waits; the later
    // check avoids touching a deleted dialog.
    QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("CoachingChildPicker"));
    dialog->setWindowTitle(t.whichChild);
    dialog->setModal(true);
    dialog->setMinimumWidth(340);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(theme_space::page, theme_space::page, theme_space::page, theme_space::inset);
    layout->addWidget(account_ui::heading(t.whichChild, dialog, 15));
    auto *list = new QVBoxLayout;
    list->setSpacing(theme_space::small);
    layout->addLayout(list);
    // Shared between the coroutine and every row lambda across refills; it stays empty unless a
    // row is clicked.
    auto chosen = std::make_shared<QString>();
    auto *cancel = new QPushButton(account_ui::buttonText(t.cancel), dialog);
    cancel->setObjectName(QStringLiteral("CoachingChildCancel"));
    QObject::connect(cancel, &QPushButton::clicked, dialog.data(), &QDialog::reject);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    // Using the dialog as context object ends this connection when the dialog is destroyed.
    QObject::connect(&parentChildrenProvider(), &Notifier::changed, dialog.data(),
                     [dialog, list, chosen] { fillChildren(dialog, list, chosen); });
    fillChildren(dialog, list, chosen);
    // open() shows the dialog modally without blocking; the coroutine resumes on finished, which
    // accept, reject and closing the window all emit.
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
    if (dialog) {
        dialog->deleteLater();
    }
    // Cancel, closing the window and an empty id all resolve to nullopt.
    if (chosen->isEmpty()) {
        co_return std::nullopt;
    }
    co_return *chosen;
}

QCoro::Task<void> buyCoachingPackage(QWidget *screen, QString package)
{
    // A second call while a purchase is running returns at once and does nothing.
    if (purchaseRunning()) {
        co_return;
    }
    purchaseRunning() = true;
    QPointer<QWidget> self(screen);
    const auto &state = currentProfileProvider().value();
    const bool isParent = !testRunActiveProvider().value() && state.hasData() && state.data() &&
                          state.data()->role == PortalRole::Parent;
    std::optional<QString> childId;
    if (isParent) {
        // A parent who cancels the picker ends the purchase here, so the flag must be reset on
        // this path too, or no later purchase could start.
        childId = co_await pickCoachingChild(screen);
        if (!childId) {
            purchaseRunning() = false;
            co_return;
        }
    }
    // The checkout task is created here and awaited inside openPaymentPageFrom, which yields a
    // failure text or nothing.
    QCoro::Task<QUrl> request = coachingRepositoryProvider().startCoachingCheckout(childId, package);
    const std::optional<QString> failure = co_await openPaymentPageFrom(std::move(request));
    // Reset before the screen check, so the flag clears even when the screen is gone.
    purchaseRunning() = false;
    if (self && failure) {
        widgets::MessageBar::show(self, *failure);
    }
}

void showCoachingInquiryForm(QWidget *screen)
{
    // Created without a parent; the bottom sheet receives it as its content.
    auto *form = new CoachingInquiryForm;
    widgets::BottomSheet *sheet = widgets::BottomSheet::open(screen, QString(), form, true);
    QObject::connect(form, &CoachingInquiryForm::finished, sheet, &widgets::BottomSheet::dismiss);
}

} // namespace lumivra
