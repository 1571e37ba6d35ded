#pragma once

namespace spindrop {

class Button;

// Lets a button be pressed or not, and shows which: an unavailable button is
// greyed, so that it never does nothing in silence.
void SetButtonAvailable(Button& button, bool available);

}  // namespace spindrop
