#pragma once

#include <QWidget>

namespace lumivra {

// The school's settings: account rows (language, theme, billing, password),
// support rows (tutorial, FAQs, suggestions), then delete account and log out.
class SchoolSettingsScreen final : public QWidget {
    Q_OBJECT
public:
    explicit SchoolSettingsScreen(QWidget *parent = nullptr);
};

} // namespace lumivra
