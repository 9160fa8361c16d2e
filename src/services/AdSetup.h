#pragma once

namespace quorravel {

/// Sets up the web-view ad and the ad networks that suit the build and the device's language, with the ids of the
/// "ads" settings. The screen metrics of `Game` must be known by then.
void setUpAds();

/// Asks the maker's server for one of its other apps to advertise, in the player's language.
void requestCrossPromotion();

}  // namespace quorravel
