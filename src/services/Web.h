#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/net/HttpClient.h"

// The rules for talking to the maker's server, and for trusting what comes back.

namespace quorravel {

/// The address of a path, such as "/ad/top", on the maker's server; empty when the settings name no server.
std::string serverAddress(const std::string& path);
/// Whether this is a well-formed HTTP or HTTPS address.
bool isWebAddress(const std::string& address);
/// Whether the address's host is the maker's domain, or one below it.
bool isOnServerDomain(const std::string& address);
/// The same for the hosts that ad pages may use beside it.
bool isOnAdHost(const std::string& address);

/// A POST that carries "user:password" as Basic authorisation and follows no redirect. Nothing for an address where
/// the credential could be overheard: only HTTPS and the device's own loopback will do.
std::optional<HttpRequest> authorizedPost(const std::string& address, const std::string& credential);

/// The JSON object that a reply of status 200 holds; null for any other reply.
Json jsonObjectOf(const HttpResponse& response);
/// GETs a JSON object. The callback is not called for any other reply, and the empty address is not requested.
void fetchJsonObject(const std::string& address, const std::string& tag, std::function<void(const Json&)> callback);

/// Hands a link that a server or a page supplied to the system, if it leads to the web or to a store.
void openExternalLink(const std::string& link);

}  // namespace quorravel
