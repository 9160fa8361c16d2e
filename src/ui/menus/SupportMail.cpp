/*
 * Fills in a mail through the phone's singleton: the subject carries the app's name and version,
 * the body a localized prompt followed by the system and the model, and the address comes from the
 * settings.
 */
#include "ui/menus/SupportMail.h"

#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "services/CommonFunction.h"
#include "services/LocaleManager.h"

namespace quorravel {

void writeSupportMail() {
    CommonFunction& phone = CommonFunction::getInstance();
    const std::string subject = format("%s Android v%s", LocalizedString("TEXT_APP_NAME"), phone.getPackageVersion());
    const std::string body = format("%s\nOS: Android %s\nDevice: %s\n", LocalizedString("TEXT_HELP_MAIL_ENTER_CONTENT"),
                                    phone.getOSVersion(), phone.getModelName());
    phone.showGameShareMail(settings().getString("supportMail"), subject, body);
}

}  // namespace quorravel
