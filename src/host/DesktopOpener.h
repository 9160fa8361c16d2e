#pragma once

#include <string>

namespace quorravel {

/// Hands an address to the desktop's opener, xdg-open, which passes it on to the browser or mail program that the
/// player has chosen. False when the opener cannot be started; what it then makes of the address is its own affair.
bool openWithDesktop(const std::string& url);

}  // namespace quorravel
