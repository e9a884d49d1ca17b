#pragma once

#include "support/FakeHttpApi.h"

namespace lumivra::testing {

using FakePaymentApi = FakeHttpApi;

// One fake payment API for the test program; it outlives every server.
inline FakePaymentApi &fakeApi()
{
    static FakePaymentApi *api = [] {
        auto *fake = new FakePaymentApi;
        fake->answer = R"({"id":"cs_test_1","url":"https://pay.example.test/c/cs_test_1"})";
        return fake;
    }();
    return *api;
}

} // namespace lumivra::testing
