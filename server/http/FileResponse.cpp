/*
 * Opens the file and uses parseRange to turn the Range header into a whole, partial or
 * unsatisfiable answer, reading only the bytes that answer carries. Open-ended ranges are capped
 * at kMaxOpenEndedRange.
 */
#include "http/FileResponse.h"

#include "http/ByteRange.h"

#include <QFile>

namespace lumivra::http {

HttpResponse fileResponse(const QString &filePath, const QByteArray &contentType, const QByteArray &rangeHeader)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return HttpResponse::error(404, QStringLiteral("Not found"));
    }
    const qint64 size = file.size();
    // The file size is passed in so the range can be checked and clipped against it. Any kind
    // other than Unsatisfiable or Partial takes the whole-file branch.
    const RangeRequest range = parseRange(rangeHeader, size, kMaxOpenEndedRange);
    if (range.kind == RangeRequest::Kind::Unsatisfiable) {
        HttpResponse response = HttpResponse::empty(416);
        response.withHeader("Content-Range", "bytes */" + QByteArray::number(size));
        response.withHeader("Accept-Ranges", "bytes");
        return response;
    }
    HttpResponse response;
    if (range.kind == RangeRequest::Kind::Partial) {
        response.status = 206;
        file.seek(range.range.first);
        // Reads range.length() bytes from range.first. For example, first 100 and last 199 read
        // 100 bytes and send "bytes 100-199/5000".
        response.body = file.read(range.range.length());
        response.withHeader("Content-Range", "bytes " + QByteArray::number(range.range.first) + '-'
                                                 + QByteArray::number(range.range.last) + '/'
                                                 + QByteArray::number(size));
    } else {
        response.status = 200;
        response.body = file.readAll();
    }
    response.withHeader("Content-Type", contentType);
    response.withHeader("Accept-Ranges", "bytes");
    return response;
}

} // namespace lumivra::http
