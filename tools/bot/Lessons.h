#pragma once

namespace quorravel {

class Hands;

/// Does as the tutorial says, from whichever step it is at to its end.
void followTutorial(Hands& hands);

}  // namespace quorravel
