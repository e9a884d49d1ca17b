#pragma once

#include "http/HttpResponse.h"

#include <QString>

namespace lumivra::http {

// Answers a GET of a file on disk: 200 with the whole file, 206 with the
// requested slice (Content-Range) or 416, always with Accept-Ranges. Only the
// bytes sent are read. 404 when the file cannot be opened.
HttpResponse fileResponse(const QString &filePath, const QByteArray &contentType, const QByteArray &rangeHeader);

// Open-ended ranges ("bytes=N-") are answered with at most this many bytes.
inline constexpr qint64 kMaxOpenEndedRange = 8 * 1024 * 1024;

} // namespace lumivra::http
