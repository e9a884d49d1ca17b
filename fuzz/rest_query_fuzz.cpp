// The REST query grammar (select, filters, order, paging): any query string
// either parses or is refused with a RestError, never anything else.
#include "rest/RequestQuery.h"
#include "rest/RestError.h"

#include <QUrlQuery>

using namespace lumivra::rest;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        (void)RequestQuery::parse(QUrlQuery(text));
    } catch (const RestError &) {
    }
    // The parts on their own, as the whole value of their parameter.
    try {
        (void)parseSelect(text);
    } catch (const RestError &) {
    }
    try {
        (void)OrderTerm::parseList(text);
    } catch (const RestError &) {
    }
    try {
        const qsizetype split = text.indexOf(QLatin1Char('='));
        (void)Filter::parse(text.left(std::max<qsizetype>(split, 0)), text.mid(split + 1));
    } catch (const RestError &) {
    }
    try {
        (void)parseInList(text);
    } catch (const RestError &) {
    }
    return 0;
}
