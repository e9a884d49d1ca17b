#pragma once

#include <QList>
#include <QString>

#include <map>

namespace lumivra::widgets {

// One tab of a teacher or parent shell: a Material icon name and its label by language code.
struct NavDestinationSpec {
    QString icon;
    std::map<QString, QString> label;
};

// Home, Class, Homework, Reward.
QList<NavDestinationSpec> teacherDestinations();
// Home, Homework, Add Vocab, Reward XP.
QList<NavDestinationSpec> parentDestinations();

} // namespace lumivra::widgets
