#include "app/VeyApp.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivra"));
    QApplication::setOrganizationName(QStringLiteral("Lumivra"));
    lumivra::VeyApp root;
    root.show();
    return QApplication::exec();
}
