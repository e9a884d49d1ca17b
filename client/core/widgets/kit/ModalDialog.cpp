/*
 * A coroutine that builds a modal dialog with a bold heading, a wrapped body and a right-aligned
 * row of buttons. It opens the dialog without blocking and resumes when the dialog finishes. Each
 * button records its index in a shared result and accepts the dialog; any other way of finishing
 * returns -1.
 */
#include "core/widgets/kit/ModalDialog.h"

#include "core/theme/ThemeMetrics.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include <qcoro/qcorosignal.h>

namespace lumivra::widgets {

QCoro::Task<int> showModalDialog(QWidget *parent, const QString &title, const QString &body,
                                 const QStringList &buttons)
{
    // The QPointer becomes null if the parent destroys the dialog while the coroutine is
    // suspended, which the check after the await relies on.
    QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("ModalDialog"));
    dialog->setWindowTitle(title);
    dialog->setModal(true);
    dialog->setMinimumWidth(360);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(theme_space::page, theme_space::page, theme_space::page, theme_space::inset);
    auto *heading = new QLabel(title, dialog);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    heading->setFont(font);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    auto *text = new QLabel(body, dialog);
    text->setWordWrap(true);
    layout->addWidget(text);
    // Escape or closing the window rejects the dialog and leaves this at -1.
    auto chosen = std::make_shared<int>(-1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (int index = 0; index < buttons.size(); ++index) {
        auto *button = new QPushButton(buttons[index], dialog);
        // The last button is the primary one: it gets the "primary" property for styling and
        // becomes the default, so Enter triggers it.
        button->setProperty("primary", index == buttons.size() - 1);
        if (index == buttons.size() - 1) {
            button->setDefault(true);
        }
        // The lambda captures the shared result and its own index. Using the dialog as the
        // connection context drops the connection together with the dialog.
        QObject::connect(button, &QPushButton::clicked, dialog, [dialog, chosen, index] {
            *chosen = index;
            dialog->accept();
        });
        row->addWidget(button);
    }
    layout->addLayout(row);
    // open() shows the dialog and returns at once, unlike exec(), so the event loop keeps running
    // while the coroutine awaits finished.
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
    if (dialog) {
        // Deleted only if the parent has not already destroyed it.
        dialog->deleteLater();
    }
    co_return *chosen;
}

} // namespace lumivra::widgets
