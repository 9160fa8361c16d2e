#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorravel {

/// The parts of an address, as the HTTP client itself would read them. Scheme and host are in lower case.
struct Url {
    std::string scheme, host, path, query;

    /// Whether the host is this machine.
    bool isLoopback() const;

    static std::optional<Url> parse(const std::string& text);
    static std::string percentEncode(std::string_view text);
};

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    /// Whole lines: "Content-Type: text/plain".
    std::vector<std::string> headers;
    std::string body;
    /// Handed back with the response.
    std::string tag;
    bool followRedirects = true;
    float timeoutSeconds = 20;
    std::size_t maxResponseBytes = 4 << 20;
};

struct HttpResponse {
    /// A whole reply with a status of 2xx arrived.
    bool succeeded = false;
    int status = 0;
    std::string body;
    std::string error;
    std::string tag;
};

/// HTTP and HTTPS that never block a frame. Certificates are checked.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    /// The callback runs once, on the game loop and in a later frame, whether the request worked or not.
    void send(HttpRequest request, std::function<void(const HttpResponse&)> callback);
    void update();
    int pendingCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

HttpClient& http();

}  // namespace quorravel
