/*
 * Builds the screen that awards XP to a chosen group of students and sends each award to the XP
 * repository. The constructor stacks an app bar, a student area, a custom-amount panel and one
 * tile grid per catalogue category. The student area is rebuilt from rewardableStudentsProvider
 * each time it notifies. Chosen students live in m_selection, which outlasts every rebuild. Tiles
 * and the custom button both end in award, which uses m_busy and setBusy to allow only one award
 * at a time, and clears the selection after a successful write.
 */
#include "features/shared/xp/RewardXpScreen.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/FlowLayout.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/kit/MessageBar.h"
#include "core/widgets/account/AccountUi.h"
#include "features/shared/lesson_player/LessonColors.h"
#include "features/shared/xp/content/RewardXpContent.h"
#include "features/shared/xp/data/RewardRules.h"
#include "features/shared/xp/data/RewardableStudentsProvider.h"
#include "features/shared/xp/data/XpRepository.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// The lookup runs again on every call, so the texts match the language of that moment; widgets
// that are already built keep the text they were given.
const RewardXpContent &rewardXpTexts()
{
    return localized(rewardXpContent(), localeProvider().languageCode());
}

// Keeps the colour but replaces its alpha: tinted(color, 28) gives the same hue at 28/255 opacity,
// about 11%, which serves as a tile's faint background.
QColor tinted(QRgb rgb, int alpha)
{
    QColor color = QColor::fromRgba(rgb);
    color.setAlpha(alpha);
    return color;
}

// One preset reward: icon in a tinted circle, label (two lines at most) and "+N XP".
class RewardTile final : public QFrame {
public:
    // The fill, border and icon circle are the category colour at alphas 28, 90 and 50. The icon
    // and the XP text use the full colour.
    RewardTile(const RewardOption &option, QRgb color, std::function<void()> onTap, QWidget *parent)
        : QFrame(parent), m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("rewardTile"));
        setProperty("label", option.label);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("#rewardTile { background: %1; border-radius: %3; border: 1px solid %2; }")
                          .arg(tinted(color, 28).name(QColor::HexArgb), tinted(color, 90).name(QColor::HexArgb))
                          .arg(cssPx(theme_radius::box)));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(theme_space::list, theme_space::gap, theme_space::list, theme_space::gap);
        auto *icon = new QLabel(this);
        icon->setFixedSize(40, 40);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(widgets::materialPixmap(option.icon, QColor::fromRgba(color), 22, devicePixelRatioF()));
        icon->setStyleSheet(
            QStringLiteral("background: %1; border-radius: %2;").arg(tinted(color, 50).name(QColor::HexArgb))
                                .arg(cssPx(theme_radius::roundEnds(40))));
        row->addWidget(icon);
        auto *column = new QVBoxLayout;
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("rewardLabel"));
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("font-weight: 600; color: %1;").arg(lesson_colors::ink().name()));
        // Caps the label at two line spacings plus 4 px, so a wrapped label shows no more than two
        // lines; the full text stays in the tooltip.
        label->setMaximumHeight(label->fontMetrics().lineSpacing() * 2 + 4);
        label->setText(option.label);
        label->setToolTip(option.label);
        column->addWidget(label);
        auto *xp = new QLabel(QStringLiteral("+%1 XP").arg(option.xp), this);
        xp->setObjectName(QStringLiteral("rewardXp"));
        xp->setStyleSheet(QStringLiteral("color: %1; font-weight: 700;").arg(QColor::fromRgba(color).name()));
        column->addWidget(xp);
        row->addLayout(column, 1);
    }

protected:
    // Fires only on a left-button release inside the tile while it is enabled. A press dragged off
    // the tile does nothing, and tiles that setBusy has disabled ignore taps.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            m_onTap();
        }
    }

private:
    std::function<void()> m_onTap;
};

} // namespace

// showStudents runs once for the provider's current value, then again on every changed signal.
// m_students is created first because showStudents fills it.
RewardXpScreen::RewardXpScreen(QString scope, RewardCatalogue catalogue, QWidget *parent)
    : QWidget(parent), m_scope(std::move(scope))
{
    setObjectName(QStringLiteral("RewardXpScreen"));
    const RewardXpContent &t = rewardXpTexts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, t.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 760, account_ui::OnBackdrop::Card);
    column->setSpacing(theme_space::block);
    column->addWidget(account_ui::heading(fillPlaceholders(t.awardTo, {{QStringLiteral("scope"), m_scope}}), this, 16));
    auto *students = new QWidget(this);
    students->setObjectName(QStringLiteral("rewardStudents"));
    m_students = new QVBoxLayout(students);
    m_students->setContentsMargins(0, 0, 0, 0);
    column->addWidget(students);
    column->addWidget(buildCustomPanel());
    // Categories are built once in the language current at construction. Each option's label is
    // later sent as the award's category.
    for (const RewardCategory &category : rewardCategories(catalogue, localeProvider().languageCode().toStdString())) {
        column->addWidget(buildCategory(category));
    }
    column->addStretch(1);
    connect(&rewardableStudentsProvider(), &Notifier::changed, this, &RewardXpScreen::showStudents);
    showStudents();
}

// Empties the student area and refills it for one of four states: loading, error, no students, or
// one checkable chip per student.
void RewardXpScreen::showStudents()
{
    // takeAt(0) until it returns null removes every item. Widgets go through deleteLater, so they
    // are destroyed from the event loop. The layout items themselves are deleted at once.
    while (QLayoutItem *item = m_students->takeAt(0)) {
        if (item->widget() != nullptr) {
            item->widget()->deleteLater();
        }
        delete item;
    }
    const RewardXpContent &t = rewardXpTexts();
    const AsyncValue<QList<RewardStudent>> &value = rewardableStudentsProvider().value();
    if (value.isLoading()) {
        auto *busy = new QProgressBar(this);
        busy->setObjectName(QStringLiteral("studentsLoading"));
        // A range of 0 to 0 turns the bar into an indeterminate busy indicator.
        busy->setRange(0, 0);
        busy->setMaximumHeight(4);
        busy->setTextVisible(false);
        m_students->addWidget(busy);
        return;
    }
    if (value.hasError()) {
        auto *error = new QLabel(fillPlaceholders(t.loadFailed, {{QStringLiteral("error"), value.errorMessage()}}), this);
        error->setObjectName(QStringLiteral("studentsError"));
        error->setWordWrap(true);
        error->setStyleSheet(QStringLiteral("color: %1;").arg(lesson_colors::wrong().name()));
        m_students->addWidget(error);
        return;
    }
    if (value.data().isEmpty()) {
        auto *none = new QLabel(t.noStudents, this);
        none->setObjectName(QStringLiteral("noStudents"));
        m_students->addWidget(none);
        return;
    }
    auto *chips = new QWidget(this);
    auto *flow = new widgets::FlowLayout(chips, 8);
    for (const RewardStudent &student : value.data()) {
        auto *chip = new QPushButton(account_ui::buttonText(student.displayName), chips);
        chip->setObjectName(QStringLiteral("studentChip"));
        chip->setProperty("studentId", student.id);
        chip->setCheckable(true);
        // The checked state is restored from m_selection, so a rebuild keeps the student's choice.
        // This runs before connect, so setting it does not reach the toggle handler.
        chip->setChecked(m_selection.contains(student.id));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; "
                                           "border-radius: %6; padding: 6px 14px; }"
                                           "QPushButton:checked { background: %4; border-color: %5; font-weight: 600; }")
                                .arg(lesson_colors::card().name(), lesson_colors::ink().name(),
                                     lesson_colors::neutral().name(), lesson_colors::tint().name(),
                                     lesson_colors::heading().name()).arg(cssPx(theme_radius::pill)));
        // A copy of the id is captured by value, so the handler does not refer to the list that is
        // replaced on the next rebuild.
        const QString id = student.id;
        connect(chip, &QPushButton::toggled, this, [this, id](bool on) {
            if (on) {
                m_selection.insert(id);
            } else {
                m_selection.remove(id);
            }
        });
        flow->addWidget(chip);
    }
    m_students->addWidget(chips);
}

// Sets m_xp, m_reason and m_customButton, which awardCustom and setBusy use. The constructor calls
// this before any award can start.
QWidget *RewardXpScreen::buildCustomPanel()
{
    const RewardXpContent &t = rewardXpTexts();
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("customReward"));
    panel->setStyleSheet(QStringLiteral("#customReward { background: %1; border-radius: %2; }")
                             .arg(lesson_colors::tint().name())
                             .arg(cssPx(theme_radius::card)));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(theme_space::inset, theme_space::block, theme_space::inset, theme_space::block);
    auto *header = new QHBoxLayout;
    auto *star = new QLabel(panel);
    star->setPixmap(widgets::materialPixmap(QStringLiteral("star"), lesson_colors::heading(), 22, devicePixelRatioF()));
    header->addWidget(star);
    header->addWidget(account_ui::heading(t.customTitle, panel, 15), 1);
    column->addLayout(header);
    column->addWidget(account_ui::note(
        fillPlaceholders(t.customHint, {{QStringLiteral("max"), QString::number(MaxAwardXp)}}), panel, 12));
    auto *row = new QHBoxLayout;
    // The amount field starts at 5 and is read as text by awardCustom.
    m_xp = new QLineEdit(QStringLiteral("5"), panel);
    m_xp->setObjectName(QStringLiteral("customXp"));
    m_xp->setPlaceholderText(kRewardXpFieldLabel);
    m_xp->setToolTip(kRewardXpFieldLabel);
    m_xp->setFixedWidth(90);
    m_xp->setMinimumHeight(38);
    auto *xpColumn = new QVBoxLayout;
    xpColumn->addWidget(account_ui::note(kRewardXpFieldLabel, panel, 12));
    xpColumn->addWidget(m_xp);
    row->addLayout(xpColumn);
    m_reason = new QLineEdit(panel);
    m_reason->setObjectName(QStringLiteral("customReason"));
    m_reason->setMinimumHeight(38);
    auto *reasonColumn = new QVBoxLayout;
    reasonColumn->addWidget(account_ui::note(t.reasonLabel, panel, 12));
    reasonColumn->addWidget(m_reason);
    row->addLayout(reasonColumn, 1);
    column->addLayout(row);
    m_customButton = new widgets::BusyButton(account_ui::buttonText(t.customButton), panel);
    m_customButton->setObjectName(QStringLiteral("awardCustom"));
    m_customButton->setMinimumHeight(40);
    account_ui::styleFilled(m_customButton);
    connect(m_customButton, &QPushButton::clicked, this, [this] { awardCustom(); });
    column->addWidget(m_customButton);
    return panel;
}

// Tiles fill a two-column grid: option i goes to row i/2, column i%2. With five options, the fifth
// lands at row 2, column 0. Equal column stretch keeps both columns the same width.
QWidget *RewardXpScreen::buildCategory(const RewardCategory &category)
{
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("rewardCategory"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, theme_space::gap, 0, 0);
    auto *header = new QHBoxLayout;
    auto *dot = new QLabel(box);
    dot->setFixedSize(10, 10);
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: %2;").arg(QColor::fromRgba(category.color).name())
                           .arg(cssPx(theme_radius::roundEnds(10))));
    header->addWidget(dot);
    header->addWidget(account_ui::heading(category.name, box, 15), 1);
    column->addLayout(header);
    auto *grid = new QGridLayout;
    grid->setSpacing(theme_space::gap);
    for (qsizetype i = 0; i < category.options.size(); ++i) {
        const RewardOption &option = category.options[i];
        const int xp = option.xp;
        const QString label = option.label;
        // Copies of xp and label are captured, so the tile does not depend on the category
        // outliving it.
        auto *tile = new RewardTile(option, category.color, [this, xp, label] { award(xp, label); }, box);
        // Kept so that setBusy can disable every tile while an award is running.
        m_tiles.append(tile);
        grid->addWidget(tile, int(i / 2), int(i % 2));
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    return box;
}

// m_busy is what award and awardCustom check. The tiles and the button only show that state.
void RewardXpScreen::setBusy(bool busy)
{
    m_busy = busy;
    m_customButton->setBusy(busy);
    for (QWidget *tile : m_tiles) {
        tile->setEnabled(!busy);
    }
}

// Returns true and sends nothing when there is no current user, when an award is already running,
// or when nothing is selected (the last shows a message). Only a failed repository call returns
// false.
QCoro::Task<bool> RewardXpScreen::award(int amount, QString category)
{
    const std::optional<QString> userId = currentUserIdProvider().value();
    if (!userId || m_busy) {
        co_return true;
    }
    const RewardXpContent &t = rewardXpTexts();
    if (m_selection.isEmpty()) {
        widgets::MessageBar::show(this, fillPlaceholders(t.selectFirst, {{QStringLiteral("scope"), m_scope}}));
        co_return true;
    }
    // The selection is copied before the await, so toggling chips during the request does not
    // change what is sent.
    const QStringList studentIds(m_selection.begin(), m_selection.end());
    // Built before the await from the snapshot. For example, amount 10 with 3 students fills
    // {amount} with 10 and {count} with 3.
    const QString awarded = fillPlaceholders(
        t.awardedMessage,
        {{QStringLiteral("amount"), QString::number(amount)}, {QStringLiteral("count"), QString::number(studentIds.size())}});
    const QString giver = *userId;
    setBusy(true);
    // The screen can be destroyed while the award is in flight. The QPointer turns null then, and
    // no member is touched after resuming.
    QPointer<RewardXpScreen> self(this);
    bool done = false;
    // Any exception counts as a failure: done stays false, the selection is kept and busy is
    // cleared.
    try {
        co_await xpRepositoryProvider().award(amount, giver, category, studentIds);
        done = true;
    } catch (...) {
        // Nothing was written (one statement); the selection stays for another try.
    }
    if (!self) {
        co_return done;
    }
    // On success the selection is cleared and the chips are rebuilt, so they all show unchecked.
    if (done) {
        widgets::MessageBar::show(this, awarded);
        m_selection.clear();
        showStudents();
    }
    setBusy(false);
    co_return done;
}

// Checks the typed amount with readCustomXp first. An unreadable amount and one above MaxAwardXp
// each show their own message and stop before award is called.
QCoro::Task<void> RewardXpScreen::awardCustom()
{
    if (m_busy) {
        co_return;
    }
    const RewardXpContent &t = rewardXpTexts();
    const CustomXp xp = readCustomXp(m_xp->text());
    if (xp.problem == CustomXp::Problem::NotAnAmount) {
        widgets::MessageBar::show(this, t.invalidAmount);
        co_return;
    }
    if (xp.problem == CustomXp::Problem::TooMuch) {
        widgets::MessageBar::show(this,
                                  fillPlaceholders(t.tooMuchXp, {{QStringLiteral("max"), QString::number(MaxAwardXp)}}));
        co_return;
    }
    const QString reason = customRewardReason(m_reason->text(), t.customDefaultReason);
    QPointer<RewardXpScreen> self(this);
    // The reason field is cleared only if the screen still exists and award returned true.
    const bool ended = co_await award(xp.amount, reason);
    if (self && ended) {
        m_reason->clear();
    }
}

} // namespace lumivra
