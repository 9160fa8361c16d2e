/*
 * Remembers the page's address and passes loads and scripts to the platform's backend, if there is
 * one.
 */
#include "engine/widget/WebView.h"

#include "engine/Platform.h"

namespace quorravel {

std::unique_ptr<WebViewBackend> Platform::createWebViewBackend(WebView& /*view*/) {
    return nullptr;
}

WebView::WebView() : backend_(platform().createWebViewBackend(*this)) {}

void WebView::loadURL(const std::string& url, bool clearCache) {
    // Kept even without a backend, so getURL still answers.
    url_ = url;
    if (backend_) backend_->load(url, clearCache);
}

void WebView::evaluateJS(const std::string& script) {
    if (backend_) backend_->evaluateScript(script);
}

}  // namespace quorravel
