#pragma once

#include "engine/base/Singleton.h"

namespace quorravel {

struct HttpResponse;

/// Logs the device in to the maker's server, once a run. The reply gives the device an id to send next time, and may
/// allow the cross promotion.
class NERIX : public Singleton<NERIX> {
public:
    void logIn();
    void onHttpRequestCompleted(const HttpResponse& response);

private:
    bool requested_ = false;
    bool answered_ = false;
};

}  // namespace quorravel
