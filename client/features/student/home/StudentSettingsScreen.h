#pragma once

#include <QWidget>

namespace lumivra {

namespace widgets {
class SettingsRow;
}

// The student's settings: account rows (language, theme, plan, password),
// support rows (tutorial, FAQs, suggestions) and the two red rows (delete
// account, log out).
class StudentSettingsScreen final : public QWidget {
    Q_OBJECT
public:
    explicit StudentSettingsScreen(QWidget *parent = nullptr);

    // The row with `objectName` ("LanguageRow", "LogOutRow", ...).
    [[nodiscard]] widgets::SettingsRow *row(const QString &objectName) const;
    // The row titles group by group, in screen order (an untitled group has an empty title).
    [[nodiscard]] QList<QPair<QString, QStringList>> groups() const;

private:
    void replayTutorial();
};

} // namespace lumivra
