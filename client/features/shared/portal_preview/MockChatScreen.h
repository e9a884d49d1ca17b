#pragma once

#include "features/shared/portal_preview/content/FakeContact.h"
#include "features/shared/portal_preview/content/MockMessagingContent.h"

#include <QList>
#include <QWidget>

class QLineEdit;

namespace lumivra {

// One sample conversation: bubbles under an amber "sample" strip and an input
// that cannot be typed into. Nothing is sent or stored.
class MockChatScreen final : public QWidget {
    Q_OBJECT
public:
    MockChatScreen(const FakeContact &contact, const MockMessagingContent &content, QWidget *parent = nullptr);
    [[nodiscard]] QLineEdit *input() const { return m_input; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_input;
    QList<QWidget *> m_bubbles;
};

} // namespace lumivra
