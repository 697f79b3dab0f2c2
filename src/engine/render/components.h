#pragma once

namespace cinder {

// Lets templates use the components of the 3D view. None of them needs a GL context.
void RegisterRenderComponents();

}  // namespace cinder
