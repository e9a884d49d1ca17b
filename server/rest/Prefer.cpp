/*
 * Reads comma-separated Prefer tokens case-insensitively and ignores unknown ones; a later token
 * overrides an earlier one for the same setting, so "return=representation, return=minimal" leaves
 * representation false.
 */
#include "rest/Prefer.h"

#include <QByteArrayList>

namespace lumivra::rest {

Prefer Prefer::parse(const QByteArray &header)
{
    Prefer prefer;
    for (const QByteArray &part : header.split(',')) {
        const QByteArray token = part.trimmed().toLower();
        if (token == "return=representation") {
            prefer.representation = true;
        } else if (token == "return=minimal" || token == "return=headers-only") {
            prefer.representation = false;
        } else if (token == "resolution=merge-duplicates") {
            prefer.resolution = Resolution::MergeDuplicates;
        } else if (token == "resolution=ignore-duplicates") {
            prefer.resolution = Resolution::IgnoreDuplicates;
        }
    }
    return prefer;
}

} // namespace lumivra::rest
