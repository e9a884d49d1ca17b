#pragma once

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

class QWidget;

namespace lumivra::widgets {

// A modal dialog with a title, a body text and buttons (last = primary).
// Resolves to the index of the pressed button, or -1 when dismissed.
// Callers check that their screen still exists after awaiting it.
QCoro::Task<int> showModalDialog(QWidget *parent, const QString &title, const QString &body,
                                 const QStringList &buttons);

} // namespace lumivra::widgets
