/*
 * Builds the school billing screen: a card with the seats bought, in use and remaining, and a
 * panel for buying more seats with a live total. Seat data comes from the shared seats holder. Its
 * changed signal rebuilds the card through showSeats, and pulling the list down invalidates it.
 * The seats field and the interval selector feed showPrice. The buy coroutine also calls showPrice
 * to swap the button label while a checkout request is pending, and m_busy is the flag the two
 * share.
 */
#include "features/school/billing/SchoolBillingScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/kit/RefreshableList.h"
#include "features/school/billing/content/SchoolBillingContent.h"
#include "features/school/billing/data/SchoolBillingRepository.h"
#include "features/shared/subscription/IntervalSelector.h"
#include "features/shared/subscription/PaymentPage.h"
#include "features/shared/subscription/data/SubscriptionRepository.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include <optional>

namespace lumivra {

namespace {

// Looked up again on each call, using the language code in effect at that moment.
const SchoolBillingContent &schoolBillingTexts() { return localized(schoolBillingContent(), localeProvider().languageCode()); }

// Two decimals and no group separators: 5 seats at 13 gives "$65.00".
QString dollars(double amount) { return QStringLiteral("$") + QString::number(amount, 'f', 2); }

// Every label wraps by default, and its style string goes through themeStyle before it is applied.
QLabel *styled(const QString &text, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(themeStyle(style));
    return label;
}

} // namespace

SchoolBillingScreen::SchoolBillingScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SchoolBillingScreen"));
    const SchoolBillingContent &t = schoolBillingTexts();
    // m_list hosts the two panels added at the end; afterwards only the card's contents are
    // rebuilt.
    m_list = RefreshableList::fillScreen(this, t.title);

    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("SeatCard"));
    card->setStyleSheet(themeStyle(QStringLiteral("#SeatCard { background: {brandWash}; border: 1px solid {brandPale};"
                                                  " border-radius: %1; }")).arg(cssPx(theme_radius::card)));
    // Kept as a member so showSeats can empty and refill the card without replacing the frame.
    m_seatCard = new QVBoxLayout(card);
    m_seatCard->setContentsMargins(theme_space::insetWide, theme_space::beside, theme_space::insetWide,
                                   theme_space::beside);

    auto *buyPanel = new QFrame;
    buyPanel->setObjectName(QStringLiteral("BuySeats"));
    buyPanel->setStyleSheet(themeStyle(QStringLiteral("#BuySeats { background: {white}; border-radius: %1; }"))
                                .arg(cssPx(theme_radius::card)));
    auto *column = new QVBoxLayout(buyPanel);
    column->setContentsMargins(theme_space::insetWide, theme_space::inset, theme_space::insetWide,
                               theme_space::insetWide);
    column->setSpacing(theme_space::list);
    column->addWidget(styled(t.buyHeading, QStringLiteral("color: {heading}; font-size: 17px; font-weight: 700;"), buyPanel));
    column->addWidget(styled(t.buyExplainer, QStringLiteral("color: {secondary}; font-size: 13px;"), buyPanel));
    m_interval = new IntervalSelector(t.monthly, t.yearly, QString(kMonthInterval), buyPanel);
    column->addWidget(m_interval);
    column->addWidget(styled(t.seatsField, QStringLiteral("color: {muted}; font-size: 13px;"), buyPanel));
    // Starts at 5 seats, so the first showPrice already shows a total.
    m_seats = new QLineEdit(QStringLiteral("5"), buyPanel);
    m_seats->setObjectName(QStringLiteral("SeatsField"));
    m_seats->setAccessibleName(t.seatsField);
    // This is only a keyboard hint: non-digit text is still accepted, and seatsToBuy reads it as
    // 0.
    m_seats->setInputMethodHints(Qt::ImhDigitsOnly);
    m_seats->setAlignment(Qt::AlignCenter);
    m_seats->setMinimumHeight(48);
    m_seats->setStyleSheet(themeStyle(QStringLiteral("QLineEdit { font-size: 22px; font-weight: 700; color: {heading};"
                                                     " border: 1px solid {borderStrong}; border-radius: %1; }"))
                               .arg(cssPx(theme_radius::button)));
    column->addWidget(m_seats);
    // showPrice hides this box whenever the seat count is not positive.
    m_priceBox = new QWidget(buyPanel);
    m_priceBox->setObjectName(QStringLiteral("PriceBox"));
    auto *price = new QVBoxLayout(m_priceBox);
    price->setContentsMargins(0, theme_space::tight, 0, theme_space::tight);
    m_total = styled(QString(), QStringLiteral("color: {heading}; font-size: 26px; font-weight: 800;"), m_priceBox);
    m_total->setObjectName(QStringLiteral("PriceTotal"));
    m_total->setAlignment(Qt::AlignCenter);
    price->addWidget(m_total);
    m_breakdown = styled(QString(), QStringLiteral("color: {muted}; font-size: 12px;"), m_priceBox);
    m_breakdown->setObjectName(QStringLiteral("PriceBreakdown"));
    m_breakdown->setAlignment(Qt::AlignCenter);
    price->addWidget(m_breakdown);
    column->addWidget(m_priceBox);
    m_failure = new widgets::ErrorLine(buyPanel);
    column->addWidget(m_failure);
    m_buy = new widgets::BusyButton(QString(), buyPanel);
    m_buy->setObjectName(QStringLiteral("BuySeatsButton"));
    m_buy->setIcon(widgets::materialIcon(QStringLiteral("shopping_cart_checkout"), Qt::white, 20));
    account_ui::styleFilled(m_buy, cssColor(theme_colors::brand));
    column->addWidget(m_buy);

    m_list->showItems({card, buyPanel});
    connect(m_interval, &IntervalSelector::intervalChanged, this, &SchoolBillingScreen::showPrice);
    connect(m_seats, &QLineEdit::textChanged, this, &SchoolBillingScreen::showPrice);
    connect(m_buy, &QPushButton::clicked, this, [this] { buy(); });
    // A pull only invalidates the holder; the redraw follows when the holder emits changed.
    connect(m_list, &RefreshableList::refreshRequested, this, [] { schoolSeatsProvider().invalidate(); });
    connect(&schoolSeatsProvider(), &Notifier::changed, this, &SchoolBillingScreen::showSeats);
    // Both run once here, so the card and the price reflect the holder's current state and the
    // default 5 seats before any signal arrives.
    showSeats();
    showPrice();
}

// Rebuilds the seat card from scratch for the holder's current state. It shows a busy bar while
// loading, the error text on failure, and otherwise a heading with three number rows.
void SchoolBillingScreen::showSeats()
{
    const SchoolBillingContent &t = schoolBillingTexts();
    QWidget *card = m_seatCard->parentWidget();
    // Each addRow nests a QHBoxLayout, so nested items are emptied too. deleteLater defers
    // destroying the widgets to the event loop, and deleting a layout item that is a layout
    // deletes that nested layout.
    while (QLayoutItem *item = m_seatCard->takeAt(0)) {
        if (item->widget() != nullptr) {
            item->widget()->deleteLater();
        }
        if (item->layout() != nullptr) {
            while (QLayoutItem *inner = item->layout()->takeAt(0)) {
                if (inner->widget() != nullptr) {
                    inner->widget()->deleteLater();
                }
                delete inner;
            }
        }
        delete item;
    }
    const AsyncValue<SeatInfo> &state = schoolSeatsProvider().value();
    if (state.isLoading()) {
        auto *busy = new QProgressBar(card);
        // A 0 to 0 range turns QProgressBar into an indeterminate busy indicator.
        busy->setRange(0, 0);
        busy->setTextVisible(false);
        busy->setMaximumSize(160, 6);
        m_seatCard->addWidget(busy, 0, Qt::AlignCenter);
        return;
    }
    if (state.hasError()) {
        // The holder's error message fills the {error} placeholder of loadFailed.
        auto *failure = styled(fillPlaceholders(t.loadFailed, {{QStringLiteral("error"), state.errorMessage()}}),
                               QStringLiteral("color: {danger};"), card);
        failure->setObjectName(QStringLiteral("SeatsLoadFailed"));
        m_seatCard->addWidget(failure);
        return;
    }
    const SeatInfo &seats = state.data();
    m_seatCard->addWidget(styled(t.seatsHeading, QStringLiteral("color: {appBarText}; font-size: 17px; font-weight: 700;"), card));
    const auto addRow = [&](const QString &label, int value, const QString &name) {
        auto *row = new QHBoxLayout;
        row->addWidget(styled(label, QStringLiteral("color: {body}; font-size: 14px;"), card), 1);
        auto *number = styled(QString::number(value), QStringLiteral("color: {heading}; font-size: 16px; font-weight: 700;"), card);
        number->setObjectName(name);
        number->setWordWrap(false);
        row->addWidget(number);
        m_seatCard->addLayout(row);
    };
    addRow(t.purchased, seats.seatLimit, QStringLiteral("SeatsPurchased"));
    addRow(t.inUse, seats.seatsUsed, QStringLiteral("SeatsInUse"));
    // Remaining is not clamped: 10 bought and 12 in use show -2.
    addRow(t.remaining, seats.remaining(), QStringLiteral("SeatsRemaining"));
}

// Recomputes the price from the field text and the interval. For example, "3" on "year" gives 130
// each, a total of "$390.00 / " plus perYear, and a breakdown filled with 3 and "$130.00". Text
// that is empty, non-numeric, 0 or negative hides the price box, but the labels are still updated.
void SchoolBillingScreen::showPrice()
{
    const SchoolBillingContent &t = schoolBillingTexts();
    const int seats = seatsToBuy(m_seats->text());
    const QString interval = m_interval->interval();
    const double each = seatPrice(interval);
    m_priceBox->setVisible(seats > 0);
    m_total->setText(dollars(seats * each) + QStringLiteral(" / ") + (interval == kYearInterval ? t.perYear : t.perMonth));
    m_breakdown->setText(fillPlaceholders(
        t.breakdown, {{QStringLiteral("seats"), QString::number(seats)}, {QStringLiteral("price"), dollars(each)}}));
    // While m_busy is set, the button shows the opening text instead of the seat count.
    m_buy->setText(account_ui::buttonText(m_busy ? t.opening
                                                 : fillPlaceholders(t.buyButton, {{QStringLiteral("seats"),
                                                                                   QString::number(seats)}})));
}

// Starts a seat checkout for the current field and interval, then restores the button and shows
// any failure.
QCoro::Task<void> SchoolBillingScreen::buy()
{
    // A second press while a request is pending does nothing.
    if (m_busy) {
        co_return;
    }
    const SchoolBillingContent &t = schoolBillingTexts();
    const int seats = seatsToBuy(m_seats->text());
    // Rejects 0, negative or unreadable counts with the enterSeats message before any request is
    // made.
    if (seats <= 0) {
        m_failure->showError(t.enterSeats);
        co_return;
    }
    // Read before the await, so the request uses the interval shown at the moment of the press.
    const QString interval = m_interval->interval();
    m_busy = true;
    m_failure->clearError();
    m_buy->setBusy(true);
    // Called after m_busy is set, so the button switches to the opening text.
    showPrice();
    // The screen may be destroyed during the await; the guarded pointer lets the code after it
    // detect that.
    QPointer<SchoolBillingScreen> self(this);
    QCoro::Task<QUrl> request = schoolBillingRepositoryProvider().buySeatsCheckoutUrl(seats, interval);
    // The callback handed to openPaymentPageFrom invalidates the seats holder, so the card reloads
    // whenever that helper invokes it. A returned message is shown through checkoutFailed.
    const std::optional<QString> failure = co_await openPaymentPageFrom(std::move(request), [] { schoolSeatsProvider().invalidate(); });
    // Once the screen is gone, no member may be touched.
    if (!self) {
        co_return;
    }
    // Busy state is cleared on both success and failure, and showPrice restores the seat-count
    // label.
    m_busy = false;
    m_buy->setBusy(false);
    showPrice();
    if (failure) {
        m_failure->showError(fillPlaceholders(schoolBillingTexts().checkoutFailed, {{QStringLiteral("error"), *failure}}));
    }
}

} // namespace lumivra
