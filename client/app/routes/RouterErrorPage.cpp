/*
 * Builds the router's error page: a bold title, a body, a grey line naming what failed and a
 * button back to "/", stacked in the upper part of the page.
 */
#include "app/routes/RouterErrorPage.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "core/router/content/RouterErrorContent.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

RouterErrorPage::RouterErrorPage(const QString &location, const QString &detail, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RouterErrorPage"));
    // The text is localized once, in the language current at construction.
    const RouterErrorContent &text = localized(routerErrorContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto *title = new QLabel(text.title, this);
    QFont font = title->font();
    font.setPointSize(18);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto *body = new QLabel(text.body, this);
    body->setAlignment(Qt::AlignCenter);
    layout->addWidget(body);
    // The detail, when given, replaces the location, e.g. ScreenRegistry's "No shell.".
    auto *where = new QLabel(detail.isEmpty() ? location : detail, this);
    where->setObjectName(QStringLiteral("routerErrorDetail"));
    where->setAlignment(Qt::AlignCenter);
    where->setStyleSheet(QStringLiteral("color: grey;"));
    layout->addWidget(where);
    auto *home = new QPushButton(text.goHome, this);
    connect(home, &QPushButton::clicked, this, [] { routerProvider().go(QStringLiteral("/")); });
    layout->addWidget(home, 0, Qt::AlignCenter);
    // Twice the stretch below as above puts the block above the centre.
    layout->addStretch(2);
}

} // namespace lumivra
