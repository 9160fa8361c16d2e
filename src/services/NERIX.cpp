/*
 * Sends one login request that describes the device, and handles its reply. logIn() posts the form
 * with the user and password from the settings. The first reply that holds a JSON object is the
 * one that counts: its id is saved for later forms, and it may switch the dialog ads on.
 */
#include "services/NERIX.h"

#include <algorithm>
#include <utility>

#include "engine/Platform.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "engine/storage/KeyValueStore.h"
#include "save/DataManager.h"
#include "services/AdsManager.h"
#include "services/CommonFunction.h"
#include "services/Web.h"

namespace quorravel {

namespace {

constexpr const char* DEVICE_ID_KEY = "device_id";

void saveDeviceId(long id) {
    DataManager::getInstance().saveData(DEVICE_ID_KEY, id, false);
}

long loadDeviceId() {
    const long id = DataManager::getInstance().loadData(DEVICE_ID_KEY, 0L, false);
    if (id != -1) return id;

    // Early versions kept the id as a plain integer of the engine's store.
    const int oldId = store().getInt(DEVICE_ID_KEY);
    if (oldId != 0) saveDeviceId(oldId);
    return oldId;
}

// The Java side's values are percent-encoded, so that an & or = in a model name cannot split the
// form. Any device language but Japanese is sent as "en".
std::string deviceForm() {
    const auto encode = Url::percentEncode;
    const bool japanese = platform().deviceLanguage() == LanguageType::Japanese;
    const std::string form = format("pn=%s&pv=%s&ov=%s&lang=%s&model=%s&json=1&fa=%s", encode(java().getPackageName()),
                                    encode(java().getPackageVersion()), encode(java().getOSVersion()),
                                    japanese ? "ja" : "en", encode(java().getModelName()), encode(java().getADID()));
    const long id = loadDeviceId();
    // An id below 1 is left out: 0 adds no field, while 42 adds "&id=42".
    return id >= 1 ? format("%s&id=%ld", form, id) : form;
}

}  // namespace

void NERIX::logIn() {
    // Set before anything can fail, so a refused address or a failed request also uses up the
    // run's one attempt.
    if (std::exchange(requested_, true)) return;
    auto request = authorizedPost(serverAddress("/nerix/post/post_android.php"),
                                  settings().getString("logIn.user") + ":" + settings().getString("logIn.password"));
    if (!request) return;
    request->tag = "NERIX";
    request->body = deviceForm();
    http().send(std::move(*request),
                [](const HttpResponse& response) { getInstance().onHttpRequestCompleted(response); });
}

void NERIX::onHttpRequestCompleted(const HttpResponse& response) {
    const Json reply = jsonObjectOf(response);
    if (answered_ || !reply.isObject()) return;
    answered_ = true;

    if (const Json id = reply["USERID"]; id.isInt()) saveDeviceId(id.asInt());
    // The member's presence is enough; its value is not read.
    if (std::ranges::count(reply.memberNames(), "DIALOGAD") > 0) AdsManager::getInstance().setHasDialogAds(true);
    store().flush();
}

}  // namespace quorravel
