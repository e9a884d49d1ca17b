#pragma once

#include <QString>

#include <optional>

namespace lumivra::storage {

// Bucket ids: lower-case letters, digits, ".", "_" and "-", starting with a letter or digit.
bool isValidBucketId(const QString &bucketId);

// The canonical form of an object name taken from a request: Unicode NFC,
// repeated "/" collapsed. Refused (nullopt, with a reason) when empty,
// absolute, ending in "/", longer than 1024 bytes, or holding a "." or ".."
// segment, a backslash, NUL or another control character.
std::optional<QString> normaliseObjectName(const QString &raw, QString *reason = nullptr);

} // namespace lumivra::storage
