#pragma once

namespace orsk {

/// The world behind the home screen: the hall, and the chosen hero before its gate.
void BuildHomeStage();

} // namespace orsk
