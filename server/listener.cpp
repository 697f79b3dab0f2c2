/*
 * Runs a cpp-httplib server on a thread of its own and hands each request to one handler as a
 * plain WebRequest. A POST with a path of acceptable length has its body collected up to the limit
 * first; other requests reach the handler without a body. The constructor sets routes and options,
 * binds the port and then starts the thread, an order that lets a failure to bind be thrown before
 * any thread exists. The destructor stops the server and joins the thread.
 */
#include "server/listener.h"

#include <fmt/core.h>
#include <httplib.h>

namespace cinder {
namespace {

// Routing matches a regular expression, whose depth of recursion grows with the path.
constexpr size_t LONGEST_PATH = 256;

std::unique_ptr<httplib::Server> MakeServer(const ListenOptions& options) {
    if (options.certificateFile.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.privateKeyFile.c_str());
    // The library's constructor does not throw over unusable files, so the failure has to be asked
    // for here.
    if (!server->is_valid()) throw std::runtime_error("Cannot use the certificate and its private key.");
    return server;
}

// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(int socket) {
    const int on = 1;
    // This lets a restarted server take its port again while old connections still linger in
    // TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

bool IsLoopback(const std::string& address) {
    return address.starts_with("127.") || address.starts_with("::ffff:127.") || address == "::1";
}

void Serve(const Listener::Handler& handler, const httplib::Request& request, std::string body,
           httplib::Response& response) {
    // The values follow the order of WebRequest's members. The body comes separately because the
    // library leaves request.body empty when a content reader is used.
    WebResponse answer =
        handler({request.method, request.path, request.params, request.get_header_value("Content-Type"),
                 std::move(body), IsLoopback(request.remote_addr)});
    response.status = answer.status;
    response.body = std::move(answer.body);
    response.headers.insert(answer.headers.begin(), answer.headers.end());
}

// The library's own limit trusts the declared length, which a chunked or compressed body gets round.
void AddRoutes(httplib::Server& http, const Listener::Handler& handler, size_t maxRequestBytes) {
    using httplib::Request, httplib::Response;
    http.set_payload_max_length(maxRequestBytes);
    // This runs before routing, so an overlong path never meets the regular expression. The
    // capture copies the handler, which is needed because the routes outlive the reference passed
    // in.
    http.set_pre_routing_handler([=](const Request& request, Response& response) {
        if (request.method == "POST" && request.path.size() <= LONGEST_PATH)
            return httplib::Server::HandlerResponse::Unhandled;
        Serve(handler, request, {}, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    // A decoded path can hold a line break, which a plain dot would not match.
    http.Post(R"([\s\S]*)", [=](const Request& request, Response& response, const httplib::ContentReader& read) {
        std::string body;
        // Returning false stops the reading as soon as the body passes the limit. A multipart body
        // is not read and ends as a 400.
        const bool isWhole = !request.is_multipart_form_data() && read([&](const char* data, size_t size) {
            body.append(data, size);
            return body.size() <= maxRequestBytes;
        });
        if (isWhole) {
            Serve(handler, request, std::move(body), response);
        } else if (response.status != 413) {
            response.status = body.size() > maxRequestBytes ? 413 : 400;
        }
    });
    http.set_exception_handler([](const Request&, Response& response, const auto&) { response.status = 500; });
}

}  // namespace

Listener::Listener(const ListenOptions& options, Handler handler) : _http(MakeServer(options)) {
    AddRoutes(*_http, handler, options.maxRequestBytes);
    // The library applies these options when it creates the socket, so they must be set before the
    // bind.
    _http->set_socket_options(ReuseAddressOnly);
    _http->set_tcp_nodelay(true);
    // An idle connection would hold a thread, and hold up stopping.
    _http->set_keep_alive_max_count(1);

    int port = options.port;
    // The port really bound is kept apart from options.port, so that the address names the real
    // one and the error names the one asked for.
    if (port == 0) {
        port = _http->bind_to_any_port(options.host);
    } else if (!_http->bind_to_port(options.host, port)) {
        port = -1;
    }
    if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", options.host, options.port));
    _address = fmt::format("{}://{}:{}", options.certificateFile.empty() ? "http" : "https", options.host, port);

    _thread = std::thread([this] { _http->listen_after_bind(); });
    // A stop that came before this would go unheard.
    while (!_http->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
    _http->stop();
    // The thread still uses _http, so it must end before the members are destroyed.
    _thread.join();
}

}  // namespace cinder
