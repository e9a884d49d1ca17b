#include "features/student/home/XpInfoDialog.h"

#include "core/theme/ThemeColors.h"

#include "features/student/home/XpRule.h"
#include "features/student/home/content/XpInfoContent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

QLabel *paragraph(const char *text, QWidget *parent, bool bold = false)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    label->setStyleSheet(bold ? themeStyle(QStringLiteral("color: {heading}; font-weight: bold;"))
                              : themeStyle(QStringLiteral("color: {body};")));
    return label;
}

} // namespace

XpInfoDialog::XpInfoDialog(const QString &languageCode, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("XpInfoDialog"));
    const QByteArray code = languageCode.toUtf8();
    const XpInfoContent &texts = xpInfoContentFor(std::string_view(code.constData(), code.size()));
    setWindowTitle(QString::fromUtf8(texts.title));
    setMinimumWidth(360);
    setMaximumWidth(480);
    setStyleSheet(QStringLiteral("QDialog#XpInfoDialog { background: white; border-radius: 16px; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 16);
    layout->setSpacing(10);
    auto *title = new QLabel(windowTitle(), this);
    title->setObjectName(QStringLiteral("XpInfoTitle"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(themeStyle(QStringLiteral("color: {appBarText};")));
    layout->addWidget(title);
    layout->addWidget(paragraph(texts.whatIsIt, this));
    layout->addWidget(paragraph(texts.howHeading, this, true));
    layout->addWidget(paragraph(texts.howText, this));
    layout->addWidget(paragraph(texts.rulesHeading, this, true));
    auto *rules = new QVBoxLayout;
    rules->setSpacing(2);
    for (const char *rule : texts.rules) {
        rules->addWidget(new XpRule(QString::fromUtf8(rule), this));
    }
    layout->addLayout(rules);
    layout->addSpacing(6);

    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    auto *gotIt = new QPushButton(QString::fromUtf8(texts.gotIt), this);
    gotIt->setObjectName(QStringLiteral("XpInfoGotIt"));
    gotIt->setDefault(true);
    gotIt->setCursor(Qt::PointingHandCursor);
    gotIt->setStyleSheet(themeStyle(QStringLiteral("QPushButton { background: {brand}; color: white; border: none; "
                                        "border-radius: 16px; padding: 8px 18px; font-weight: 600; }")));
    connect(gotIt, &QPushButton::clicked, this, &QDialog::accept);
    actions->addWidget(gotIt);
    layout->addLayout(actions);
}

} // namespace lumivra
