/*
 * Lays out the student shell: a left rail beside the page stack in wide windows, or pages at full
 * size under a floating bottom bar in narrow ones. Taps from either navigator go through tapTab,
 * which drops out-of-range indices and asks the injected tier gate before opening any tab after
 * Home. Both navigators take their highlight from the page stack: they are seeded from its current
 * tab and then follow its currentTabChanged signal. Every layout decision reads the top-level
 * window's size through the shell geometry helpers, not the shell's own size.
 */
#include "core/widgets/shell/StudentNavShell.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/shell/StudentNavGeometry.h"
#include "core/shell/content/StudentNavContent.h"
#include "core/widgets/shell/StudentNavBar.h"
#include "core/widgets/shell/StudentNavRail.h"

#include <QResizeEvent>

#include <cmath>

namespace lumivra::widgets {

namespace {

// Returns the size of the top-level window that holds `context`. A null context gives an empty
// QSizeF, and the geometry helpers receive that as it is.
QSizeF windowSize(const QWidget *context)
{
    const QWidget *window = context ? context->window() : nullptr;
    return window ? QSizeF(window->size()) : QSizeF();
}

// Copies the localized tab labels into a QStringList, the form that both the rail and the bar
// take.
QStringList labelsIn(const QString &languageCode)
{
    const StudentNavContent &content = localized(studentNavContent(), languageCode);
    return QStringList(content.labels.begin(), content.labels.end());
}

} // namespace

// Returns Free both while the provider has no data and when its data is a null profile.
SubscriptionTier currentProfileTier()
{
    const auto &state = currentProfileProvider().value();
    if (state.hasData() && state.data()) {
        return state.data()->tier;
    }
    return SubscriptionTier::Free;
}

// An empty TierSource is replaced with currentProfileTier, so m_tier always has a target. The gate
// is stored exactly as it is given.
StudentNavShell::StudentNavShell(AppRouter &router, ShellPageStack::PageFactory pages, TierGate gate,
                                 TierSource tier, QWidget *parent)
    : QWidget(parent), m_gate(std::move(gate)), m_tier(tier ? std::move(tier) : TierSource(&currentProfileTier)),
      m_pages(new ShellPageStack(ShellKind::Student, router, std::move(pages), this)),
      m_rail(new StudentNavRail(labelsIn(localeProvider().languageCode()), this)),
      m_bar(new StudentNavBar(labelsIn(localeProvider().languageCode()), this))
{
    setObjectName(QStringLiteral("StudentNavShell"));
    connect(m_rail, &StudentNavRail::tabTapped, this, &StudentNavShell::tapTab);
    connect(m_bar, &StudentNavBar::tabTapped, this, &StudentNavShell::tapTab);
    // Keeps both navigators in step with every switch of the stack, whether it comes from a tap or
    // from another caller of goToTab.
    connect(m_pages, &ShellPageStack::currentTabChanged, this, [this](int tab) {
        m_rail->setCurrentTab(tab);
        m_bar->setCurrentTab(tab);
    });
    // Seeds the highlight, because the stack may already be on a tab before it emits any change.
    m_rail->setCurrentTab(m_pages->currentTab());
    m_bar->setCurrentTab(m_pages->currentTab());
    // Lays out once here; every later layout comes from resizeEvent.
    relayout();
}

int StudentNavShell::currentTab() const { return m_pages->currentTab(); }

void StudentNavShell::tapTab(int index)
{
    // Indices outside 0 to kStudentTabCount - 1 are ignored, so they never reach the page stack or
    // the content arrays.
    if (index < 0 || index >= shell::kStudentTabCount) {
        return;
    }
    // Home (tab 0) opens without asking. Every later tab asks the gate with Platinum as the
    // required tier, passing that tab's localized description and label. For example, tab 2 on a
    // Free profile calls the gate with (this, Free, descriptions[2], labels[2], Platinum), and a
    // false result leaves the current tab as it was.
    if (index > 0) {
        const StudentNavContent &content = localized(studentNavContent(), localeProvider().languageCode());
        if (!m_gate(this, m_tier(), content.descriptions.at(size_t(index)), content.labels.at(size_t(index)),
                             SubscriptionTier::Platinum)) {
            return;
        }
    }
    m_pages->goToTab(index);
}

bool StudentNavShell::isWide(const QWidget *context) { return shell::isWide(windowSize(context)); }

QSizeF StudentNavShell::barSize(const QWidget *context) { return shell::barSize(windowSize(context)); }

double StudentNavShell::bottomClearance(const QWidget *context)
{
    return shell::bottomClearance(windowSize(context));
}

void StudentNavShell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The base handler runs first, so width() and height() already report the new size when
    // relayout reads them.
    relayout();
}

void StudentNavShell::relayout()
{
    const QSizeF window = windowSize(this);
    if (shell::isWide(window)) {
        // The rail width is rounded to whole pixels. The pages take the rest of the shell's width,
        // clamped at zero when the shell is narrower than the rail.
        const int rail = int(std::round(shell::railWidth(window)));
        m_bar->hide();
        m_rail->setGeometry(0, 0, rail, height());
        m_rail->show();
        m_pages->setGeometry(rail, 0, std::max(0, width() - rail), height());
        return;
    }
    m_rail->hide();
    // In narrow mode the pages fill the whole shell, and the bar floats over their bottom strip.
    m_pages->setGeometry(rect());
    const QSizeF bar = shell::barSize(window);
    const double area = shell::bottomAreaHeight(window);
    // Centres the bar both ways inside the bottom area. For example, a 400×800 shell with a 360×64
    // bar and area = 100 gives x = 20 and y = 800 - 100 + 18 = 718.
    const QRectF barRect((width() - bar.width()) / 2, height() - area + (area - bar.height()) / 2, bar.width(),
                         bar.height());
    m_bar->setGeometry(barRect.toRect());
    m_bar->show();
    // Raises the bar so it stays above the pages, which cover the same bottom strip.
    m_bar->raise();
}

} // namespace lumivra::widgets
