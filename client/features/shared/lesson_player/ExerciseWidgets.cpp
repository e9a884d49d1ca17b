/*
 * Factory functions that build the labels and answer buttons of exercise step bodies, each styled
 * with lesson colours through its own style sheet. Every text label goes through the local
 * `wrapped` helper, so all of them word-wrap, show plain text and can be selected with the mouse.
 * `verdict` and `optionButton` style new widgets through `setVerdict` and `applyLook`, and those
 * two can be called again on the same widget to restyle it after an answer. Both also set a
 * dynamic property ("right" or "look") that other code can read back.
 */
#include "features/shared/lesson_player/ExerciseWidgets.h"

#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "features/shared/lesson_player/LessonColors.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra::exercise_ui {

namespace {

// Plain text format makes characters such as "<" show literally instead of being parsed as rich
// text.
QLabel *wrapped(const QString &content)
{
    auto *label = new QLabel(content);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Returns the body widget and hands its layout back through `column`, which must point to a
// writable pointer; the caller adds the step's widgets to that column.
QWidget *stepBody(QVBoxLayout **column)
{
    auto *body = new QWidget;
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet(QStringLiteral("#exerciseStepBody { background: transparent; }"));
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(theme_space::page, theme_space::inset, theme_space::page, theme_space::inset);
    layout->setSpacing(theme_space::beside);
    *column = layout;
    return body;
}

// Each style replaces the whole style sheet, so calling this again would not stack rules; only
// Title also centres the text.
QLabel *text(const QString &content, TextStyle style)
{
    QLabel *label = wrapped(content);
    switch (style) {
    case TextStyle::Plain:
        label->setStyleSheet(QStringLiteral("color: %1; font-size: 16px;").arg(lesson_colors::ink().name()));
        break;
    case TextStyle::Bold:
        label->setStyleSheet(
            QStringLiteral("color: %1; font-size: 16px; font-weight: 600;").arg(lesson_colors::ink().name()));
        break;
    case TextStyle::Muted:
        label->setStyleSheet(QStringLiteral("color: %1; font-size: 14px;").arg(lesson_colors::muted().name()));
        break;
    case TextStyle::Italic:
        label->setStyleSheet(
            QStringLiteral("color: %1; font-size: 16px; font-style: italic;").arg(lesson_colors::ink().name()));
        break;
    case TextStyle::Title:
        label->setStyleSheet(
            QStringLiteral("color: %1; font-size: 20px; font-weight: 700;").arg(lesson_colors::ink().name()));
        label->setAlignment(Qt::AlignCenter);
        break;
    }
    return label;
}

QLabel *tintedBox(const QString &content, bool italic)
{
    QLabel *label = wrapped(content);
    // The three-argument `arg` fills %1 to %3 and the second `arg` fills %4 with the radius; %3
    // sits at the end so the italic rule is appended, or nothing when `italic` is false.
    label->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: %4; padding: 14px; "
                                        "font-size: 16px; %3")
                             .arg(lesson_colors::tint().name(), lesson_colors::ink().name(),
                                  italic ? QStringLiteral("font-style: italic;") : QString())
                             .arg(cssPx(theme_radius::innerBox)));
    return label;
}

QLabel *framedBox(const QString &content, bool monospace)
{
    QLabel *label = wrapped(content);
    label->setStyleSheet(QStringLiteral("background: %1; color: %2; border: 1px solid %3; border-radius: %4; "
                                        "padding: 14px; font-size: 16px;")
                             .arg(lesson_colors::panel().name(), lesson_colors::ink().name(),
                                  lesson_colors::neutral().name()).arg(cssPx(theme_radius::innerBox)));
    if (monospace) {
        // The system fixed-width font is given the same 16 px size that the style sheet names, so
        // monospaced boxes match the height of the other boxes.
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(16);
        label->setFont(font);
    }
    return label;
}

QLabel *verdict(const QString &content, bool right)
{
    QLabel *label = wrapped(content);
    label->setObjectName(QStringLiteral("verdict"));
    // Creation goes through `setVerdict`, so a new verdict and an updated one look the same.
    setVerdict(label, content, right);
    return label;
}

void setVerdict(QLabel *label, const QString &content, bool right)
{
    label->setText(content);
    // The "right" property mirrors the colour choice so the verdict's state can be read from the
    // widget.
    label->setProperty("right", right);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 15px; font-weight: 600;")
                             .arg((right ? lesson_colors::rightText() : lesson_colors::wrong()).name()));
}

QLabel *bigSymbol(const QString &symbol, int pixelSize)
{
    // Not built with `wrapped`: a symbol neither wraps nor is selectable, and only its size is
    // styled.
    auto *label = new QLabel(symbol);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-size: %1px;").arg(pixelSize));
    return label;
}

QPushButton *optionButton(const QString &content)
{
    auto *button = new QPushButton(account_ui::buttonText(content));
    button->setObjectName(QStringLiteral("answerOption"));
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(44);
    // Every option starts neutral; `applyLook` restyles it once the question is answered.
    applyLook(button, OptionLook::Neutral);
    return button;
}

// Any look other than Right or Wrong keeps the neutral grey border on a card fill. The disabled
// rule keeps the ink text colour, so options that are locked after an answer stay readable.
void applyLook(QPushButton *option, OptionLook look)
{
    QColor border = lesson_colors::neutral();
    QColor fill = lesson_colors::card();
    QString name = QStringLiteral("neutral");
    if (look == OptionLook::Right) {
        border = lesson_colors::right();
        fill = lesson_colors::rightFill();
        name = QStringLiteral("right");
    } else if (look == OptionLook::Wrong) {
        border = lesson_colors::wrong();
        fill = lesson_colors::wrongFill();
        name = QStringLiteral("wrong");
    }
    option->setProperty("look", name);
    option->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 2px solid %3; "
                                         "border-radius: %4; padding: 8px 14px; font-size: 15px; text-align: left; }"
                                         "QPushButton:disabled { color: %2; }")
                              .arg(fill.name(), lesson_colors::ink().name(), border.name())
                              .arg(cssPx(theme_radius::button)));
}

} // namespace lumivra::exercise_ui
