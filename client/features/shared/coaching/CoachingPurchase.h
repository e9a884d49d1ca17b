#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace lumivra {

// "For which child?": the signed-in parent's children by name and "Cancel".
// Resolves to the chosen child's id, or nothing when cancelled or dismissed.
QCoro::Task<std::optional<QString>> pickCoachingChild(QWidget *parent);

// Buys a coaching package from any screen: a parent first picks the child;
// everyone else (visitors too) buys without one. A failure shows in the
// message bar while `screen` is still there. One purchase at a time.
QCoro::Task<void> buyCoachingPackage(QWidget *screen, QString package);

// Opens the free-hour request sheet over `screen`'s window.
void showCoachingInquiryForm(QWidget *screen);

} // namespace lumivra
