/*
 * Builds server addresses, sorts addresses by their host, and prepares requests only for those
 * that pass. The host checks rest on webHost(), which gives an empty string for anything but a
 * strictly parsed http or https address, and an empty host matches no domain. Replies are cut down
 * to a JSON object or an empty Json.
 */
#include "services/Web.h"

#include <algorithm>
#include <cctype>

#include "engine/Platform.h"
#include "engine/base/Cipher.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"

namespace quorravel {

namespace {

/// Browsers read backslashes, blanks and control characters differently from our parser, so an address with one in it
/// could lead somewhere other than the host that we checked.
std::optional<Url> parseStrictly(const std::string& address) {
    const bool ambiguous = std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == '\\'; });
    return ambiguous ? std::nullopt : Url::parse(address);
}

std::string webHost(const std::string& address) {
    const auto url = parseStrictly(address);
    return url && (url->scheme == "http" || url->scheme == "https") ? url->host : "";
}

// The added dot keeps out a host that merely ends in the same letters as the domain. Only the
// domain is lowered here, so the host has to arrive in lower case.
bool isAtOrBelow(const std::string& host, std::string domain) {
    std::ranges::transform(domain, domain.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return !domain.empty() && (host == domain || host.ends_with("." + domain));
}

}  // namespace

// An unset server gives an empty string rather than a bare path, so that the callers' address
// checks turn it down. One trailing slash is dropped because the paths bring their own.
std::string serverAddress(const std::string& path) {
    std::string server = settings().getString("serverUrl");
    if (server.ends_with('/')) server.pop_back();
    return server.empty() ? "" : server + path;
}

bool isWebAddress(const std::string& address) {
    return !webHost(address).empty();
}

bool isOnServerDomain(const std::string& address) {
    const std::string host = webHost(address);
    return isAtOrBelow(host, webHost(serverAddress("/"))) || isAtOrBelow(host, settings().getString("serverDomain"));
}

bool isOnAdHost(const std::string& address) {
    return std::ranges::any_of(
        settings().get("ads.webViewHosts").elements(),
        [host = webHost(address)](const Json& adHost) { return isAtOrBelow(host, adHost.asString()); });
}

std::optional<HttpRequest> authorizedPost(const std::string& address, const std::string& credential) {
    if (!isWebAddress(address)) return std::nullopt;
    // The dereference relies on the check above, which has parsed the same address. Basic
    // credentials are merely base64 and readable over plain HTTP, so that is accepted only for
    // loopback.
    if (const Url url = *Url::parse(address); url.scheme != "https" && !url.isLoopback()) {
        logWarning("web", "Not logging in to " + url.host + ": the server's address must be HTTPS.");
        return std::nullopt;
    }
    // Redirects stay off so that the credential goes to the checked address alone.
    return HttpRequest{.url = address,
                       .method = HttpRequest::Method::Post,
                       .headers = {"Authorization: Basic " + base64Encode(credential)},
                       .followRedirects = false};
}

// The callback is not called for a refused address, a failed request or a reply other than an
// object, so no caller may wait for it.
void fetchJsonObject(const std::string& address, const std::string& tag, std::function<void(const Json&)> callback) {
    if (!isWebAddress(address)) return;
    http().send({.url = address, .tag = tag}, [callback = std::move(callback)](const HttpResponse& response) {
        if (const Json reply = jsonObjectOf(response); reply.isObject()) callback(reply);
    });
}

Json jsonObjectOf(const HttpResponse& response) {
    const Json reply = response.succeeded && response.status == 200 ? Json::parse(response.body) : Json();
    return reply.isObject() ? reply : Json();
}

void openExternalLink(const std::string& link) {
    const auto url = parseStrictly(link);
    // The Play Store's "market" scheme has to be let in by name, since webHost() accepts only http
    // and https.
    if (isWebAddress(link) || (url && url->scheme == "market")) platform().openUrl(link);
}

}  // namespace quorravel
