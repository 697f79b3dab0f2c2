#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/enum.h"

namespace cinder {

// ConnectionError: no whole answer came in time, or the address or the server's certificate was refused.
// ProtocolError: the answer's status is not one of success. ProcessingError: the answer is too large or undecodable.
CINDER_ENUM(HttpResult, InProgress, Success, ConnectionError, ProtocolError, ProcessingError);

struct HttpOptions {
    // A PEM file of the authorities to trust in place of the system's; empty for the system's.
    std::string CaFile;
    // For the whole of a request, in real time.
    float TimeLimitSeconds = 20;
    size_t MaxAnswerBytes = 16 << 20;
};

struct HttpTransfer;

// One request, which is cancelled if it is dropped. A routine waits for it:
//
//     const HttpRequest request = HttpClient::Current().Get(url);
//     while (!request.IsDone()) co_await NextFrame{};
class [[nodiscard]] HttpRequest {
public:
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    // Never true before the client's next Poll.
    bool IsDone() const { return Result() != HttpResult::InProgress; }
    HttpResult Result() const;
    // The HTTP status; 0 when none came.
    int Status() const;
    // Empty unless the request succeeded.
    const std::string& Body() const;
    // Empty unless the request failed. Holds nothing of what was sent.
    const std::string& Error() const;

private:
    friend class HttpClient;
    explicit HttpRequest(std::unique_ptr<HttpTransfer> transfer);

    std::unique_ptr<HttpTransfer> _transfer;
};

// Carries requests while the frames go on. It speaks HTTPS with the standard certificate checks, and plain HTTP in
// the debug build alone. It costs nothing before the first request or between requests.
class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The newest client alive. There must be one.
    static HttpClient& Current();

    // Changes apply to later requests.
    HttpOptions& Options() { return _options; }

    // Follows redirects that lead to HTTPS.
    HttpRequest Get(const std::string& url);
    // Follows no redirect: the body goes to the given address or nowhere.
    HttpRequest Post(const std::string& url, std::string_view body, const std::string& contentType);

    // Called once a frame. While a request is under way it waits up to `patienceSeconds` for the network, which keeps
    // a loop without a frame-rate limit from racing ahead of real time.
    void Poll(float patienceSeconds = 0);

private:
    std::unique_ptr<HttpTransfer> Prepare(const std::string& url);

    HttpOptions _options;
    // libcurl's multi handle. Requests share it, since they may outlive the client.
    std::shared_ptr<void> _multi;
    bool _isBusy = false;
};

// Makes any text safe as one part of an address: all but letters, digits and "-._~" become %XX.
std::string PercentEncode(std::string_view text);

}  // namespace cinder
