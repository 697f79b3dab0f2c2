#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace cinder {

struct ListenOptions {
    std::string host = "127.0.0.1";
    // 0 for any free one.
    int port = 0;
    // PEM files. With them the listener speaks HTTPS, without them plain HTTP.
    std::string certificateFile;
    std::string privateKeyFile;
    size_t maxRequestBytes = 4 << 20;
};

struct WebRequest {
    std::string method;
    // The path and the query's values are decoded.
    std::string path;
    std::multimap<std::string, std::string> query;
    std::string contentType;
    std::string body;
    bool isFromLoopback = false;
};

struct WebResponse {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
};

// Takes requests on threads of its own for as long as it lives.
class Listener {
public:
    // May run on several threads at once. If it throws, the answer is a 500.
    using Handler = std::function<WebResponse(const WebRequest&)>;

    // Listens by the time it returns, or throws a std::runtime_error.
    Listener(const ListenOptions& options, Handler handler);
    ~Listener();

    // Such as "https://127.0.0.1:8443", with no closing slash.
    const std::string& Address() const { return _address; }

private:
    std::unique_ptr<httplib::Server> _http;
    std::string _address;
    std::thread _thread;
};

}  // namespace cinder
