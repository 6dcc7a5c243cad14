#pragma once

namespace orsk::dev {

/// A map under each of the spare camera behaviours in turn, with the bare interface and a hero's reveal.
void BuildCameraRigScene();

} // namespace orsk::dev
