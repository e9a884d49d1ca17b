/*
 * Tests the webhook signature helpers on their own: signatureHeader() builds a "t=…,v1=…" header,
 * and checkSignature() sorts a header into Valid, Mismatch, Stale or Malformed against a fixed
 * clock kNow. The tests cover the tolerance window, a pinned HMAC-SHA256 vector, a table of
 * refused headers, headers carrying several signatures, and constantTimeEquals.
 */
#include "payments/WebhookSignature.h"

#include <gtest/gtest.h>

using namespace lumivra::payments;

namespace {

const QByteArray kSecret = "whsec_test_secret";
const QByteArray kBody = R"({"id":"evt_1","type":"invoice.paid","data":{"object":{}}})";
// A fixed clock keeps the pinned header below reproducible.
constexpr qint64 kNow = 1'800'000'000;

TEST(WebhookSignature, AcceptsItsOwnSignatureWithinTolerance)
{
    // Skews of ±299 and -300 pass, while ±301 is stale in the refusal table. The past bound of 300
    // is therefore inclusive.
    for (const qint64 skew : {0LL, -299LL, 299LL, -300LL}) {
        const QByteArray header = signatureHeader(kBody, kSecret, kNow + skew);
        EXPECT_EQ(checkSignature(header, kBody, kSecret, kNow), SignatureCheck::Valid) << skew;
    }
}

TEST(WebhookSignature, KnownVectorIsHmacSha256OverTimestampDotBody)
{
    // Computed independently: HMAC-SHA256(key = secret, message = "1800000000." + body), hex.
    EXPECT_EQ(signatureHeader(R"({"a":1})", kSecret, kNow),
              "t=1800000000,v1=f91cfd3779a6991427a8fb8e0746a734265b52c3b729acdc3a15746491dc0c16");
    // The same signature in upper-case hex is still Valid, so hex case does not matter to the
    // check.
    EXPECT_EQ(checkSignature("t=1800000000,v1=F91CFD3779A6991427A8FB8E0746A734265B52C3B729ACDC3A15746491DC0C16",
                             R"({"a":1})", kSecret, kNow),
              SignatureCheck::Valid);
}

struct Refusal {
    const char *name;
    QByteArray header;
    QByteArray body;
    QByteArray secret;
    SignatureCheck expected;
};

TEST(WebhookSignature, RefusesEveryForgeryStaleOrMalformedHeader)
{
    const QByteArray good = signatureHeader(kBody, kSecret, kNow);
    const QByteArray goodSignature = good.mid(good.indexOf("v1=") + 3);
    const Refusal cases[] = {
        {"tampered body", good, kBody + " ", kSecret, SignatureCheck::Mismatch},
        {"other secret", good, kBody, "whsec_other", SignatureCheck::Mismatch},
        {"timestamp changed", "t=" + QByteArray::number(kNow + 1) + ",v1=" + goodSignature, kBody, kSecret,
         SignatureCheck::Mismatch},
        {"too old", signatureHeader(kBody, kSecret, kNow - 301), kBody, kSecret, SignatureCheck::Stale},
        {"from the future", signatureHeader(kBody, kSecret, kNow + 301), kBody, kSecret, SignatureCheck::Stale},
        {"empty header", "", kBody, kSecret, SignatureCheck::Malformed},
        {"no timestamp", "v1=" + goodSignature, kBody, kSecret, SignatureCheck::Malformed},
        {"no v1", "t=" + QByteArray::number(kNow) + ",v0=" + goodSignature, kBody, kSecret, SignatureCheck::Malformed},
        {"non-numeric timestamp", "t=abc,v1=" + goodSignature, kBody, kSecret, SignatureCheck::Malformed},
        {"empty secret", good, kBody, "", SignatureCheck::Malformed},
        {"truncated signature", good.left(good.size() - 2), kBody, kSecret, SignatureCheck::Mismatch},
    };
    for (const Refusal &c : cases) {
        EXPECT_EQ(checkSignature(c.header, c.body, c.secret, kNow), c.expected) << c.name;
    }
}

TEST(WebhookSignature, OneMatchingSignatureAmongSeveralIsEnough)
{
    const QByteArray good = signatureHeader(kBody, kSecret, kNow);
    // An extra non-matching v1 after the good one does not spoil the match.
    const QByteArray rolled = good + ",v1=" + QByteArray(64, 'a');
    EXPECT_EQ(checkSignature(rolled, kBody, kSecret, kNow), SignatureCheck::Valid);
    // The good signature may also come after a bad one; any matching v1 is enough.
    const QByteArray otherFirst = "t=" + QByteArray::number(kNow) + ",v1=" + QByteArray(64, 'b') + ","
                                  + good.mid(good.indexOf("v1="));
    EXPECT_EQ(checkSignature(otherFirst, kBody, kSecret, kNow), SignatureCheck::Valid);
}

TEST(WebhookSignature, ConstantTimeEqualsComparesWholeValues)
{
    EXPECT_TRUE(constantTimeEquals("abc", "abc"));
    EXPECT_FALSE(constantTimeEquals("abc", "abd"));
    // Values of different lengths are never equal, even when one is a prefix of the other.
    EXPECT_FALSE(constantTimeEquals("abc", "ab"));
    EXPECT_TRUE(constantTimeEquals("", ""));
}

} // namespace
