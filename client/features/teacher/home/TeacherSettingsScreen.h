#pragma once

#include <QWidget>

namespace lumivra {

// "/teacher/settings": language, theme, subscription and password; the
// tutorial, FAQs and suggestions; deleting the account and logging out.
class TeacherSettingsScreen final : public QWidget {
    Q_OBJECT
public:
    explicit TeacherSettingsScreen(QWidget *parent = nullptr);

    // Shows the teacher tutorial for the current profile's tier.
    void replayTutorial();
};

} // namespace lumivra
