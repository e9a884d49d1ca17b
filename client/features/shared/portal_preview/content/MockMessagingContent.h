#pragma once

#include <QString>

#include <map>

namespace lumivra {

// Texts of the sample messaging that a portal preview shows.
struct MockMessagingContent {
    QString title;
    QString banner;
    QString inputHint;
};

const std::map<QString, MockMessagingContent> &mockMessagingContent();

} // namespace lumivra
