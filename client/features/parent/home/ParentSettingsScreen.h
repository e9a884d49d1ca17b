#pragma once

#include <QWidget>

namespace lumivra {

// "/parent/settings": language, theme and password; the tutorial, FAQs and
// suggestions; deleting the account or a child's, and logging out.
class ParentSettingsScreen final : public QWidget {
    Q_OBJECT
public:
    explicit ParentSettingsScreen(QWidget *parent = nullptr);

    // Shows the parent tutorial for the current profile's tier.
    void replayTutorial();
};

} // namespace lumivra
