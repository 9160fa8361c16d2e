#pragma once

namespace quorravel {

/// Opens the player's mail program with a message to the support address that names the version and the device.
void writeSupportMail();

}  // namespace quorravel
