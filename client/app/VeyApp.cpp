#include "app/VeyApp.h"

#include <QLabel>
#include <QVBoxLayout>

namespace lumivra {

VeyApp::VeyApp(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Lumivra"));
    setObjectName(QStringLiteral("VeyApp"));
    resize(1280, 800);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Lumivra"), this);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSize(28);
    font.setBold(true);
    label->setFont(font);
    layout->addWidget(label);
}

} // namespace lumivra
