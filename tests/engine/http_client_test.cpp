/*
 * Sends real requests from the client to servers on this machine and checks the result, status,
 * body and error that come back. The fixture holds an authority, a client that is given its
 * certificate file, and a server that answers with what it was sent. A request is started by Get
 * or Post and then handed to Await, which gives it back when it is finished. Failures are values
 * in the request and not exceptions, so most tests compare its Result.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include "engine/base/build.h"
#include "support/server/test_server.h"

namespace cinder {
namespace {

using namespace std::string_literals;

class Http : public testing::Test {
protected:
    // The debug flag is shared by the whole process, and a test may change it and stop at any
    // point.
    ~Http() override { Build::SetDebug(_wasDebug); }

    static WebResponse Echo(const WebRequest& request) {
        // The status 201 marks an answer as this server's own, which the redirect test relies on.
        return {201, fmt::format("{} {} {}", request.method, request.contentType, request.body)};
    }
    // A 307 asks for the same method and body at the new address, unlike a 302, which many clients
    // turn into a GET.
    static WebResponse RedirectTo(const std::string& address) { return {307, "", {{"Location", address}}}; }

    // The order matters: the client and the server are both built from the authority, so it comes
    // first and is destroyed last.
    TestAuthority authority;
    HttpClient client{{authority.CaFile()}};
    Listener echo{authority.Https(), Echo};

private:
    bool _wasDebug = Build::IsDebug();
};

TEST_F(Http, RequestsInFlightTogetherEachGetTheirOwnAnswer) {
    // The s suffix keeps the NUL in the body, which a plain literal would end at.
    HttpRequest post = client.Post(echo.Address(), "雪\0!"s, "application/json");
    HttpRequest get = client.Get(echo.Address());
    EXPECT_FALSE(get.IsDone());

    // A GET has neither content type nor body, which leaves the two spaces. It is awaited first,
    // though it was sent second, so neither request may wait for the other to be collected.
    EXPECT_EQ(Await(std::move(get)).Body(), "GET  ");
    post = Await(std::move(post));
    EXPECT_EQ(post.Result(), HttpResult::Success);
    EXPECT_EQ(post.Status(), 201);
    EXPECT_EQ(post.Body(), "POST application/json 雪\0!"s);
}

TEST_F(Http, EachFailureHasItsKindAndItsText) {
    TestServer server("key");
    // The last number limits the body to 100 bytes, so the 101 below are one too many.
    client.Options() = {server.CaFile(), 20, 100};
    const auto expect = [&](const std::string& url, HttpResult result) {
        const HttpRequest request = Await(client.Get(url));
        EXPECT_EQ(request.Result(), result) << request.Error();
        EXPECT_NE(request.Error(), "");
        EXPECT_EQ(request.Body(), "");
    };
    // This body is over the limit as well, yet the status decides the kind of failure.
    server.AnswerWith({500, std::string(1000, 'x')});
    expect(server.Address(), HttpResult::ProtocolError);
    server.AnswerWith({200, std::string(101, 'x')});
    expect(server.Address(), HttpResult::ProcessingError);
    server.AnswerWith({200, "not compressed", {{"Content-Encoding", "gzip"}}});
    expect(server.Address(), HttpResult::ProcessingError);

    server.FallSilent();
    // The silent server is only given up on when the time runs out, so the limit is cut to keep
    // the test short.
    client.Options().TimeLimitSeconds = 0.2f;
    for (const std::string& url : {server.Address(), ""s, "https://127.0.0.1:1/"s, "file://" + server.CaFile()}) {
        expect(url, HttpResult::ConnectionError);
    }
}

TEST_F(Http, ACertificateMustComeFromATrustedAuthorityAndNameTheHost) {
    const TestAuthority other("127.0.0.2");
    const Listener misnamed(other.Https(), Echo);
    // With the other authority's file, echo fails for its issuer. The misnamed server's issuer is
    // then the right one, so the name is what is left to refuse it.
    for (const std::string& trusted : {""s, other.CaFile()}) {
        client.Options().CaFile = trusted;
        EXPECT_EQ(Await(client.Get(echo.Address())).Result(), HttpResult::ConnectionError);
        EXPECT_EQ(Await(client.Get(misnamed.Address())).Result(), HttpResult::ConnectionError);
    }
}

TEST_F(Http, PlainHttpIsForTheDebugBuildAloneAndNeverByRedirect) {
    const Listener plain({}, Echo);
    // The first address is HTTPS, so checking only the address that the caller gave would let this
    // through, even in a debug build.
    const Listener downgrade(authority.Https(), [&](const auto&) { return RedirectTo(plain.Address()); });
    Build::SetDebug(false);
    EXPECT_EQ(Await(client.Get(plain.Address())).Result(), HttpResult::ConnectionError);
    Build::SetDebug(true);
    EXPECT_EQ(Await(client.Get(plain.Address())).Result(), HttpResult::Success);
    EXPECT_EQ(Await(client.Get(downgrade.Address())).Result(), HttpResult::ConnectionError);
}

TEST_F(Http, OnlyAGetFollowsARedirect) {
    const Listener moved(authority.Https(), [&](const auto&) { return RedirectTo(echo.Address()); });
    EXPECT_EQ(Await(client.Get(moved.Address())).Status(), 201);
    // Following would send the body on to a server that the caller never named, so the redirect
    // itself is the result.
    EXPECT_EQ(Await(client.Post(moved.Address(), "secret", "text/plain")).Result(), HttpResult::ProtocolError);
}

TEST_F(Http, ARequestMayBeDroppedMidwayOrOutliveItsClient) {
    std::optional<HttpRequest> request = client.Get(echo.Address());
    // The poll lets the transfer get under way, so that the reset drops a request in use. The
    // client must still serve the next one.
    client.Poll();
    request.reset();
    EXPECT_EQ(Await(client.Get(echo.Address())).Result(), HttpResult::Success);

    // The temporary client is gone at the end of this line, while its request lives on until the
    // test ends.
    request = HttpClient().Get(echo.Address());
    EXPECT_EQ(&HttpClient::Current(), &client);
}

TEST(PercentEncode, LeavesNothingThatMeansSomethingInAnAddress) {
    // Letters, digits and the four marks -_.~ stay. Anything else is encoded byte by byte, so the
    // one character 雪 becomes three groups and the NUL becomes %00.
    EXPECT_EQ(PercentEncode("Item-2_a.~ /?&#%+雪\0"s), "Item-2_a.~%20%2F%3F%26%23%25%2B%E9%9B%AA%00");
}

}  // namespace
}  // namespace cinder
