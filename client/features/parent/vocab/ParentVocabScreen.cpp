/*
 * Builds the parent's Add Vocab screen: a child picker filled from the children provider, a word
 * field, an optional meaning field and an assign button. showChildren rebuilds the picker on every
 * provider change, keeping the chosen child if it is still linked, and switches between the
 * picker, a loading bar and a failure or empty text. updateAssign enables the button only when a
 * child is picked and the word is not blank; assign sends the word and clears the fields on
 * success.
 */
#include "features/parent/vocab/ParentVocabScreen.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ListStates.h"
#include "core/widgets/kit/MessageBar.h"
#include "features/parent/children/ParentChildrenProvider.h"
#include "features/parent/vocab/content/ParentVocabContent.h"
#include "features/student/vocab/AssignWord.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace lumivra {

namespace {

const ParentVocabContent &parentVocabTexts()
{
    return localized(parentVocabContent(), localeProvider().languageCode());
}

} // namespace

ParentVocabScreen::ParentVocabScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ParentVocabScreen"));
    const ParentVocabContent &t = parentVocabTexts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, t.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout);
    column->setSpacing(theme_space::tight);
    QLabel *intro = account_ui::note(t.intro, this, 14);
    intro->setWordWrap(true);
    column->addWidget(intro);

    column->addSpacing(theme_space::inset);
    column->addWidget(account_ui::heading(t.child, this, 14));
    m_child = new QComboBox(this);
    m_child->setObjectName(QStringLiteral("childPicker"));
    // The same child text serves as both the heading and the placeholder shown while nothing is
    // picked.
    m_child->setPlaceholderText(t.child);
    m_child->setMinimumHeight(40);
    column->addWidget(m_child);
    m_childrenLoading = widgets::busyBar(QStringLiteral("childrenLoading"), this);
    column->addWidget(m_childrenLoading);
    m_childrenState = new QLabel(this);
    m_childrenState->setObjectName(QStringLiteral("childrenState"));
    m_childrenState->setWordWrap(true);
    column->addWidget(m_childrenState);

    column->addSpacing(theme_space::block);
    column->addWidget(account_ui::heading(t.word, this, 14));
    m_word = new QLineEdit(this);
    m_word->setObjectName(QStringLiteral("wordField"));
    m_word->setMinimumHeight(40);
    column->addWidget(m_word);
    column->addSpacing(theme_space::block);
    column->addWidget(account_ui::heading(t.meaning, this, 14));
    m_meaning = new QLineEdit(this);
    m_meaning->setObjectName(QStringLiteral("meaningField"));
    m_meaning->setMinimumHeight(40);
    column->addWidget(m_meaning);

    column->addSpacing(theme_space::section);
    m_assign = new widgets::BusyButton(account_ui::buttonText(t.assign), this);
    m_assign->setObjectName(QStringLiteral("assignWord"));
    m_assign->setMinimumHeight(44);
    account_ui::styleFilled(m_assign);
    column->addWidget(m_assign);
    column->addStretch(1);

    // The meaning field is not connected because it is optional and never affects whether
    // assigning is allowed.
    connect(m_word, &QLineEdit::textChanged, this, &ParentVocabScreen::updateAssign);
    connect(m_child, &QComboBox::currentIndexChanged, this, &ParentVocabScreen::updateAssign);
    connect(m_assign, &QPushButton::clicked, this, [this] { assign(); });
    connect(&parentChildrenProvider(), &Notifier::changed, this, &ParentVocabScreen::showChildren);
    showChildren();
}

void ParentVocabScreen::showChildren()
{
    const ParentVocabContent &t = parentVocabTexts();
    // Saves the chosen child's id before clear() drops all items, so the pick can be restored
    // after the rebuild.
    const QString chosen = m_child->currentData().toString();
    m_child->clear();
    const AsyncValue<QList<ParentChild>> &value = parentChildrenProvider().value();
    m_childrenState->clear();
    if (value.hasError()) {
        // loadFailed ends in ": ", so the provider's error message follows directly.
        m_childrenState->setText(t.loadFailed + value.errorMessage());
    } else if (value.hasData() && value.data().isEmpty()) {
        m_childrenState->setText(t.noChildren);
    } else if (value.hasData()) {
        for (const ParentChild &child : value.data()) {
            m_child->addItem(child.displayName, child.id);
        }
    }
    // findData returns -1 when the saved id is absent, so the picker stays empty when the screen
    // opens and after the chosen child is unlinked.
    m_child->setCurrentIndex(m_child->findData(chosen)); // nothing chosen at first
    m_childrenLoading->setVisible(value.isLoading());
    // The state text shows only when loading has finished and the picker has no items, which means
    // an error or no children; while loading, the busy bar shows instead.
    m_childrenState->setVisible(!value.isLoading() && m_child->count() == 0);
    m_child->setVisible(m_child->count() > 0);
    updateAssign();
}

void ParentVocabScreen::updateAssign()
{
    // Whitespace alone counts as no word, because the text is trimmed before the check.
    m_assign->setEnabled(!m_assign->isBusy() && m_child->currentIndex() >= 0 && !m_word->text().trimmed().isEmpty());
}

QCoro::Task<void> ParentVocabScreen::assign()
{
    // No signed-in user id means nothing is sent.
    const std::optional<QString> userId = currentUserIdProvider().value();
    // The enable rules are checked again because assign is public and can run without the button.
    if (m_assign->isBusy() || !userId || m_child->currentIndex() < 0 || m_word->text().trimmed().isEmpty()) {
        co_return;
    }
    // The call takes a list of children; this screen always sends exactly one.
    const QStringList childIds{m_child->currentData().toString()};
    const QString word = m_word->text().trimmed();
    const QString meaning = m_meaning->text().trimmed();
    // The screen may be destroyed while the assignment is awaited; the guarded pointer tells the
    // code after the await whether members may be touched.
    QPointer<ParentVocabScreen> self(this);
    const bool assigned = co_await assignWordWhileBusy(this, m_assign, childIds, word, meaning, *userId);
    if (!self) {
        co_return;
    }
    if (assigned) {
        // Clearing the word also fires textChanged, which disables the button until a new word is
        // typed.
        m_word->clear();
        m_meaning->clear();
        widgets::MessageBar::show(this, parentVocabTexts().success);
    }
    // Runs after a failure too, so the button state matches the fields as they are now.
    updateAssign();
}

} // namespace lumivra
