// Phoenix channel frames from WebSocket clients: parse, and what parses writes
// back a frame that parses to the same message.
#include "realtime/PhoenixMessage.h"

#include <cstdlib>

using lumivra::realtime::PhoenixMessage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<PhoenixMessage> message = PhoenixMessage::parse(text);
    if (!message) {
        return 0;
    }
    const std::optional<PhoenixMessage> again = PhoenixMessage::parse(message->toText());
    if (!again || again->topic != message->topic || again->event != message->event
        || again->payload != message->payload || again->ref != message->ref || again->joinRef != message->joinRef) {
        std::abort();
    }
    (void)PhoenixMessage::reply(*message, QStringLiteral("ok"), {}).toText();
    return 0;
}
