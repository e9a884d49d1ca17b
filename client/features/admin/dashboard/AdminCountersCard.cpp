/*
 * Shows one label and number per role, in the order of shownRoles, or a red failure line in place
 * of the grid. The constructor builds the rows once and keeps each QLabel in maps keyed by role.
 * It then ties refresh to the role-counts holder's change signal. refresh reads the holder's
 * current AsyncValue and picks error, loading or data. The text accessors read back what the
 * widgets currently show.
 */
#include "features/admin/dashboard/AdminCountersCard.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "features/admin/dashboard/AdminProviders.h"
#include "features/admin/dashboard/content/AdminDashboardContent.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Shown in every count while the holder has neither data nor an error.
const QString kPending = QStringLiteral("—");

// Admin has no counter row, so it falls through and gets an empty label.
QString labelFor(PortalRole role, const AdminDashboardContent &texts)
{
    switch (role) {
    case PortalRole::Parent:
        return texts.countParents;
    case PortalRole::Student:
        return texts.countStudents;
    case PortalRole::Teacher:
        return texts.countTeachers;
    case PortalRole::Agent:
        return texts.countAgents;
    case PortalRole::School:
        return texts.countSchools;
    case PortalRole::Admin:
        break;
    }
    return {};
}

} // namespace

// A function-local static, built once. Its order sets the grid rows here and the loop in refresh.
const QList<PortalRole> &AdminCountersCard::shownRoles()
{
    static const QList<PortalRole> roles{PortalRole::Parent, PortalRole::Student, PortalRole::Teacher,
                                         PortalRole::Agent, PortalRole::School};
    return roles;
}

AdminCountersCard::AdminCountersCard(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("AdminCountersCard"));
    setStyleSheet(themeStyle(QStringLiteral("QFrame#AdminCountersCard { background: white; border-radius: %1;"
                                 " border: 1px solid {brand@0.15}; }")).arg(cssPx(theme_radius::panel)));
    // The role labels take their text here only. refresh looks up the language again only for the
    // failure line.
    const AdminDashboardContent &texts = localized(adminDashboardContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme_space::section, theme_space::beside, theme_space::section, theme_space::beside);

    m_rows = new QWidget(this);
    auto *grid = new QGridLayout(m_rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(theme_space::inset);
    grid->setVerticalSpacing(theme_space::list);
    int line = 0;
    for (const PortalRole role : shownRoles()) {
        auto *label = new QLabel(labelFor(role, texts), m_rows);
        // The object names carry the role's stored name, so each label and count can be found by
        // role.
        label->setObjectName(QStringLiteral("countLabel_") + storedName(role));
        label->setWordWrap(true);
        label->setStyleSheet(themeStyle(QStringLiteral("color: {body}; font-size: 14px;")));
        auto *count = new QLabel(kPending, m_rows);
        count->setObjectName(QStringLiteral("count_") + storedName(role));
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        count->setStyleSheet(themeStyle(QStringLiteral("color: {appBarText}; font-size: 20px; font-weight: 700;")));
        grid->addWidget(label, line, 0);
        grid->addWidget(count, line, 1);
        m_labels.insert(role, label);
        m_counts.insert(role, count);
        ++line;
    }
    // Only the label column stretches, which keeps the right-aligned numbers against the card's
    // edge.
    grid->setColumnStretch(0, 1);
    layout->addWidget(m_rows);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("countsError"));
    m_error->setWordWrap(true);
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_error->setStyleSheet(themeStyle(QStringLiteral("color: {danger}; font-size: 14px;")));
    m_error->hide();
    layout->addWidget(m_error);

    AdminRoleCountsHolder &holder = adminRoleCountsProvider();
    // The connection is made before the first refresh, so changes after construction repaint the
    // card. The direct call then paints the state the holder already has.
    connect(&holder, &Notifier::changed, this, &AdminCountersCard::refresh);
    refresh();
}

void AdminCountersCard::refresh()
{
    const AsyncValue<AdminRoleCounts> &value = adminRoleCountsProvider().value();
    // An error takes precedence over any data. Hiding m_rows also makes countText return "" for
    // every role.
    if (value.hasError()) {
        const AdminDashboardContent &texts = localized(adminDashboardContent(), localeProvider().languageCode());
        m_error->setText(fillPlaceholders(texts.countsFailed, {{QStringLiteral("error"), value.errorMessage()}}));
        m_error->show();
        m_rows->hide();
        return;
    }
    // Clearing the text keeps errorText empty while loading or showing counts.
    m_error->clear();
    m_error->hide();
    m_rows->show();
    for (const PortalRole role : shownRoles()) {
        // Every shown role was inserted into m_counts by the constructor, so the lookup always
        // finds a label.
        m_counts[role]->setText(value.hasData() ? QString::number(value.data().count(role)) : kPending);
    }
}

QString AdminCountersCard::countText(PortalRole role) const
{
    const QLabel *count = m_counts.value(role);
    // Returns "" for a role without a row, such as Admin, and while the error line replaces the
    // rows.
    return count != nullptr && !m_rows->isHidden() ? count->text() : QString();
}

QString AdminCountersCard::labelText(PortalRole role) const
{
    const QLabel *label = m_labels.value(role);
    return label != nullptr ? label->text() : QString();
}

QString AdminCountersCard::errorText() const { return m_error->text(); }

// isHidden, unlike isVisible, does not depend on whether the card or its parents are shown.
bool AdminCountersCard::showsError() const { return !m_error->isHidden(); }

} // namespace lumivra
