/*
 * Drives a development server with real HTTP requests and checks the sheets it exports, the status
 * it gives bad requests and the text that reaches its log. The fixture builds a new server for
 * each test and a client set up with that server's CA file. The listener tests do without the
 * fixture and make a bare Listener, to look at the size limit and the port alone.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/base/content.h"
#include "support/server/test_server.h"

namespace cinder {
namespace {

class DevelopmentServer : public testing::Test {
protected:
    HttpRequest Post(const std::string& endpoint, const std::string& body,
                     const std::string& type = "application/json") {
        return Await(client.Post(server.Address() + "/UserManager/" + endpoint, body, type));
    }
    HttpRequest Export(const std::string& name) {
        return Await(
            client.Get(server.Address() + "/spreadsheets/d/id/gviz/tq?tqx=out:csv&sheet=" + PercentEncode(name)));
    }

    // Must stay above the client, whose initializer already asks the server for its CA file.
    TestServer server{"secretkey00"};
    HttpClient client{{server.CaFile()}};
};

TEST_F(DevelopmentServer, ExportsTheSheetsAndNoOtherFile) {
    EXPECT_EQ(Export("DBVer").Body(), Content::Read("sheets/DBVer.csv"));
    // The space, the ampersand and the non-ASCII letters arrive whole only when escaped: a bare &
    // would end the sheet parameter.
    server.WriteSheet("道具 & more", "\"x\"");
    EXPECT_EQ(Export("道具 & more").Body(), "\"x\"");
    EXPECT_EQ(Export("Missing").Status(), 404);

    // Written first, so that the refusal is told apart from the 404 of a sheet that does not
    // exist.
    server.WriteSheet("../Outside", "\"x\"");
    EXPECT_EQ(Export("../Outside").Status(), 400);
    // The count of 9 keeps the zero byte after the 8 characters of "Item.csv"; without it the
    // string would end there.
    EXPECT_EQ(Export(std::string("Item.csv\0", 9)).Status(), 400);
}

TEST_F(DevelopmentServer, RefusesBadRequestsAndGoesOnWithoutLoggingThem) {
    const std::string sound = R"({"key":"secretkey00","requestID":{"id":""}})";
    // In turn: nothing, an array in place of an object, JSON cut off inside the key's value (18
    // characters end in "secretkey0"), very deep nesting, no requestID, and an id that is a
    // number.
    for (const std::string& body :
         {std::string(), std::string("[]"), sound.substr(0, 18), std::string(100'000, '['),
          std::string(R"({"key":"secretkey00"})"), std::string(R"({"key":"secretkey00","requestID":{"id":7}})")}) {
        EXPECT_EQ(Post("StartUp.php", body).Status(), 400) << body.substr(0, 50);
    }
    // Spaces after the object leave the JSON valid, so only the size, a little over 5 MiB, can be
    // the reason for refusal.
    EXPECT_EQ(Post("StartUp.php", sound + std::string(5 << 20, ' ')).Status(), 413);
    EXPECT_EQ(Post("StartUp.php", sound, "text/plain").Status(), 415);
    EXPECT_EQ(Post("secretkey00.php", sound).Status(), 404);
    EXPECT_NE(Post(std::string(8000, 'x'), sound).Result(), HttpResult::Success);

    EXPECT_THAT(Post("StartUp.php", sound).Body(), testing::StartsWith(R"({"statusCode":"0")"));
    EXPECT_THAT(server.LogText(), testing::HasSubstr("StartUp.php"));
    // Looks for the start of the key, so that the cut-off body and the endpoint named after the
    // key would be noticed too.
    EXPECT_THAT(server.LogText(), testing::Not(testing::HasSubstr("secretkey")));
}

TEST(Listener, MeasuresACompressedBodyByWhatItUnpacksTo) {
    const Listener listener({.maxRequestBytes = 1000}, [](const WebRequest&) { return WebResponse{}; });
    httplib::Client client(listener.Address());
    client.set_compress(true);
    // 100,000 equal characters compress to far less than the limit of 1000 bytes, so counting the
    // bytes sent would let this body through.
    const httplib::Result result = client.Post("/", std::string(100'000, ' '), "application/json");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 413);
}

TEST(Listener, FailsOnAPortThatIsTaken) {
    const Listener first({}, {});
    // Takes the digits after the last colon, as an address may hold an earlier one. The first
    // listener lives to the end of the test and so keeps the port taken.
    const int port = std::stoi(first.Address().substr(first.Address().rfind(':') + 1));
    EXPECT_THROW(Listener({.port = port}, {}), std::runtime_error);
}

}  // namespace
}  // namespace cinder
