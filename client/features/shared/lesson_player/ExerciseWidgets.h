#pragma once

#include "features/shared/lesson_player/data/ExerciseFlow.h"

#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Building blocks of exercise step bodies.
namespace lumivra::exercise_ui {

// A step body: a widget with a padded column; `column` receives its layout.
QWidget *stepBody(QVBoxLayout **column);

enum class TextStyle { Plain, Bold, Muted, Italic, Title };
QLabel *text(const QString &text, TextStyle style = TextStyle::Plain);
// Text in a light blue box (optionally italic).
QLabel *tintedBox(const QString &text, bool italic = false);
// Text in a grey framed box, optionally in a monospaced font.
QLabel *framedBox(const QString &text, bool monospace = false);
// A verdict line: dark green when right, red when wrong.
QLabel *verdict(const QString &text, bool right);
void setVerdict(QLabel *label, const QString &text, bool right);
// A large centred emoji or trophy line.
QLabel *bigSymbol(const QString &symbol, int pixelSize = 56);

// An answer option that is drawn by its look (neutral, right, wrong).
QPushButton *optionButton(const QString &text);
void applyLook(QPushButton *option, OptionLook look);

} // namespace lumivra::exercise_ui
