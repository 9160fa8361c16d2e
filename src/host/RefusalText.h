#pragma once

#include <string>

#include "engine/Platform.h"
#include "engine/Refusal.h"

namespace quorravel {

/// What keeps the game from starting, as the player is told it in a box: in the language's text from the game's texts
/// in this assets folder, or in its English sentence where they cannot say it. It needs no engine, since the game has
/// not started.
std::string refusalText(const Refusal& refusal, LanguageType language, const std::string& assetDirectory);

}  // namespace quorravel
