/*
 * Runs HTTP transfers on libcurl's multi interface, so that no call waits for the network. send()
 * builds a Transfer, which owns the easy handle, the header list and the request that curl reads
 * from, and adds it to the multi handle. Each update() lets curl move data on, fills in the
 * responses of transfers that have ended, and only then runs their callbacks. Url relies on curl's
 * own parser.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <list>

namespace quorravel {

namespace {

constexpr long MAX_REDIRECTS = 5;

std::string lowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

/// Takes over a text that the library allocated.
std::string adopt(char* text) {
    std::string copy = text ? text : "";
    curl_free(text);
    return copy;
}

/// One request on its way.
struct Transfer {
    Transfer(HttpRequest sent, std::function<void(const HttpResponse&)> callback);
    // curl holds this object's address and a pointer to its body, so a Transfer has to stay where
    // it was built. The std::list that holds it never moves its elements.
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first, as it still refers to the header list.
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Accepting fewer bytes than offered makes curl end the transfer with CURLE_WRITE_ERROR,
        // which finish() reports as too large a reply. A body of exactly maxResponseBytes still
        // fits.
        if (transfer.response.body.size() + count > transfer.request.maxResponseBytes) return 0;
        transfer.response.body.append(bytes, count);
        return count;
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // Integer division: 204 gives 2 and succeeds, while 404 gives 4 and fails, with its body
        // kept and no error text.
        response.succeeded = result == CURLE_OK && status / 100 == 2;
        response.tag = request.tag;
        if (result != CURLE_OK) {
            response.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
            // A body that was cut off is not passed on as if it were whole.
            response.body.clear();
        }
    }

    HttpRequest request;
    HttpResponse response;
    std::function<void(const HttpResponse&)> onDone;
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
};

Transfer::Transfer(HttpRequest sent, std::function<void(const HttpResponse&)> callback)
    : request(std::move(sent)), onDone(std::move(callback)) {
    for (const std::string& line : request.headers) headers = curl_slist_append(headers, line.c_str());
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    // The function is variadic and reads a long here, so the bool has to be widened explicitly.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, long{request.followRedirects});
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a name lookup waits for the resolver's thread, and the frame with it.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    // An empty proxy overrides one set in the environment, so that requests to this machine go
    // straight to it.
    if (const auto url = Url::parse(request.url); url && url->isLoopback()) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (request.method == HttpRequest::Method::Post) {
        // The explicit size lets the body contain zero bytes. curl does not copy the body, which
        // therefore lives in the Transfer.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.c_str());
    }
}

}  // namespace

std::optional<Url> Url::parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // A zero byte would end the C string early, and only the part before it would be parsed. The
    // flag lets schemes through that curl itself cannot fetch.
    if (text.find('\0') != text.npos ||
        curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    const auto piece = [&](CURLUPart which) {
        char* value = nullptr;
        // A part that the address lacks leaves the pointer null, which adopt() turns into an empty
        // string.
        curl_url_get(url.get(), which, &value, 0);
        return adopt(value);
    };
    return Url{lowerCase(piece(CURLUPART_SCHEME)), lowerCase(piece(CURLUPART_HOST)), piece(CURLUPART_PATH),
               piece(CURLUPART_QUERY)};
}

bool Url::isLoopback() const {
    // Digits and dots only, so that a host name which merely begins with "127." does not count as
    // loopback.
    const bool numeric = host.find_first_not_of("0123456789.") == host.npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

std::string Url::percentEncode(std::string_view text) {
    // Given a length of 0, curl would measure the text with strlen, and a view need not end in a
    // zero.
    return text.empty() ? "" : adopt(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

struct HttpClient::Impl {
    CURLM* multi = curl_multi_init();
    std::list<Transfer> transfers;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    if (!impl_) return;
    // Easy handles must leave the multi handle before they are cleaned up, which happens when
    // impl_ is destroyed after this body. Requests still pending get no callback.
    for (const Transfer& transfer : impl_->transfers) curl_multi_remove_handle(impl_->multi, transfer.handle);
    curl_multi_cleanup(impl_->multi);
}

void HttpClient::send(HttpRequest request, std::function<void(const HttpResponse&)> callback) {
    // A game that sends nothing never starts the library.
    if (!impl_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        impl_ = std::make_unique<Impl>();
    }
    curl_multi_add_handle(impl_->multi, impl_->transfers.emplace_back(std::move(request), std::move(callback)).handle);
}

void HttpClient::update() {
    if (pendingCount() == 0) return;
    int ignored = 0;
    curl_multi_perform(impl_->multi, &ignored);

    // Ended transfers move to a list of their own before any callback runs, so a callback may call
    // send() without disturbing the loop over curl's messages.
    std::list<Transfer> finished;
    while (const CURLMsg* message = curl_multi_info_read(impl_->multi, &ignored)) {
        const auto transfer = std::ranges::find(impl_->transfers, message->easy_handle, &Transfer::handle);
        // The result is read first, because the message is no longer valid once its handle has
        // been removed.
        transfer->finish(message->data.result);
        curl_multi_remove_handle(impl_->multi, transfer->handle);
        finished.splice(finished.end(), impl_->transfers, transfer);
    }
    for (const Transfer& transfer : finished) {
        if (transfer.onDone) transfer.onDone(transfer.response);
    }
}

int HttpClient::pendingCount() const {
    return impl_ ? static_cast<int>(impl_->transfers.size()) : 0;
}

}  // namespace quorravel
