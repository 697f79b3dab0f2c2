/*
 * Runs HTTP requests on one libcurl multi handle that Poll drives. Get and Post set up an easy
 * handle through Prepare and pass it to an HttpRequest, whose constructor adds it to the multi
 * handle; the transfer then advances only in Poll. Receive gathers the answer, and Finish turns
 * the end of the transfer into the result, status, body and error that the request hands out.
 * libcurl holds raw pointers to the HttpTransfer, so it stays at one heap address even when its
 * request is moved.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include "engine/base/build.h"
#include "engine/base/instances.h"

namespace cinder {

struct HttpTransfer {
    // The order matters: the easy handle must leave the multi handle before its cleanup, and the
    // header list goes last because libcurl uses it without copying. Running this on an unfinished
    // transfer is what cancels it.
    ~HttpTransfer() {
        curl_multi_remove_handle(multi.get(), easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // Members are released after the destructor's body, so the multi handle still exists there
    // even when this is its last owner.
    std::shared_ptr<CURLM> multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    size_t maxAnswerBytes = 0;
    char errorDetail[CURL_ERROR_SIZE] = {};
    std::string received;

    HttpResult result = HttpResult::InProgress;
    long status = 0;
    std::string body;
    std::string error;
};

namespace {

// One redirect more ends the transfer with an error, which Finish reports as ConnectionError.
constexpr long MAX_REDIRECTS = 5;

// Taking less than is offered makes libcurl end the transfer with CURLE_WRITE_ERROR.
size_t Receive(char* data, size_t, size_t size, void* context) {
    HttpTransfer& transfer = *static_cast<HttpTransfer*>(context);
    // libcurl unpacks compressed answers before this call, so the limit counts unpacked bytes. An
    // answer of exactly the limit still passes.
    if (transfer.received.size() + size > transfer.maxAnswerBytes) return 0;
    transfer.received.append(data, size);
    return size;
}

void Finish(HttpTransfer& transfer, CURLcode code) {
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.status);
    // Integer division makes 200 to 299 a success: 204 / 100 is 2. The branches below look at the
    // status before the write error, so a 404 whose page is too large is a ProtocolError, not a
    // ProcessingError.
    if (code == CURLE_OK && transfer.status / 100 == 2) {
        transfer.result = HttpResult::Success;
        transfer.body = std::move(transfer.received);
    } else if (code == CURLE_OK || transfer.status >= 400) {
        transfer.result = HttpResult::ProtocolError;
        transfer.error = fmt::format("The server answered with HTTP status {}", transfer.status);
    } else if (code == CURLE_WRITE_ERROR) {
        transfer.result = HttpResult::ProcessingError;
        transfer.error = fmt::format("The answer is larger than {} bytes", transfer.maxAnswerBytes);
    } else {
        const bool isUndecodable = code == CURLE_BAD_CONTENT_ENCODING;
        transfer.result = isUndecodable ? HttpResult::ProcessingError : HttpResult::ConnectionError;
        // The buffer stays empty when libcurl has no details, and its general text for the code is
        // used instead.
        transfer.error = transfer.errorDetail[0] ? transfer.errorDetail : curl_easy_strerror(code);
    }
}

void FinishEndedTransfers(CURLM* multi) {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        char* transfer = nullptr;
        // Leads from the easy handle back to the transfer that Prepare stored with
        // CURLOPT_PRIVATE; libcurl hands that pointer out as a char*.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        Finish(*reinterpret_cast<HttpTransfer*>(transfer), message->data.result);
    }
}

}  // namespace

HttpRequest::HttpRequest(std::unique_ptr<HttpTransfer> transfer) : _transfer(std::move(transfer)) {
    curl_multi_add_handle(_transfer->multi.get(), _transfer->easy);
}

// Defaulted here, where HttpTransfer is a complete type, since unique_ptr must be able to destroy
// one.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpResult HttpRequest::Result() const {
    return _transfer->result;
}

int HttpRequest::Status() const {
    return static_cast<int>(_transfer->status);
}

const std::string& HttpRequest::Body() const {
    return _transfer->body;
}

const std::string& HttpRequest::Error() const {
    return _transfer->error;
}

HttpClient::HttpClient(HttpOptions options) : _options(std::move(options)) {
    Instances<HttpClient>::Add(this);
}

HttpClient::~HttpClient() {
    Instances<HttpClient>::Remove(this);
}

HttpClient& HttpClient::Current() {
    return Instances<HttpClient>::Newest();
}

std::unique_ptr<HttpTransfer> HttpClient::Prepare(const std::string& url) {
    // A static is initialised once, so the library starts with the first request and before any
    // handle is made.
    [[maybe_unused]] static const CURLcode libraryStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!_multi) _multi.reset(curl_multi_init(), curl_multi_cleanup);
    // Poll returns at once while this is false, so the new request would never start without it.
    _isBusy = true;

    auto transfer = std::make_unique<HttpTransfer>();
    transfer->multi = _multi;
    transfer->maxAnswerBytes = _options.MaxAnswerBytes;

    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, Build::IsDebug() ? "https,http" : "https");
    // The default of 20 seconds becomes 20000 ms. libcurl takes 0 as no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_options.TimeLimitSeconds * 1000));
    // Without this, giving up on a request blocks the frame until its name look-up has ended.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorDetail);
    // A proxy named by the environment could not reach this machine's own servers.
    if (url.starts_with("http://127.0.0.1:") || url.starts_with("https://127.0.0.1:")) {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }
    if (!_options.CaFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, _options.CaFile.c_str());
        // Otherwise a directory of authorities built into libcurl could still be accepted beside
        // the given file.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    return transfer;
}

HttpRequest HttpClient::Get(const std::string& url) {
    std::unique_ptr<HttpTransfer> transfer = Prepare(url);
    curl_easy_setopt(transfer->easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer->easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // This holds in the debug build too, where the first address may be plain HTTP.
    curl_easy_setopt(transfer->easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    return HttpRequest(std::move(transfer));
}

HttpRequest HttpClient::Post(const std::string& url, std::string_view body, const std::string& contentType) {
    std::unique_ptr<HttpTransfer> transfer = Prepare(url);
    transfer->headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
    curl_easy_setopt(transfer->easy, CURLOPT_HTTPHEADER, transfer->headers);
    // The size has to come before the body: COPYPOSTFIELDS copies at once and would otherwise look
    // for a terminating zero, which a string_view need not have.
    curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(transfer->easy, CURLOPT_COPYPOSTFIELDS, body.empty() ? "" : body.data());
    return HttpRequest(std::move(transfer));
}

void HttpClient::Poll(float patienceSeconds) {
    if (!_isBusy) return;
    // Waiting comes before performing, so that data which ends the wait is handled in this same
    // call. A patience of 0.25 waits at most 250 ms.
    if (patienceSeconds > 0)
        curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(patienceSeconds * 1000), nullptr);

    int running = 0;
    curl_multi_perform(_multi.get(), &running);
    // Ended transfers are collected before _isBusy can turn false; after that, Poll returns early
    // and they would stay InProgress.
    FinishEndedTransfers(_multi.get());
    _isBusy = running > 0;
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        if (UNRESERVED.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers. A space
            // becomes %20, and a letter of two UTF-8 bytes becomes two such groups.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace cinder
