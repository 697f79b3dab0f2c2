#pragma once

#include <condition_variable>
#include <optional>
#include <vector>

#include "engine/net/http_client.h"
#include "server/site.h"
#include "support/server/test_authority.h"

namespace cinder {

// The development server over HTTPS on loopback, with an empty database and a copy of the shipped sheets.
class TestServer {
public:
    explicit TestServer(const std::string& key, AccountRules rules = {});
    ~TestServer();

    // With no closing slash.
    const std::string& Address() const { return _listener.Address(); }
    // A client that is not given this meets an untrusted certificate.
    std::string CaFile() const { return _authority.CaFile(); }

    // Until Behave, each request gets this answer, or none at all, and the real server does not see it.
    void AnswerWith(WebResponse response);
    void FallSilent();
    void Behave();

    std::string SheetPath(const std::string& name) const { return _folder / ("sheets/" + name + ".csv"); }
    void WriteSheet(const std::string& name, const std::string& text);
    // Replaces a piece that the sheet must hold.
    void EditSheet(const std::string& name, const std::string& from, const std::string& to);

    // Each gives what has come since it was last called.
    std::vector<WebRequest> TakeRequests();
    std::vector<std::string> TakeRequestedSheets();
    // All that the real server has logged.
    std::string LogText();

private:
    WebResponse Answer(const WebRequest& request);

    TempFolder _folder;
    TestAuthority _authority;
    std::mutex _mutex;
    std::condition_variable _silenceEnded;
    bool _isSilent = false;
    std::optional<WebResponse> _fixedAnswer;
    std::vector<WebRequest> _requests;
    std::string _log;
    Site _site;
    // Last, so that its threads end before anything they use.
    Listener _listener;
};

// Polls the current client until the request is done.
HttpRequest Await(HttpRequest request);

}  // namespace cinder
