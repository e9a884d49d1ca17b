#pragma once

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

class QWidget;

namespace lumivra {

namespace widgets {
class BusyButton;
}

// A teacher's or parent's word for each target, written while `button` is
// busy. True when written; false when refused (silently, as assignments fail)
// or when `owner` was closed meanwhile, in which case neither is touched again.
QCoro::Task<bool> assignWordWhileBusy(QWidget *owner, widgets::BusyButton *button, QStringList targets, QString word,
                                      QString meaning, QString assignedBy);

} // namespace lumivra
