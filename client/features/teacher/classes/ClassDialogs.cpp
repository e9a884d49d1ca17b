/*
 * Builds the two dialogs opened from a class's page: a one-field name prompt that a coroutine
 * awaits, and the vocab-assignment dialog. Both take their labels from the class-detail texts for
 * the current language and share one helper that paints their own white page and field style.
 * askForClassName opens its dialog without blocking, suspends until it finishes and then deletes
 * it. AssignVocabDialog recomputes its subtitle, picker visibility and button state in update
 * after every relevant edit, and hands the actual write to assignWordWhileBusy.
 */
#include "features/teacher/classes/ClassDialogs.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/BusyButton.h"
#include "features/student/vocab/AssignWord.h"
#include "features/teacher/classes/content/ClassesContent.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

namespace lumivra {

namespace {

// Looked up on every call, so a dialog built after a language change shows the new language.
const ClassDetailContent &assignDialogTexts()
{
    return localized(classDetailContent(), localeProvider().languageCode());
}

// A window of its own: it does not inherit the screen's card, so it paints its own page.
void styleDialog(QDialog *dialog, const char *name)
{
    dialog->setObjectName(QLatin1String(name));
    dialog->setMinimumWidth(380);
    // The placeholders fill in order: %1 takes the field radius and %2 the object name, so the
    // QDialog#name selector paints only this dialog's background.
    dialog->setStyleSheet(themeStyle(QStringLiteral("QDialog#%2 { background: {white}; }"
                                                    "QLineEdit, QComboBox { background: {white}; color: {heading}; "
                                                    "border: 1px solid {borderStrong}; border-radius: %1; padding: 6px; }"))
                              .arg(cssPx(theme_radius::field), QLatin1String(name)));
}

QLabel *dialogFieldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(themeStyle(QStringLiteral("color: {secondary}; font-weight: 600;")));
    return label;
}

} // namespace

QCoro::Task<std::optional<QString>> askForClassName(QWidget *parent, QString title, QString initial, QString ok)
{
    const ClassDetailContent &t = assignDialogTexts();
    // Parented to the caller's widget, so it can be destroyed together with that widget while the
    // coroutine is still suspended.
    auto *dialog = new QDialog(parent);
    styleDialog(dialog, "classNameDialog");
    dialog->setWindowTitle(title);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(theme_space::page, theme_space::section, theme_space::page, theme_space::inset);
    column->setSpacing(theme_space::small);
    column->addWidget(account_ui::heading(title, dialog, 16));
    column->addSpacing(theme_space::gap);
    column->addWidget(dialogFieldLabel(t.nameField, dialog));
    auto *field = new QLineEdit(initial, dialog);
    field->setObjectName(QStringLiteral("classNameField"));
    // With the prefilled name selected, the first keystroke replaces it instead of appending to
    // it.
    field->selectAll();
    column->addWidget(field);
    auto *buttons = new QDialogButtonBox(dialog);
    buttons->addButton(t.cancel, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancelName"));
    buttons->addButton(ok, QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("confirmName"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addSpacing(theme_space::gap);
    column->addWidget(buttons);
    // Deleted here, not on close: the signal that resumes this coroutine comes later.
    QPointer<QDialog> guard(dialog);
    // open() shows the dialog and returns at once, unlike exec(), so waiting happens at the
    // co_await below rather than in a nested event loop.
    dialog->open();
    field->setFocus();
    const int result = co_await qCoro(dialog, &QDialog::finished);
    std::optional<QString> text;
    // The guard matters because the field is a child of the dialog; if the parent took the dialog
    // down during the await, reading the field would touch a deleted widget.
    if (result == QDialog::Accepted && guard) {
        // Only surrounding whitespace goes: "  Year 5 " becomes "Year 5", while "   " becomes an
        // empty string that is still returned, so callers must reject it themselves.
        text = field->text().trimmed();
    }
    if (guard) {
        // When the parent already destroyed the dialog the guard is null, so nothing is deleted
        // twice.
        guard->deleteLater();
    }
    co_return text;
}

AssignVocabDialog::AssignVocabDialog(QList<ClassStudent> roster, QString teacherId, QWidget *parent)
    : QDialog(parent), m_roster(std::move(roster)), m_teacherId(std::move(teacherId))
{
    const ClassDetailContent &t = assignDialogTexts();
    styleDialog(this, "assignVocabDialog");
    setWindowTitle(t.assignTitle);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(theme_space::page, theme_space::section, theme_space::page, theme_space::inset);
    column->setSpacing(theme_space::small);
    column->addWidget(account_ui::heading(t.assignTitle, this, 16));
    column->addSpacing(theme_space::gap);

    m_wholeClass = new QCheckBox(t.wholeClass, this);
    m_wholeClass->setObjectName(QStringLiteral("wholeClass"));
    // Starts in whole-class mode, which matches m_assignedToClass defaulting to true.
    m_wholeClass->setChecked(true);
    column->addWidget(m_wholeClass);
    m_subtitle = new QLabel(this);
    m_subtitle->setObjectName(QStringLiteral("wholeClassSubtitle"));
    m_subtitle->setStyleSheet(themeStyle(QStringLiteral("color: {muted};")));
    column->addWidget(m_subtitle);

    m_pickerRow = new QWidget(this);
    auto *picker = new QVBoxLayout(m_pickerRow);
    picker->setContentsMargins(0, theme_space::gap, 0, 0);
    picker->setSpacing(theme_space::tight);
    picker->addWidget(dialogFieldLabel(t.student, m_pickerRow));
    m_student = new QComboBox(m_pickerRow);
    m_student->setObjectName(QStringLiteral("studentPicker"));
    for (const ClassStudent &student : m_roster) {
        // The student id rides along as item data and is read back in assign through currentData.
        m_student->addItem(student.displayName, student.id);
    }
    // An empty roster leaves no selection (-1), which keeps Assign disabled in one-student mode.
    m_student->setCurrentIndex(m_roster.isEmpty() ? -1 : 0);
    picker->addWidget(m_student);
    column->addWidget(m_pickerRow);

    column->addSpacing(theme_space::gap);
    column->addWidget(dialogFieldLabel(t.word, this));
    m_word = new QLineEdit(this);
    m_word->setObjectName(QStringLiteral("assignWordField"));
    column->addWidget(m_word);
    column->addWidget(dialogFieldLabel(t.meaning, this));
    m_meaning = new QLineEdit(this);
    m_meaning->setObjectName(QStringLiteral("assignMeaningField"));
    column->addWidget(m_meaning);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(account_ui::buttonText(t.cancel), this);
    cancel->setObjectName(QStringLiteral("cancelAssign"));
    account_ui::styleOutlined(cancel);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    m_assign = new widgets::BusyButton(account_ui::buttonText(t.assign), this);
    m_assign->setObjectName(QStringLiteral("confirmAssign"));
    m_assign->setMinimumHeight(40);
    account_ui::styleFilled(m_assign);
    // The returned task is dropped; the coroutine carries on by itself after the click handler
    // returns.
    connect(m_assign, &QPushButton::clicked, this, [this] { assign(); });
    buttons->addWidget(m_assign);
    column->addSpacing(theme_space::block);
    column->addLayout(buttons);

    connect(m_wholeClass, &QCheckBox::toggled, this, &AssignVocabDialog::update);
    connect(m_student, &QComboBox::currentIndexChanged, this, &AssignVocabDialog::update);
    connect(m_word, &QLineEdit::textChanged, this, &AssignVocabDialog::update);
    // Called once by hand because the connections above fire only on later changes.
    update();
}

void AssignVocabDialog::update()
{
    const ClassDetailContent &t = assignDialogTexts();
    const bool whole = m_wholeClass->isChecked();
    // With a roster of 3 the "{count}" placeholder becomes "3"; one-student mode shows a fixed
    // line instead.
    m_subtitle->setText(whole ? fillPlaceholders(t.allStudents, {{QStringLiteral("count"), QString::number(m_roster.size())}})
                              : t.oneStudent);
    m_pickerRow->setVisible(!whole);
    // Assign is enabled only when no write is running, the trimmed word is non-empty and either
    // whole class is on or a student is picked; the meaning may stay blank. A word of only spaces
    // keeps it disabled.
    m_assign->setEnabled(!m_assign->isBusy() && !m_word->text().trimmed().isEmpty() && (whole || m_student->currentIndex() >= 0));
    // Hiding or showing the picker row changes the needed height, so the dialog is resized to fit.
    adjustSize();
}

QCoro::Task<void> AssignVocabDialog::assign()
{
    // assign is public and can be called directly or by a quick second click, so the same checks
    // as the button state are repeated here.
    if (m_assign->isBusy() || !m_assign->isEnabled()) {
        co_return;
    }
    const bool whole = m_wholeClass->isChecked();
    QStringList targets;
    if (whole) {
        // With whole class on and an empty roster, targets stays empty and is still passed on.
        for (const ClassStudent &student : m_roster) {
            targets.append(student.id);
        }
    } else {
        targets.append(m_student->currentData().toString());
    }
    const QString word = m_word->text().trimmed();
    const QString meaning = m_meaning->text().trimmed();
    // The dialog may be closed and destroyed while the write is awaited; after that no member may
    // be touched.
    QPointer<AssignVocabDialog> self(this);
    const bool assigned = co_await assignWordWhileBusy(this, m_assign, targets, word, meaning, m_teacherId);
    if (!self) {
        co_return;
    }
    // Recomputes the button state once the await is over, which also covers a failed attempt that
    // leaves the dialog open.
    update();
    if (assigned) {
        // Set just before accept, so callers reading assignedToClass after acceptance see which
        // mode was used.
        m_assignedToClass = whole;
        accept();
    }
}

} // namespace lumivra
