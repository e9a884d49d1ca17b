#pragma once

#include <QDialog>

namespace lumivra {

// "What is XP?": what XP is for, how it is earned and the amounts; "Got it" closes.
class XpInfoDialog final : public QDialog {
    Q_OBJECT
public:
    explicit XpInfoDialog(const QString &languageCode, QWidget *parent = nullptr);
};

} // namespace lumivra
