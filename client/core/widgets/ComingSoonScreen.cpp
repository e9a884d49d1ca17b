#include "core/widgets/ComingSoonScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/content/ComingSoonContent.h"
#include "core/router/RouterProvider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra {

ComingSoonScreen::ComingSoonScreen(const QString &title, QWidget *parent) : QWidget(parent), m_title(title)
{
    setObjectName(QStringLiteral("ComingSoonScreen"));
    const QString language = localeProvider().languageCode();
    auto *layout = new QVBoxLayout(this);

    auto *bar = new QHBoxLayout();
    if (routerProvider().canPop()) {
        auto *back = new QToolButton(this);
        back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
        back->setAutoRaise(true);
        connect(back, &QToolButton::clicked, this, [] { routerProvider().pop(); });
        bar->addWidget(back);
    }
    auto *heading = new QLabel(title, this);
    QFont headingFont = heading->font();
    headingFont.setPointSize(16);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    bar->addWidget(heading, 1);
    layout->addLayout(bar);

    layout->addStretch(1);
    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);
    auto *text = new QLabel(title + QLatin1Char(' ') + localized(comingSoonContent(), language).isComingSoon, this);
    text->setObjectName(QStringLiteral("comingSoonText"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addStretch(2);
}

} // namespace lumivra
