/*
 * Fills adjacent floats from a list node through ReadItems, or repeats a single number: 2 read
 * into a Vec3 gives (2, 2, 2).
 */
#include "engine/base/vectors.h"

#include <algorithm>

namespace cinder {

void ReadVector(const Node& node, float* components, size_t count, Reader& reader) {
    if (node.IsList()) {
        ReadItems(node, components, count, sizeof(float), FIELD_TYPE<float>, reader);
    } else {
        std::fill_n(components, count, node.AsFloat());
    }
}

}  // namespace cinder
