#pragma once

#include <QWidget>

namespace lumivra {

// Placeholder for a screen that is not built yet: the title in an app bar and,
// centred, a construction icon with title + " is coming soon" (localized).
class ComingSoonScreen final : public QWidget {
    Q_OBJECT
public:
    explicit ComingSoonScreen(const QString &title, QWidget *parent = nullptr);
    [[nodiscard]] const QString &title() const { return m_title; }

private:
    QString m_title;
};

} // namespace lumivra
