/*
 * Names the 3D view's component types in one template call, so a further type is made known by
 * adding it there.
 */
#include "engine/render/components.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/particles.h"
#include "engine/scene/registry.h"

namespace cinder {

void RegisterRenderComponents() {
    RegisterComponents<Atmosphere, Billboard, Camera, Light, Mesh, Particles, Shadow, Tint>();
}

}  // namespace cinder
