#pragma once

#include <QWidget>

namespace lumivra {

// Sample messaging for a portal preview: three made-up contacts; a tap opens
// their sample conversation. Opened on top of a previewed home.
class MockMessagingScreen final : public QWidget {
    Q_OBJECT
public:
    explicit MockMessagingScreen(QWidget *parent = nullptr);
    // Opens it over `screen`.
    static MockMessagingScreen *openOver(QWidget *screen);
    void openContact(int index);
};

} // namespace lumivra
