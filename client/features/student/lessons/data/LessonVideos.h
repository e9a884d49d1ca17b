#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace lumivra {

// The video of a strategy lesson on the media host: <base><id>.mp4; nothing
// for "phonics", "reading" and unknown ids.
std::optional<QUrl> lessonVideoUrl(const QString &lessonId);

} // namespace lumivra
