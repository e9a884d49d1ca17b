// Request framing on raw connection bytes: the same bytes must frame the same
// way however the network splits them, and nothing may crash or overrun.
#include "http/RequestFramer.h"

#include <cstdlib>

using namespace lumivra::http;

namespace {

// Fixed policy for the framer under test. It refuses every DELETE with 401, and for any other
// method it gives 64 times the target length with no refusal, e.g. 640 for a ten-byte target, so
// the value differs from one head to the next.
HeadVerdict policy(const RequestHead &head)
{
    if (head.method == "DELETE") {
        return {0, RequestFramer::refusal(401, "Unauthorized", QStringLiteral("no"))};
    }
    return {qint64(head.target.size()) * 64, std::nullopt};
}

struct Trace {
    QList<QByteArray> heads;
    RequestFramer::State state;
    int refusal = 0;
};

// Feeds the bytes in pieces of the given chunk size, with a shorter last piece when the size is
// not a multiple of it. It aborts on a head with an empty method or target or a negative length,
// on a refusal whose closing bytes are empty, and on a negative bodyLeft after any piece.
Trace frame(QByteArrayView bytes, qsizetype chunk)
{
    RequestFramer framer(policy);
    Trace trace;
    for (qsizetype pos = 0; pos < bytes.size(); pos += chunk) {
        const auto result = framer.feed(bytes.sliced(pos, std::min(chunk, bytes.size() - pos)));
        for (const RequestHead &head : result.heads) {
            if (head.method.isEmpty() || head.target.isEmpty() || head.contentLength < 0) {
                std::abort();
            }
            (void)head.wantsClose();
            (void)head.expectsContinue();
            trace.heads.append(head.method + ' ' + head.target + ' ' + QByteArray::number(head.contentLength));
        }
        if (result.refusal) {
            trace.refusal = result.refusal->status;
            if (closingResponseBytes(*result.refusal).isEmpty()) {
                std::abort();
            }
        }
        if (framer.bodyLeft() < 0) {
            std::abort();
        }
    }
    trace.state = framer.state();
    return trace;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    // The first byte picks a chunk size from 1 to 17, e.g. byte 40 gives 1 + 40 % 17 = 7.
    const qsizetype chunk = 1 + data[0] % 17;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    (void)RequestHead::parse(bytes);
    // Taking the max with 1 keeps the step positive for empty input. Otherwise all bytes go in as
    // a single piece, and this result is compared with the split run field by field.
    const Trace whole = frame(bytes, std::max<qsizetype>(bytes.size(), 1));
    const Trace split = frame(bytes, chunk);
    if (whole.heads != split.heads || whole.state != split.state || whole.refusal != split.refusal) {
        std::abort();
    }
    return 0;
}
