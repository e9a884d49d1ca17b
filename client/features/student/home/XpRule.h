#pragma once

#include <QWidget>

namespace lumivra {

// One bulleted line of the XP dialog.
class XpRule final : public QWidget {
    Q_OBJECT
public:
    explicit XpRule(const QString &text, QWidget *parent = nullptr);
    [[nodiscard]] QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace lumivra
