#pragma once

#include <QLineEdit>

namespace lumivra::widgets {

// The typed confirmation of a destructive action ("type DELETE"): a field that
// capitalises what is typed, with a red border while focused. `confirmed()`
// once the text is the confirmation word (deleteConfirmationMatches).
class TypedConfirmationField final : public QLineEdit {
    Q_OBJECT
public:
    explicit TypedConfirmationField(const QString &placeholder, QWidget *parent = nullptr);

    [[nodiscard]] bool confirmed() const;
};

} // namespace lumivra::widgets
