#pragma once

#include <QWidget>

#include <initializer_list>

namespace lumivra::widgets {

// A titled card of settings rows separated by thin dividers indented 56.
class SettingsGroup final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsGroup(const QString &title, const QList<QWidget *> &rows, QWidget *parent = nullptr);
};

// A section title in the title style, above a group of tiles on a home.
class HomeSectionHeader final : public QWidget {
    Q_OBJECT
public:
    explicit HomeSectionHeader(const QString &title, QWidget *parent = nullptr);
};

} // namespace lumivra::widgets
